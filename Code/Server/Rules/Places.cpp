#include "Server/Rules/Places.h"

#include "Base/CKelmoraID.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Server/Rules/BagImages.h"

namespace
{
enum BattlefieldKind
{
  kBattlefieldCity = 0,
  kBattlefieldRuin = 2,
  kBattlefieldCrossedWater = 4,
  kBattlefieldWater = 6,
  kBattlefieldHuman = 8,
  kBattlefieldHeretic = 10,
  kBattlefieldUndead = 12,
  kBattlefieldDwarf = 14,
  kBattlefieldNeutral = 16,
};

int GetLandBattlefield(const LTerrainCategory& terrain)
{
  const struct
  {
    const LTerrainCategory* terrain;
    int kind;
  } lands[] = {
      {&LTerrainCategory::L_HU, kBattlefieldHuman},
      {&LTerrainCategory::L_HE, kBattlefieldHeretic},
      {&LTerrainCategory::L_UN, kBattlefieldUndead},
      {&LTerrainCategory::L_DW, kBattlefieldDwarf},
  };
  for (const auto& land : lands)
  {
    if (*land.terrain == terrain)
    {
      return land.kind;
    }
  }
  return kBattlefieldNeutral;
}
}

MapPosition GetObjectMapPosition(const IKelmoraObjectMap* map, const CKelmoraID& objectId)
{
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  CKelRuin* ruin = nullptr;
  ResolveUnitGroupOwner(map, objectId, &stack, &fortification, &ruin);
  if (stack != nullptr && stack->GetInsideId() != nullptr)
  {
    fortification = FindObjectAs<CFortification>(map, stack->GetInsideId());
    if (fortification == nullptr)
    {
      return *stack->GetPosition();
    }
  }
  if (fortification != nullptr)
  {
    return *fortification->GetPosition();
  }
  if (stack != nullptr)
  {
    return *stack->GetPosition();
  }
  return ruin != nullptr ? *ruin->GetPosition() : MapPosition{0, 0};
}

const LRaceCategory* GetRaceOfTerrain(const LTerrainCategory& terrain)
{
  const struct
  {
    const LTerrainCategory* terrain;
    const LRaceCategory* race;
  } races[] = {
      {&LTerrainCategory::L_HU, &LRaceCategory::L_HUMAN},
      {&LTerrainCategory::L_DW, &LRaceCategory::L_DWARF},
      {&LTerrainCategory::L_HE, &LRaceCategory::L_HERETIC},
      {&LTerrainCategory::L_UN, &LRaceCategory::L_UNDEAD},
  };
  for (const auto& entry : races)
  {
    if (entry.terrain->GetId() == terrain.GetId())
    {
      return entry.race;
    }
  }
  return nullptr;
}

int CountLivingUnits(const IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId)
{
  const CKelUnitGroup* group = GetUnitGroup(map, groupOwnerId);
  return group != nullptr ? CountLiveUnits(map, group) : 0;
}

bool LeaderCrossesAllGrounds(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const IUsStackLeader* leader = stack != nullptr ? stack->FindLeaderType(map) : nullptr;
  return leader != nullptr && leader->HasMoveAbility(&LGroundCategory::L_PLAIN) &&
         leader->HasMoveAbility(&LGroundCategory::L_FOREST) &&
         leader->HasMoveAbility(&LGroundCategory::L_WATER);
}

int GetBattlefieldKind(const IKelmoraObjectMap* map, const CKelmoraID& objectId, bool bothCrossAllGrounds)
{
  const MapPosition cell = GetObjectMapPosition(map, objectId);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (plan != nullptr && plan->FindObjectAt(cell, CFortification::kIdType) != nullptr)
  {
    return kBattlefieldCity;
  }
  if (plan != nullptr && plan->FindObjectAt(cell, CKelRuin::kIdType) != nullptr)
  {
    return kBattlefieldRuin;
  }
  const CKelmoraMap* kelmoraMap = GetKelmoraMap(map);
  if (kelmoraMap == nullptr)
  {
    return kBattlefieldNeutral;
  }
  LGroundCategory ground;
  if (kelmoraMap->GetGround(&ground, cell, map) && ground == LGroundCategory::L_WATER)
  {
    return bothCrossAllGrounds ? kBattlefieldCrossedWater : kBattlefieldWater;
  }
  LTerrainCategory terrain;
  return kelmoraMap->GetTerrain(&terrain, cell, map) ? GetLandBattlefield(terrain) : kBattlefieldNeutral;
}

bool CollectPlayerTerrains(const IKelmoraObjectMap* map, std::map<CKelmoraID, int>* result, int* total)
{
  result->clear();
  const CKelmoraMap* kelmoraMap = GetKelmoraMap(map);
  const CKelPlayerList* players = GetPlayerList(map);
  TerrainCounts counts;
  int cells = 0;
  if (kelmoraMap == nullptr || players == nullptr || !kelmoraMap->CountTerrainCells(&counts, &cells, map))
  {
    return false;
  }
  if (total != nullptr)
  {
    *total = cells;
  }
  for (const CKelmoraID& playerId : *players)
  {
    const LRaceCategory* race = GetPlayerRaceCategory(playerId, map);
    const LTerrainCategory terrain = race != nullptr ? RaceToTerrain(*race) : LTerrainCategory::L_NE;
    const auto count = GetRaceOfTerrain(terrain) != nullptr ? counts.find(terrain) : counts.end();
    (*result)[playerId] = count != counts.end() ? count->second : 0;
  }
  return true;
}

std::string ChooseBagImage(const IKelmoraObjectMap* map, const MapPosition& position)
{
  const CKelmoraMap* kelmoraMap = GetKelmoraMap(map);
  LGroundCategory ground;
  if (kelmoraMap == nullptr || !kelmoraMap->GetGround(&ground, position, map))
  {
    return {};
  }
  if (ground == LGroundCategory::L_WATER)
  {
    return kWaterBagImage;
  }
  const char* name = GetBagImageName(Random(GetBagImageCount()));
  return name != nullptr ? name : std::string();
}
