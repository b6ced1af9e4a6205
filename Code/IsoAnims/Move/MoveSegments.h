#pragma once

#include "IsoAnims/Move/SMoveSegment.h"

#include <functional>
#include <vector>

using CellTest = std::function<bool(const MapPosition&)>;

// The steps of building the shown pieces of a move, in their order.

// Consecutive cells of the path in one direction make one piece (kind
// land); a change of direction starts the next.
std::vector<SMoveSegment> SegmentsByDirection(const std::vector<MapPosition>& path);
// What the local player sees of another player's move: a piece wholly in
// the fog goes; a piece that comes out of the fog starts at its last fogged
// cell, one that goes into it ends at its first fogged cell (only the first
// change in each piece counts).
void TrimByFog(std::vector<SMoveSegment>& segments, const CellTest& isFogged);
// A stack that sails on water: the pieces split where land and water meet,
// with a piece of one step that embarks (water start) or lands (land start)
// between them; a piece that starts on water sails.
void SplitAtWater(std::vector<SMoveSegment>& segments, const CellTest& isWater);
// The first piece starts its sound: land becomes land start, water water
// start.
void StartFirstSound(std::vector<SMoveSegment>& segments);
// The cells of a piece, from its start to its end.
std::vector<MapPosition> SegmentCells(const SMoveSegment& segment);
