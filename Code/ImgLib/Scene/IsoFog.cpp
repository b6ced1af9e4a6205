#include "ImgLib/Scene/IsoFog.h"

#include "Base/Random.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/CFogVeil.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/NeighbourTiles.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int kFirstEdgeTile = 82;
constexpr int kInteriorVariants = 5;
constexpr unsigned kSeedRange = 100;
// The edge tile by (column class + 3 * row class): 0 left or top, 1 inside,
// 2 right or bottom; the middle has none.
constexpr int kEdgeTiles[9] = {0, 1, 2, 7, -1, 3, 6, 5, 4};

// The tint code whose single table darkens towards black.
constexpr unsigned kDarkTint = 9;

int EdgeClass(int coordinate, int side)
{
  return coordinate == 0 ? 0 : coordinate == side - 1 ? 2 : 1;
}

std::string FogName(int index, int variant)
{
  char name[32] = {};
  std::snprintf(name, sizeof name, "GFOG%02d%02d", index, variant);
  return name;
}

C2DImage* CreateFogTile(const KelmoraIso& table, int index, int variant)
{
  return table.CreateImage(FogName(index, variant).c_str(), true, RandomCrt(kSeedRange), nullptr);
}

// Places the fog image of the name on the layer; false when it is missing.
bool PlaceFogImage(CIsoEngine& engine, const KelmoraIso& table, const SIsoCell& cell, int index, int variant,
                   const CIsoLayer& layer)
{
  C2DImage* image = CreateFogTile(table, index, variant);
  if (image == nullptr)
    return false;
  engine.AddImage(cell, layer, image, 0, 0);
  return true;
}

// A cell behind counts as fogged when it lies off the fog map, as the border
// mist covers it.
bool FoggedOrOff(const CKelmoraMapFog& fog, const MapPosition& cell)
{
  bool fogged = false;
  return !fog.IsInside(cell) || (fog.GetFog(&fogged, cell) && fogged);
}

// The fog tile of an unseen cell on its veil (CFogVeil); false when the tile
// is missing.
bool PlaceFogVeil(CIsoEngine& engine, const KelmoraIso& table, const MapPosition& cell,
                  const CKelmoraMapFog& fog, int index, int variant)
{
  C2DImage* tile = CreateFogTile(table, index, variant);
  if (tile == nullptr)
    return false;
  CImageProxy ground;
  if (ImageStore* store = table.GetImageStore())
    ground = store->GetImage(FogName(0, 0).c_str());
  const RemapTableList* dark = GetRemapTable(kDarkTint, true);
  const uint8_t* darken =
      dark != nullptr && !dark->empty() && dark->front().size() >= 256 ? dark->front().data() : nullptr;
  CFogVeil::SBehind behind;
  behind.left = FoggedOrOff(fog, MapPosition{cell.x - 1, cell.y});
  behind.right = FoggedOrOff(fog, MapPosition{cell.x, cell.y - 1});
  behind.above = FoggedOrOff(fog, MapPosition{cell.x - 1, cell.y - 1});
  // The veil's extra rows lie above the tile, whose centre stays on the
  // cell's.
  engine.AddImage(SIsoCell{cell.x, cell.y}, LIsoLayer::FOG,
                  new CFogVeil(tile, ground.GetImage(), darken, behind), 0, -CFogVeil::kExtraRise / 2);
  return true;
}
}

int FogTileIndex(const MapPosition& cell, const CKelmoraMapFog& fog)
{
  bool own = false;
  if (!fog.GetFog(&own, cell))
    return 0;
  uint8_t flags[kNeighbourCount] = {};
  for (int i = 0; i < kNeighbourCount; ++i)
  {
    const MapPosition next = Offset(cell, kNeighbourOffsets[i]);
    bool other = false;
    flags[i] = !fog.IsInside(next) || (fog.GetFog(&other, next) && other == own) ? 1 : 0;
  }
  return LookupNeighbourTile(PackNeighbourMask(flags));
}

int FogEdgeIndex(const MapPosition& cell, int side)
{
  const int tile = kEdgeTiles[EdgeClass(cell.x, side) + 3 * EdgeClass(cell.y, side)];
  return tile < 0 ? 0 : kFirstEdgeTile + tile;
}

void ShowIsoFogTile(const MapPosition& cell, const CKelmoraMapFog* fog, const IKelmoraObjectMap*)
{
  bool fogged = false;
  if (fog != nullptr && (!fog->IsInside(cell) || !fog->GetFog(&fogged, cell)))
    return;
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  const SmartPtr<KelmoraIso> table = KelmoraIso::Get();
  if (!engine)
    return;
  const SIsoCell isoCell{cell.x, cell.y};
  engine->RemoveImage(isoCell, LIsoLayer::FOG);
  engine->RemoveImage(isoCell, LIsoLayer::FOG_BORDER);
  if (fog != nullptr && fogged)
  {
    const int index = FogTileIndex(cell, *fog);
    const int variant = index != 0 ? 0 : static_cast<int>(RandomCrt(kInteriorVariants));
    if (!table || !PlaceFogVeil(*engine, *table, cell, *fog, index, variant))
      return;
    const int edge = FogEdgeIndex(cell, fog->GetSide());
    if (edge != 0 && !PlaceFogImage(*engine, *table, isoCell, edge, 0, LIsoLayer::FOG_BORDER))
      return;
  }
  if (const SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->UpdateFogCell(cell, fogged);
}

void ShowIsoFog(const IKelmoraObjectMap* objectMap, const CKelmoraID* player)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  if (map == nullptr)
    return;
  const CKelmoraMapFog* fog = player != nullptr ? GetPlayerFog(objectMap, *player) : nullptr;
  const int side = map->GetSide();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      ShowIsoFogTile(MapPosition{x, y}, fog, objectMap);
}
