#include "Server/Rules/Income.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/VillageInfo.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"

namespace
{
// A bank with every amount 0 (a new CCurrency is invalid until set).
CCurrency EmptyBank()
{
  CCurrency bank;
  bank.Clear();
  return bank;
}

// Whether the crystal stands on plain or forest of that terrain.
bool CrystalPays(const IKelmoraObjectMap* map, const CKelmoraMap& terrainMap, const CKelCrystal& crystal,
                 const LTerrainCategory& terrain)
{
  LGroundCategory ground;
  LTerrainCategory land;
  const MapPosition* cell = crystal.GetPosition();
  return cell != nullptr && terrainMap.GetGround(&ground, *cell, map) &&
         (ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_FOREST) &&
         terrainMap.GetTerrain(&land, *cell, map) && land == terrain;
}

void AddCrystalIncome(const IKelmoraObjectMap* map, const LTerrainCategory& terrain, CCurrency* income)
{
  const CKelCrystalList* crystals = GetCrystalList(map);
  const CKelmoraMap* terrainMap = GetKelmoraMap(map);
  if (crystals == nullptr || terrainMap == nullptr)
  {
    return;
  }
  for (auto it = crystals->Begin(); it != crystals->End(); ++it)
  {
    const CKelCrystal* crystal = FindObjectAs<CKelCrystal>(map, &*it);
    if (crystal != nullptr && CrystalPays(map, *terrainMap, *crystal, terrain))
    {
      CCurrency yield;
      crystal->GetIncome(&yield);
      *income += yield;
    }
  }
}

// Every amount raised by the percentage of the game's difficulty.
void ApplyDifficulty(const IKelmoraObjectMap* map, CCurrency* income)
{
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  const CScenarioInfo* info = GetScenarioInfo(map);
  const CPercent* percent =
      variables != nullptr && info != nullptr ? variables->GetIncome(info->GetGameDifficulty()) : nullptr;
  for (int kind = 0; percent != nullptr && kind < CCurrency::kKinds; ++kind)
  {
    income->Set(kind, percent->Apply(income->Get(kind)));
  }
}
}

CCurrency ComputePlayerIncome(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  CCurrency income = EmptyBank();
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &playerId);
  const LRaceCategory* race = player != nullptr ? player->GetRaceCategory() : nullptr;
  if (race == nullptr)
  {
    return income;
  }
  AddCrystalIncome(map, RaceToTerrain(*race), &income);
  if (const CCapital* capital = GetPlayerCapital(playerId, map))
  {
    CCurrency capitalIncome;
    capital->GetIncome(&capitalIncome, map);
    if (capitalIncome.IsValid())
    {
      income += capitalIncome;
    }
    ApplyDifficulty(map, &income);
  }
  return income;
}

CCurrency GetCityGrowthCost(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                            const CKelmoraID& villageId)
{
  const CKelVillage* village = FindObjectAs<CKelVillage>(map, &villageId);
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &playerId);
  const TRaceType* race = GetPlayerRaceType(player);
  if (village == nullptr || race == nullptr)
  {
    return EmptyBank();
  }
  CCurrency cost = race->GetVillageInfo().GetGrowthCost(village->GetVillageSize());
  if (!cost.IsValid())
  {
    return EmptyBank();
  }
  const LLordCategory* lord = player->GetLordCategory();
  if (lord != nullptr && *lord == LLordCategory::L_DIPLOMAT)
  {
    cost /= 2;
  }
  return cost;
}
