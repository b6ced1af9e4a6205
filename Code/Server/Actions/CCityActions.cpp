/*
 * Lets a player pay to enlarge a village or add a building to the capital. Both actions run the
 * same course: look up the objects, refuse before anything is altered, then apply the price and
 * the change, and last tell the clients. Growth is announced with a command and a refresh, whereas
 * a new building sends refreshes only.
 */
#include "Server/Actions/CCityActions.h"

#include "Client/Commands/CCmdCityGrowMsg.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Construction.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Income.h"
#include "Server/Rules/PlayerMeans.h"

bool CCityActions::VillageGrow(const CKelmoraID& player, const CKelmoraID& villageId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelVillage* village = FindObjectAs<CKelVillage>(map, &villageId);
  const CScenarioInfo* info = GetScenarioInfo(map);
  // A village already at the scenario's limit is refused: with a limit of 4, size 3 may grow and
  // size 4 may not.
  if (FindPlayer(map, player) == nullptr || village == nullptr || info == nullptr ||
      !IsPlayersObject(map, player, villageId) || village->GetVillageSize() >= info->GetMaxCity())
  {
    return false;
  }
  // The price must be taken before the size changes, since it is asked for the village as it
  // stands.
  const CCurrency cost = GetCityGrowthCost(map, player, villageId);
  if (!CanPlayerPay(map, player, cost))
  {
    return false;
  }
  // Grows by one step and records the current turn as the turn of growth.
  ApplyChangeVillageSize(villageId, village->GetVillageSize() + 1, info->GetCurrentTurn(), map, 1);
  ChangePlayerBank(map, player, cost, true);
  // Comes after the growth and before the identifiers are gathered, so that the player's fog map
  // goes out with the village and the bank.
  UnfogAroundFortification(map, villageId);
  ChangedIds changed;
  changed.Insert(villageId);
  changed.Insert(player);
  AddPlayerFog(map, player, &changed);
  CCmdCityGrowMsg grow(villageId);
  grow.AddObjects(changed, true);
  logic->SendToPlayers(grow);
  logic->SendRefresh(changed, 0);
  return true;
}

bool CCityActions::CapitalBuildStruct(const CKelmoraID& player, const CKelmoraID& building)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const TBuildingType* type = FindBuildingType(building);
  const CScenarioInfo* info = GetScenarioInfo(map);
  const CKelPlayer* owner = FindPlayer(map, player);
  // Everything dereferenced below is tested here, and CanBuildStructure has its say before any
  // gold is taken.
  if (type == nullptr || info == nullptr || owner == nullptr || !CanBuildStructure(map, player, building))
  {
    return false;
  }
  ChangePlayerBank(map, player, type->GetCost(), true);
  ApplyPlayerAddCapitalBuilding(player, building, info->GetCurrentTurn(), map, 1);
  logic->SendRefreshObject(player, 0);
  // The buildings are an object apart from the player, with an identifier of their own, and need
  // their own refresh.
  if (owner->GetBuildingsId() != nullptr)
  {
    logic->SendRefreshObject(*owner->GetBuildingsId(), 0);
  }
  return true;
}
