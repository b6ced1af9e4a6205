/*
 * Hands a city to a player once no stack stands in it. The capture either ends the game at once or
 * turns a village over: the garrison is removed, the old owner recorded, the new owner set, the
 * captor moved in, and then fog, messages and terrain follow. The helpers split this into changes
 * on the map and the commands that report them. Their order matters, because facts about the
 * former owner are read before the ownership changes, and the ids of removed units are kept for
 * the erase command.
 */
#include "Server/Actions/CityCapture.h"

#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdOccupyCityMsg.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/Villages/CVisitorChangePreviousOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Objectives.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/TerrainSpread.h"

#include <vector>

namespace
{
// A summoned or noble leader leads the stack.
bool RefusesCities(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  // A missing stack or one without a leader does not count as refusing, so the capture goes on to
  // its other checks.
  return leader != nullptr &&
         (CastToSummon(leader->GetUnitType()) != nullptr || CastToNoble(leader->GetUnitType()) != nullptr);
}

bool WasOwnedByRace(const IKelmoraObjectMap* map, const CKelVillage& village, const CKelmoraID& player)
{
  // Ownership is remembered by race and not by player, so another player of the same race counts
  // as having held the village. A player whose race cannot be found gives false.
  const LRaceCategory* race = GetPlayerRaceCategory(player, map);
  return race != nullptr && village.IsPreviousOwner(*race);
}

// Takes the garrison's units out of the game; the ids of those taken.
std::vector<CKelmoraID> EmptyGarrison(IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                      const CFortification& fortification)
{
  std::vector<CKelmoraID> removed;
  const CKelUnitGroup* garrison = fortification.GetGroup();
  // The first unit is removed on each pass until the group is empty, so a garrison of three takes
  // three passes at index 0. Counting an index upwards would skip units as the group shrinks.
  while (garrison != nullptr && garrison->GetUnitCount(map) > 0)
  {
    const CKelmoraID* unit = garrison->GetUnitId(0);
    // Copied because the pointer leads into the group, and the removal changes that group.
    const CKelmoraID id = unit != nullptr ? *unit : CKelmoraID();
    // Leaving the loop on a failed removal matters: the count would not fall, and the loop would
    // never end. Units already taken stay in the result.
    if (unit == nullptr || !ApplyRmvUnitFromGroup(id, fortificationId, map, 1))
    {
      break;
    }
    removed.push_back(id);
  }
  return removed;
}

// The clients forget the garrison's units as the server did.
void SendGarrisonErased(CKelServerLogic* logic, const std::vector<CKelmoraID>& removed,
                        const ChangedIds& refreshed)
{
  // A village without a garrison needs no erase command.
  if (removed.empty())
  {
    return;
  }
  CCmdEraseObjMsg erase;
  for (const CKelmoraID& unit : removed)
  {
    erase.AddErasedId(unit);
  }
  erase.AddObjects(refreshed, true);
  logic->SendToPlayers(erase);
}

void SendCityOccupied(CKelServerLogic* logic, const CKelmoraID& fortificationId, const CKelmoraID& player,
                      bool raceOwnedItBefore)
{
  // A village that the captor's race has held before is taken without this command; the other
  // refreshes and messages still go out.
  if (raceOwnedItBefore)
  {
    return;
  }
  CCmdOccupyCityMsg occupied(fortificationId, player, 1);
  occupied.AddObject(fortificationId, true);
  logic->SendToPlayers(occupied);
}

void SpreadCaptorTerrain(CKelServerLogic* logic, const CKelmoraID& fortificationId, const CKelmoraID& player)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const LRaceCategory* race = GetPlayerRaceCategory(player, map);
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  // Terrain is an extra to the capture: without a race, the global variables or the city it is
  // left alone, and the capture itself stands.
  if (race == nullptr || variables == nullptr || fortification == nullptr)
  {
    return;
  }
  const LTerrainCategory terrain = RaceToTerrain(*race);
  std::vector<MapPosition> cells;
  ChangedIds touched;
  // The two lists start with the city's own cells, and the spreading then adds to them, so that
  // one command covers both.
  CollectFortificationCells(map, fortificationId, &cells, &touched);
  const int count = variables->GetTCity(fortification->GetTier(map)) * (variables->GetTCapture() / 100);
  SpreadTerrainAroundFortification(map, terrain, fortificationId, count, &cells, &touched);
  // The city and the map container join the touched objects before the command is sent, since the
  // same set is used for the refresh after it.
  touched.Insert(fortificationId);
  AddContainer(map, CKelmoraScenario::MAP, &touched);
  SendTerrainChange(logic, cells, terrain, *fortification->GetPosition(), nullptr, touched);
  logic->SendRefresh(touched, 0);
}
}

