/*
 * Edits the ground and land of a square of cells in two steps. KeepCells first filters the brush
 * with a predicate that reads the map and runs the visitors in check mode on one cell at a time;
 * the cells that pass then go to a visitor together in change mode. The cells the visitors report
 * as touched are added to the caller's set, which is never cleared here.
 */
#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"
#include "Terramaker/Helpers/CellCollections.h"
#include "Terramaker/Visitors/Map/CVisitorMapGround.h"

#include <functional>

namespace terramaker
{
namespace
{
constexpr int kBrushCheck = CScenarioVisitor::kCheck;
constexpr int kBrushChange = CScenarioVisitor::kChange;

// False when there is no map or the ground cannot be read; callers must then not use ground, which
// is why they test this first.
bool GroundOf(const IKelmoraObjectMap* map, const MapPosition& cell, LGroundCategory* ground)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  return terrain != nullptr && terrain->GetGround(ground, cell, map);
}

bool IsUnderCityOrRod(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  return plan != nullptr && (plan->FindObjectAt(cell, CFortification::kIdType) != nullptr ||
                             plan->FindObjectAt(cell, CKelRod::kIdType) != nullptr);
}

// Runs the check for this cell alone, so a cell that is refused drops out of the brush by itself.
// The list of touched cells is of no use in a check.
bool GroundAccepts(IKelmoraObjectMap* map, const LGroundCategory& ground, const MapPosition& cell)
{
  std::vector<MapPosition> unused;
  return ApplyMapGround(ground, MapPositionSet{cell}, &unused, map, kBrushCheck);
}

// Asks whether the cell's land may be changed, using neutral land as the probe. PaintRaceLand
// relies on it too, whatever race it paints.
bool NeutralLandAccepted(IKelmoraObjectMap* map, const MapPosition& cell)
{
  std::vector<MapPosition> unused;
  return ApplyMapTerrain(LTerrainCategory::L_NE, {cell}, &unused, map, kBrushCheck);
}

// BrushCells does not cut at the map's edge, so keep may be given cells outside the map and has to
// turn them down.
MapPositionSet KeepCells(const MapPosition& cell, int radius,
                         const std::function<bool(const MapPosition&)>& keep)
{
  MapPositionSet kept;
  for (const MapPosition& each : BrushCells(cell, radius))
  {
    if (keep(each))
    {
      kept.insert(each);
    }
  }
  return kept;
}

void AddChanged(MapPositionSet* changed, const std::vector<MapPosition>& cells)
{
  changed->insert(cells.begin(), cells.end());
}

bool IsGroundOneOf(const LGroundCategory& ground, std::initializer_list<const LGroundCategory*> kinds)
{
  for (const LGroundCategory* kind : kinds)
  {
    if (ground == *kind)
    {
      return true;
    }
  }
  return false;
}
}

std::vector<MapPosition> BrushCells(const MapPosition& cell, int radius)
{
  std::vector<MapPosition> cells;
  // The right and bottom edges are exclusive, hence the + 1. Radius 1 around (5, 5) gives the
  // rectangle 4, 4, 7, 7, which is nine cells; radius 0 gives the cell itself.
  CollectRectCells(&cells,
                   MapRect{cell.x - radius, cell.y - radius, cell.x + radius + 1, cell.y + radius + 1});
  return cells;
}

bool PaintForest(IKelmoraObjectMap* map, const MapPosition& cell, int radius, MapPositionSet* changed)
{
  const MapPositionSet kept =
      KeepCells(cell, radius,
                [&](const MapPosition& each)
                {
                  LGroundCategory ground;
                  // The visitor's consent is not enough: forest, water and mountain are left out
                  // here as well, so existing trees are not planted again and water and mountains
                  // stay.
                  return GroundAccepts(map, LGroundCategory::L_FOREST, each) &&
                         GroundOf(map, each, &ground) &&
                         !IsGroundOneOf(ground, {&LGroundCategory::L_FOREST, &LGroundCategory::L_WATER,
                                                 &LGroundCategory::L_MOUNTAIN});
                });
  std::vector<MapPosition> touched;
  // An empty set is passed on as it is, and the visitor's answer decides the result, unlike in the
  // two edits below, which stop early.
  if (!ApplyMapGround(LGroundCategory::L_FOREST, kept, &touched, map, kBrushChange))
  {
    return false;
  }
  AddChanged(changed, touched);
  return true;
}

