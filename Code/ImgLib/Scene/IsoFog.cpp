#include "ImgLib/Scene/IsoFog.h"

#include "Base/Random.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/NeighbourTiles.h"

#include <cstdio>

namespace
{
constexpr int kFirstEdgeTile = 82;
constexpr int kInteriorVariants = 5;
constexpr unsigned kSeedRange = 100;
// The edge tile by (column class + 3 * row class): 0 left or top, 1 inside,
// 2 right or bottom; the middle has none.
constexpr int kEdgeTiles[9] = {0, 1, 2, 7, -1, 3, 6, 5, 4};

int EdgeClass(int coordinate, int side)
{
  return coordinate == 0 ? 0 : coordinate == side - 1 ? 2 : 1;
}

// Places the fog image of the name on the layer; false when it is missing.
bool PlaceFogImage(CIsoEngine& engine, const KelmoraIso& table, const SIsoCell& cell, int index, int variant,
                   const CIsoLayer& layer)
{
  char name[32] = {};
  std::snprintf(name, sizeof name, "GFOG%02d%02d", index, variant);
  C2DImage* image = table.CreateImage(name, true, RandomCrt(kSeedRange), nullptr);
  if (image == nullptr)
    return false;
  engine.AddImage(cell, layer, image, 0, 0);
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
    if (!table || !PlaceFogImage(*engine, *table, isoCell, index, variant, LIsoLayer::FOG))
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