bool CaptureCity(CKelServerLogic* logic, const CKelmoraID& fortificationId, const CKelmoraID* stack,
                 const CKelmoraID& player, bool skipRefusal)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // A refusal is a handled outcome, so the result is true although the city has not changed hands.
  // Its command carries 0 where a completed capture carries 1, and goes to this player only.
  if (!skipRefusal && stack != nullptr && RefusesCities(map, *stack))
  {
    CCmdOccupyCityMsg refused(fortificationId, player, 0);
    refused.AddObject(fortificationId, true);
    logic->SendToPlayer(refused, player);
    return true;
  }
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  // A stack still in the city blocks the capture. No change has been made to the map so far.
  if (FindPlayer(map, player) == nullptr || fortification == nullptr ||
      fortification->GetStackId() != nullptr)
  {
    return false;
  }
  // When the capture decides the game, the function stops here: no owner is changed and no
  // garrison removed.
  if (const CKelmoraID* winner = FindOccupyCityWinner(map, fortificationId, &player))
  {
    logic->EndGame(*winner);
    return true;
  }
  // From here on only villages are handled; another kind of city that did not decide the game
  // gives false.
  const CKelVillage* village = dynamic_cast<const CKelVillage*>(fortification);
  if (village == nullptr)
  {
    return false;
  }
  // Read before the former owner is recorded below. If that owner shares the captor's race,
  // reading it later could give a different answer.
  const bool raceOwnedItBefore = WasOwnedByRace(map, *village, player);
  const std::vector<CKelmoraID> removed = EmptyGarrison(map, fortificationId, *fortification);
  const CKelmoraID* oldOwner = fortification->GetOwnerId();
  // The old owner's race is recorded only if the village does not have it yet. A village without
  // an owner, or with an invalid owner id, records nothing.
  if (oldOwner != nullptr && oldOwner->IsValid() && !WasOwnedByRace(map, *village, *oldOwner))
  {
    ApplyChangePreviousOwner(fortificationId, *oldOwner, true, map, 1);
  }
  ApplyChangeVillageOwner(fortificationId, &player, map, 1);
  // The captor walks in only after the village belongs to the player. The path has a single point,
  // the stack's own cell, and the city's corner is the destination.
  if (stack != nullptr)
  {
    const CKelStack* captor = FindObjectAs<CKelStack>(map, stack);
    if (captor != nullptr)
    {
      const MapPosition here = *captor->GetPosition();
      const CServerActions::Path path{CPathPoint{here.x, here.y, 0}};
      logic->GetActions()->StackMove(player, path, *stack, here,
                                     GetFortificationCorner(fortificationId, map));
    }
  }
  UnfogAroundFortification(map, fortificationId);
  ChangedIds refreshed;
  refreshed.Insert(fortificationId);
  AddPlayerFog(map, player, &refreshed);
  // The unit container is refreshed only if garrison units were really removed.
  if (!removed.empty())
  {
    AddContainer(map, CKelmoraScenario::UNITS, &refreshed);
  }
  logic->SendRefresh(refreshed, 0);
  SendGarrisonErased(logic, removed, refreshed);
  SendCityOccupied(logic, fortificationId, player, raceOwnedItBefore);
  SpreadCaptorTerrain(logic, fortificationId, player);
  return true;
}