bool PaintRaceLand(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const MapPosition& cell,
                   int radius, MapPositionSet* changed)
{
  const MapPositionSet kept =
      KeepCells(cell, radius,
                [&](const MapPosition& each)
                {
                  LGroundCategory ground;
                  return !IsUnderCityOrRod(map, each) && NeutralLandAccepted(map, each) &&
                         GroundOf(map, each, &ground) &&
                         IsGroundOneOf(ground, {&LGroundCategory::L_PLAIN, &LGroundCategory::L_FOREST});
                });
  // With no cell left there is nothing to paint, and false keeps the tool from marking the
  // scenario modified.
  if (kept.empty())
  {
    return false;
  }
  std::vector<MapPosition> touched;
  if (!ApplyMapTerrain(terrain, {kept.begin(), kept.end()}, &touched, map, kBrushChange))
  {
    return false;
  }
  AddChanged(changed, touched);
  return true;
}

// Works in two passes over the kept cells: all become neutral land, then those whose ground still
// differs get the new ground. Painting plain over a plain, a forest and a water cell makes all
// three neutral if the checks accept them, but only the water cell changes its ground. Painting
// water or mountain leaves forest, water and mountain cells untouched.
bool PaintGround(IKelmoraObjectMap* map, const LGroundCategory& ground, const MapPosition& cell, int radius,
                 MapPositionSet* changed)
{
  const MapPositionSet kept =
      KeepCells(cell, radius,
                [&](const MapPosition& each)
                {
                  LGroundCategory now;
                  if (IsUnderCityOrRod(map, each) || !NeutralLandAccepted(map, each) ||
                      !GroundOf(map, each, &now) || now == LGroundCategory::L_MOUNTAIN)
                  {
                    return false;
                  }
                  if (IsGroundOneOf(now, {&LGroundCategory::L_FOREST, &LGroundCategory::L_WATER}) &&
                      ground != LGroundCategory::L_PLAIN)
                  {
                    return false;
                  }
                  // Plain painted on plain needs no ground check, but the cell is still kept so
                  // that its land turns neutral.
                  return now == ground || GroundAccepts(map, ground, each);
                });
  if (kept.empty())
  {
    return false;
  }
  std::vector<MapPosition> touched;
  if (!ApplyMapTerrain(LTerrainCategory::L_NE, {kept.begin(), kept.end()}, &touched, map, kBrushChange))
  {
    return false;
  }
  MapPositionSet repainted;
  for (const MapPosition& each : kept)
  {
    LGroundCategory now;
    // The ground is read again after the land pass. Cells that already have the wanted ground are
    // left out, and so are forests, which keep their trees.
    if (GroundOf(map, each, &now) && now != ground && now != LGroundCategory::L_FOREST)
    {
      repainted.insert(each);
    }
  }
  std::vector<MapPosition> grounded;
  if (!ApplyMapGround(ground, repainted, &grounded, map, kBrushChange))
  {
    return false;
  }
  // A cell touched by both passes is reported once, as changed is a set.
  AddChanged(changed, touched);
  AddChanged(changed, grounded);
  return true;
}

bool ClearGround(IKelmoraObjectMap* map, const MapPosition& cell, int radius, MapPositionSet* changed)
{
  for (const LGroundCategory* kind : {&LGroundCategory::L_FOREST, &LGroundCategory::L_MOUNTAIN})
  {
    // The cells are chosen anew for each kind, so the mountain pass sees the map as the forest
    // pass left it.
    const MapPositionSet kept = KeepCells(cell, radius,
                                          [&](const MapPosition& each)
                                          {
                                            LGroundCategory now;
                                            return GroundOf(map, each, &now) && now == *kind;
                                          });
    std::vector<MapPosition> touched;
    // A refused pass adds nothing and does not stop the other one.
    if (ApplyMapGround(LGroundCategory::L_PLAIN, kept, &touched, map, kBrushChange))
    {
      AddChanged(changed, touched);
    }
  }
  return true;
}
}
