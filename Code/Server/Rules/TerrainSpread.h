#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Rules/ChangedIds.h"

#include <vector>

class IKelmoraObjectMap;
class LTerrainCategory;

// Races turn the land around their cities and rods into their own terrain.
// Changes go through the map terrain visitor. Where the callers ask for
// them, the converted cells are appended to changedCells and the identifiers
// of every map block whose tiles were redrawn (the converted cells, their
// neighbours and the squares of crystals pulled in) join changedBlocks.

// The cells a spread of the terrain from the centre converts, at most count
// of them, nearest first (see CTerrainSpread). Always true.
bool ComputeTerrainSpread(std::vector<MapPosition>* cells, const IKelmoraObjectMap* map,
                          const MapPosition& centre, int count, const LTerrainCategory& terrain);

// Computes the spread and paints its cells; nothing when it found none or
// the visitor refused the change.
void SpreadTerrainFrom(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const MapPosition& centre,
                       int count, std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks);
// The spread from the middle cell of the fortification's footprint.
void SpreadTerrainAroundFortification(IKelmoraObjectMap* map, const LTerrainCategory& terrain,
                                      const CKelmoraID& fortificationId, int count,
                                      std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks);
// The spread from the rod's cell.
void SpreadTerrainAroundRod(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const CKelmoraID& rodId,
                            int count, std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks);
// Paints the rod's own cell; nothing when the identifier is no rod.
void TransformRodCell(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const CKelmoraID& rodId,
                      std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks);
// Appends the cells of the fortification's footprint, row by row, and adds
// their blocks; the terrain is left as it is. Nothing without cells.
void CollectFortificationCells(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                               std::vector<MapPosition>* cells, ChangedIds* blocks);
