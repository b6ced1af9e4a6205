/*
 * Fills the isometric engine with the strategic map, one cell at a time, and brings the minimap's
 * terrain along with it. A full build empties both displays, then lays terrain, fog and objects in
 * that order; the same routine that lays each cell there can also refresh a single cell later.
 * Redrawing is a separate step, left to RedrawMapDisplays. The engine, the minimap and the image
 * table are fetched on each use and may be absent, in which case the work that needs them is
 * skipped.
 */
#include "ImgLib/Scene/IsoScene.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Enums/TileNames.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoFog.h"
#include "ImgLib/Scene/IsoObjects.h"
#include "Scenario/Map/CKelmoraMap.h"

namespace
{
bool g_shadows = false;

// The tile of the name from the image table, or null.
CKelIsoImageTerrain* FindTile(int tile, int variant, const LTerrainCategory& terrain,
                              const LGroundCategory& ground)
{
  const SmartPtr<KelmoraIso> table = KelmoraIso::Get();
  if (!table)
    return nullptr;
  char name[kTileNameLength + 1] = {};
  MakeTileName(name, tile, variant, terrain, ground);
  return table->GetTile(name);
}
}

bool ShowIsoTile(const MapPosition& cell, const CKelmoraMap& map, const IKelmoraObjectMap* objectMap)
{
  if (!map.IsInside(cell))
    return false;
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  // False is kept for cells off the map, so a missing engine or tile picture still answers true.
  if (!engine)
    return true;
  const SIsoCell isoCell{cell.x, cell.y};
  // Both overlay layers are cleared first, so that a cell whose ground has changed keeps no old
  // trees or mountain, and showing a cell twice does not pile up pictures.
  engine->RemoveImage(isoCell, LIsoLayer::TREES);
  engine->RemoveImage(isoCell, LIsoLayer::MOUNTAINS);
  int tile = 0, variant = 0;
  LTerrainCategory terrain = LTerrainCategory::L_NE;
  LGroundCategory ground;
  map.GetTerrainTile(&tile, cell, objectMap);
  map.GetTerrainTileVariant(&variant, cell, objectMap);
  map.GetTerrain(&terrain, cell, objectMap);
  map.GetGround(&ground, cell, objectMap);
  // The base tile is looked up as water or plain only: a forest cell gets a plain base here and
  // its trees from the overlay tile below.
  const bool water = ground.IsBound() && ground == LGroundCategory::L_WATER;
  CKelIsoImageTerrain* base =
      FindTile(tile, variant, terrain, water ? LGroundCategory::L_WATER : LGroundCategory::L_PLAIN);
  if (base == nullptr)
    return true;
  engine->SetTile(isoCell, base);
  const bool forest = ground.IsBound() && ground == LGroundCategory::L_FOREST;
  const bool mountain = ground.IsBound() && ground == LGroundCategory::L_MOUNTAIN;
  if (forest || mountain)
  {
    int overlay = 0, overlayVariant = 0;
    map.GetOverlayTile(&overlay, cell, objectMap);
    map.GetOverlayTileVariant(&overlayVariant, cell, objectMap);
    CKelIsoImageTerrain* image = FindTile(overlay, overlayVariant, terrain, ground);
    if (image == nullptr)
      return true;
    engine->AddImage(isoCell, forest ? LIsoLayer::TREES : LIsoLayer::MOUNTAINS, image, 0, 0);
  }
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->UpdateTerrainCell(cell, map, objectMap);
  return true;
}

void ShowIsoMap(const CKelmoraMap& map, const IKelmoraObjectMap* objectMap)
{
  const int side = map.GetSide();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      ShowIsoTile(MapPosition{x, y}, map, objectMap);
}

void BuildIsoScene(const IKelmoraObjectMap* objectMap, const CKelmoraID* player)
{
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->Clear();
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearAll();
  // The displays are already empty at this point, so without a map they stay blank instead of
  // keeping the previous scene.
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  if (map == nullptr)
    return;
  ShowIsoMap(*map, objectMap);
  ShowIsoFog(objectMap, player);
  ShowIsoObjects(objectMap, player);
}

void RedrawMapDisplays()
{
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->Redraw();
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->RedrawViews();
}

bool IsShadowEnabled()
{
  return g_shadows;
}

void SetShadowEnabled(bool enabled)
{
  g_shadows = enabled;
}
