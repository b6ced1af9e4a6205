#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <array>

class CAiContext;
class CKelStack;

// The cell tests of the computer player's stack actions.

// The eight cells around a cell, in the order the actions try them.
inline constexpr std::array<MapPosition, 8> kAiNeighbourOffsets = {
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};
// The five outer cells of a fortification's far corner, where a stack
// stands before it goes in.
inline constexpr std::array<MapPosition, 5> kFarSideOffsets = {{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};
// The eight cells around a crystal or a rod spot, row by row.
inline constexpr std::array<MapPosition, 8> kRowNeighbourOffsets = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// a is one of the eight cells around b.
bool IsNeighbourCell(const MapPosition& a, const MapPosition& b);
// a is one of the five outer cells of the far corner b.
bool IsFarSideNeighbourCell(const MapPosition& a, const MapPosition& b);
// The stack stands in a fortification whose far corner is the cell.
bool IsStackInsideAt(const CAiContext& context, const CKelStack& stack, const MapPosition& cell);
// The Euclidean distance of two cells.
double AiDistance(const MapPosition& a, const MapPosition& b);
