#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"

#include <vector>

class IKelmoraObjectMap;

namespace terramaker
{
// The terrain panel's four edits of a square of cells (the brush) around a
// cell, made through the editor's visitors: each cell is checked alone and
// the kept cells are changed together. Every edit fills changed with the
// cells whose tiles must be shown again and answers whether the scenario
// changed.

// The square of radius 0, 1 or 2 around the cell, not cut at the map's edge.
std::vector<MapPosition> BrushCells(const MapPosition& cell, int radius);

// Forest on plain cells.
bool PaintForest(IKelmoraObjectMap* map, const MapPosition& cell, int radius, MapPositionSet* changed);
// A race's land on plain and forest cells that no city or rod covers.
bool PaintRaceLand(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const MapPosition& cell,
                   int radius, MapPositionSet* changed);
// Neutral land, then the ground (plain, mountain or water), on cells that no
// city or rod covers; mountains stay, forest and water turn only to plain
// (a forest keeps its trees and loses its race's land).
bool PaintGround(IKelmoraObjectMap* map, const LGroundCategory& ground, const MapPosition& cell, int radius,
                 MapPositionSet* changed);
// Forest and mountain cells become plain; true whatever changed, as every
// click of the clearing tool marks the scenario modified.
bool ClearGround(IKelmoraObjectMap* map, const MapPosition& cell, int radius, MapPositionSet* changed);
}
