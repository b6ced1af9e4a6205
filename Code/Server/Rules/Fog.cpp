#include "Server/Rules/Fog.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Scouting.h"

#include <algorithm>

namespace
{
bool IsOwnedBy(const IKelmoraObjectMap* map, const CKelmoraID& objectId, const CKelmoraID& playerId)
{
  const CKelmoraID* owner = GetObjectOwner(map, &objectId);
  return owner != nullptr && *owner == playerId;
}

// Uncovers a scouting square row by row, the cells outside the map left out.
void UncoverSquare(CKelmoraMapFog* fog, const MapRect& rect, int radius)
{
  if (fog == nullptr)
  {
    return;
  }
  const int side = fog->GetSide();
  ForEachSquareRow(rect, radius,
                   [fog, side](int y, int left, int right)
                   {
                     left = std::max(left, 0);
                     right = std::min(right, side);
                     if (y >= 0 && y < side && left < right)
                     {
                       fog->SetFogArea(false, {left, y, right, y + 1}, nullptr);
                     }
                   });
}

void UnfogAroundPlayerObjects(const IKelmoraObjectMap* map, const CKelmoraID& playerId, CKelmoraMapFog* fog)
{
  UnfogAroundPlayerFortifications(map, playerId, fog);
  UnfogAroundPlayerStacks(map, playerId, fog);
}
}

CKelmoraMapFog* GetPlayerFogMap(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  return GetPlayerFog(map, playerId);
}

void ApplyFogToTiles(bool value, CKelmoraMapFog* fog, const MapPositionSet& tiles, MapPositionSet* changed)
{
  if (fog == nullptr)
  {
    return;
  }
  for (const MapPosition& cell : tiles)
  {
    if (!fog->IsInside(cell))
    {
      continue;
    }
    if (changed == nullptr)
    {
      fog->SetFogCell(value, cell, nullptr);
      continue;
    }
    bool current = false;
    if (fog->GetFog(&current, cell) && current != value)
    {
      fog->SetFogCell(value, cell, nullptr);
      changed->insert(cell);
    }
  }
}

void UnfogStackTiles(const IKelmoraObjectMap* map, CKelmoraMapFog* fog, const CKelmoraID& stackId,
                     const MapPosition& position, MapPositionSet* changed)
{
  if (changed == nullptr)
  {
    MapRect rect;
    int radius = 0;
    if (GetStackScoutSquare(map, stackId, position.x, position.y, &rect, &radius))
    {
      UncoverSquare(fog, rect, radius);
    }
    return;
  }
  MapPositionSet tiles;
  CollectStackScoutTiles(map, stackId, &tiles, position.x, position.y);
  ApplyFogToTiles(false, fog, tiles, changed);
}

void UnfogFortificationTiles(const IKelmoraObjectMap* map, CKelmoraMapFog* fog,
                             const CKelmoraID& fortificationId)
{
  MapRect rect;
  int radius = 0;
  if (GetFortificationScoutSquare(map, fortificationId, &rect, &radius))
  {
    UncoverSquare(fog, rect, radius);
  }
}

bool UnfogAroundStack(const IKelmoraObjectMap* map, const CKelmoraID& stackId, int x, int y,
                      MapPositionSet* changed)
{
  const CKelmoraID* owner = GetObjectOwner(map, &stackId);
  if (owner != nullptr)
  {
    UnfogStackTiles(map, GetPlayerFogMap(map, *owner), stackId, {x, y}, changed);
  }
  return true;
}

bool UnfogAroundFortification(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId)
{
  const CKelmoraID* owner = GetObjectOwner(map, &fortificationId);
  if (owner != nullptr)
  {
    UnfogFortificationTiles(map, GetPlayerFogMap(map, *owner), fortificationId);
  }
  return true;
}

void UnfogAroundPlayerFortifications(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                                     CKelmoraMapFog* fog)
{
  const CFortificationList* fortifications = GetFortificationList(map);
  if (fortifications == nullptr)
  {
    return;
  }
  for (auto it = fortifications->Begin(); it != fortifications->End(); ++it)
  {
    const CKelmoraID& fortificationId = *it;
    if (IsOwnedBy(map, fortificationId, playerId))
    {
      UnfogFortificationTiles(map, fog, fortificationId);
    }
  }
}

void UnfogAroundPlayerStacks(const IKelmoraObjectMap* map, const CKelmoraID& playerId, CKelmoraMapFog* fog)
{
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
  {
    return;
  }
  for (const CKelmoraID& stackId : *stacks)
  {
    if (IsOwnedBy(map, stackId, playerId))
    {
      UnfogStackTiles(map, fog, stackId, {-1, -1}, nullptr);
    }
  }
}

bool RefogPlayer(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  CKelmoraMapFog* fog = GetPlayerFogMap(map, playerId);
  if (fog == nullptr)
  {
    return false;
  }
  fog->SetFogArea(true, {0, 0, fog->GetSide(), fog->GetSide()}, nullptr);
  UnfogAroundPlayerObjects(map, playerId, fog);
  return true;
}

void SetFogTiles(bool value, CKelmoraMapFog* fog, const MapRect& rect, int radius)
{
  MapPositionSet tiles;
  for (int y = rect.top - radius; y < rect.bottom + radius; ++y)
  {
    for (int x = rect.left - radius; x < rect.right + radius; ++x)
    {
      tiles.insert({x, y});
    }
  }
  ApplyFogToTiles(value, fog, tiles, nullptr);
}

bool SetFogRectangle(const IKelmoraObjectMap* map, const CKelmoraID& playerId, bool value,
                     const MapRect& rect, int radius)
{
  CKelmoraMapFog* fog = GetPlayerFogMap(map, playerId);
  if (fog == nullptr)
  {
    return false;
  }
  SetFogTiles(value, fog, rect, radius);
  if (value)
  {
    UnfogAroundPlayerObjects(map, playerId, fog);
  }
  return true;
}
