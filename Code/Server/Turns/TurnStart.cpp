/*
 * Works out on the server what changes on the scenario map when a turn opens, and separately
 * settles spies between players. ProcessTurnStart drives the steps in a fixed order. Most steps
 * add the ids of the objects they touch to one shared ChangedIds set, which goes out in a single
 * update at the end. A null player runs the ownerless part, so the helpers that serve both cases
 * test for it. CheckSpies is independent of that path and sends its own refresh.
 */
#include "Server/Turns/TurnStart.h"

#include "Base/Random.h"
#include "Client/Commands/CCmdDiscoverSpyMsg.h"
#include "Client/Commands/CCmdTerrainChangeMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploPrevious.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Scenario/Visitors/Players/CVisitorPlayerDelSpy.h"
#include "Scenario/Visitors/Spells/CVisitorDelCast.h"
#include "Scenario/Visitors/Spells/CVisitorDelSpellEffect.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Income.h"
#include "Server/Rules/TerrainSpread.h"
#include "Server/Rules/TurnCare.h"
#include "Server/Rules/UnitRegeneration.h"

#include <vector>

namespace
{
const CGlobalVariables* Variables()
{
  return LoadedTable(&CGlobalData::GetGlobalVariables);
}

// Gives 0 when there is no scenario info, so callers must not read 0 as a real turn; the turn 1
// test in SpreadPlayerTerrain does not match it.
int CurrentTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr ? info->GetCurrentTurn().Get() : 0;
}

// The player's (or, without a player, the ownerless) cities.
std::vector<CFortification*> FortificationsOf(const IKelmoraObjectMap* map, const CKelmoraID* player)
{
  // The result is a separate vector, so callers may change the map while walking it without
  // touching the list being iterated.
  std::vector<CFortification*> result;
  const CFortificationList* list = GetFortificationList(map);
  if (list == nullptr)
  {
    return result;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    CFortification* fortification = FindObjectAs<CFortification>(map, &*it);
    if (fortification == nullptr)
    {
      continue;
    }
    const CKelmoraID* owner = fortification->GetOwnerId();
    // A missing owner id and an invalid one both count as ownerless.
    const bool ownerless = owner == nullptr || !owner->IsValid();
    // This reads as a choice between two tests: with a player, the city must have an owner equal
    // to it; without one, the city must be ownerless.
    if (player != nullptr ? !ownerless && *owner == *player : ownerless)
    {
      result.push_back(fortification);
    }
  }
  return result;
}

void ProcessFortificationsAtTurnStart(IKelmoraObjectMap* map, const CKelmoraID* player, ChangedIds* changed)
{
  for (CFortification* fortification : FortificationsOf(map, player))
  {
    // Only a CKelVillage of a player lifts fog here, and the player's fog is marked as changed
    // only if something was really uncovered. Healing below applies to every fortification in the
    // result.
    if (player != nullptr && dynamic_cast<CKelVillage*>(fortification) != nullptr &&
        UnfogAroundFortification(map, *fortification->GetId()))
    {
      AddPlayerFog(map, *player, changed);
    }
    HealFortificationUnits(map, *fortification, changed);
  }
}

void ProcessStacksAtTurnStart(CKelServerLogic* logic, IKelmoraObjectMap* map, const CKelmoraID* player,
                              ChangedIds* changed)
{
  // Summons are removed before the stacks are restored, so an expired one is not healed first and
  // then destroyed. Ownerless stacks skip this step.
  if (player != nullptr)
  {
    RemoveExpiredSummons([logic](const CKelmoraID& stack) { DestroyStack(logic, nullptr, nullptr, stack); },
                         map, *player, CurrentTurn(map));
  }
  RestorePlayerStacks(map, player, changed);
}

void SpreadPlayerTerrain(CKelServerLogic* logic, IKelmoraObjectMap* map, const CKelmoraID& player,
                         ChangedIds* changed)
{
  const CGlobalVariables* variables = Variables();
  const LRaceCategory* race = GetPlayerRaceCategory(player, map);
  if (CurrentTurn(map) == 1 || variables == nullptr || race == nullptr)
  {
    return;
  }
  const LTerrainCategory terrain = RaceToTerrain(*race);
  // Cells and blocks pile up over all cities and rods, so clients get one terrain command instead
  // of one per source.
  std::vector<MapPosition> cells;
  ChangedIds blocks;
  // Stays at -1, -1 when the player owns no capital.
  MapPosition centre{-1, -1};
  for (CFortification* fortification : FortificationsOf(map, &player))
  {
    const bool capital = dynamic_cast<CCapital*>(fortification) != nullptr;
    // A capital has its own spread count; other cities take theirs from their tier, so a tier 2
    // city uses GetTCity(2).
    const int count = capital ? variables->GetTCapital() : variables->GetTCity(fortification->GetTier(map));
    SpreadTerrainAroundFortification(map, terrain, *fortification->GetId(), count, &cells, &blocks);
    if (capital)
    {
      centre = GetFortificationCorner(*fortification->GetId(), map);
    }
  }
  if (const CKelRodList* rods = GetRodList(map))
  {
    // The player's rod ids are copied first, so the spreading below does not alter the map while
    // the rod list is being iterated.
    std::vector<CKelmoraID> owned;
    for (auto it = rods->Begin(); it != rods->End(); ++it)
    {
      const CKelRod* rod = FindObjectAs<CKelRod>(map, &*it);
      if (rod != nullptr && rod->GetOwnerId() != nullptr && *rod->GetOwnerId() == player)
      {
        owned.push_back(*it);
      }
    }
    for (const CKelmoraID& rod : owned)
    {
      SpreadTerrainAroundRod(map, terrain, rod, variables->GetRodRange(), &cells, &blocks);
    }
  }
  SendTerrainChange(logic, cells, terrain, centre, &player, blocks);
  // The blocks also join the caller's set, so that the closing update carries them as well as the
  // terrain command.
  for (const CKelmoraID& block : blocks)
  {
    changed->Insert(block);
  }
}

void PayPlayerIncome(IKelmoraObjectMap* map, const CKelmoraID& player, CCmdTurnInfoMsg* turnInfo)
{
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(map, &player);
  if (owner == nullptr)
  {
    return;
  }
  const CCurrency income = ComputePlayerIncome(map, player);
  if (turnInfo != nullptr)
  {
    turnInfo->SetIncome(income);
  }
  // Works on a copy of the bank and writes the sum back through the visitor: a bank of 100 with an
  // income of 30 is stored as 130. The player's id is not marked here, because ProcessTurnStart
  // has already inserted it.
  CCurrency bank = owner->GetBank();
  bank += income;
  ApplyChangePlayerBank(player, bank, map, 1);
}

const CKelmoraID* DiplomacyId(const IKelmoraObjectMap* map)
{
  const CKelmoraScenario* root = GetScenarioRoot(map);
  return root != nullptr ? root->GetDiplomacyId() : nullptr;
}

// A missing diplomacy object or race counts as not allied.
bool AreAllied(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  const LRaceCategory* raceA = GetPlayerRaceCategory(a, map);
  const LRaceCategory* raceB = GetPlayerRaceCategory(b, map);
  return diplomacy != nullptr && raceA != nullptr && raceB != nullptr &&
         diplomacy->IsAlliance(*raceA, *raceB);
}

std::vector<CKelmoraID> OtherPlayers(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<CKelmoraID> others;
  if (const CKelPlayerList* players = GetPlayerList(map))
  {
    for (const CKelmoraID& other : *players)
    {
      if (other != player)
      {
        others.push_back(other);
      }
    }
  }
  return others;
}
}

void ExpireSpells(IKelmoraObjectMap* map, const CKelmoraID& player, int turn, ChangedIds* changed)
{
  const CKelmoraScenario* root = GetScenarioRoot(map);
  if (const CKelSpellEffects* effects = GetSpellEffects(map))
  {
    // Ended effects are copied out before any is deleted, since ApplyDelSpellEffect would
    // otherwise change the list during the walk.
    std::vector<CKelSpellEffects::Effect> ended;
    for (auto it = effects->Begin(); it != effects->End(); ++it)
    {
      // The end turn itself is included: at turn 5 an effect ending on 5 goes, and one ending on 6
      // stays.
      if (it->caster == player && it->endTurn.Get() <= turn)
      {
        ended.push_back(*it);
      }
    }
    for (const CKelSpellEffects::Effect& effect : ended)
    {
      // If the effect cannot be deleted, its modifier stays on the unit too, so the two remain in
      // step.
      if (!ApplyDelSpellEffect(effect.unit, effect.origin, map, 1))
      {
        continue;
      }
      CKelUnit* unit = FindObjectAs<CKelUnit>(map, &effect.unit);
      const CKelmoraID* modifier = GetEffectModifierId(effect.origin);
      // The effect is already gone at this point; a unit that no longer exists merely has no
      // modifier to remove.
      if (unit != nullptr && modifier != nullptr)
      {
        unit->RemoveModifier(nullptr, *modifier);
        changed->Insert(effect.unit);
      }
    }
    // Marked whenever the effects object exists, even if nothing ended.
    changed->Insert(*effects->GetId());
  }
  // ApplyDelCast must stay first in this condition: the casts are then cleared even when there is
  // no root or cast id to report.
  if (ApplyDelCast(player, CTurnNumber(turn), map, 1) && root != nullptr && root->GetSpellCastId() != nullptr)
  {
    changed->Insert(*root->GetSpellCastId());
  }
}

void KeepPreviousRelations(IKelmoraObjectMap* map, const CKelmoraID& player, ChangedIds* changed)
{
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  const LRaceCategory* race = GetPlayerRaceCategory(player, map);
  if (diplomacy == nullptr || race == nullptr)
  {
    return;
  }
  bool any = false;
  for (const CKelmoraID& other : OtherPlayers(map, player))
  {
    const LRaceCategory* otherRace = GetPlayerRaceCategory(other, map);
    if (otherRace != nullptr &&
        ApplyDiploPrevious(player, other, diplomacy->GetCurrentRelation(*race, *otherRace), map, 1))
    {
      any = true;
    }
  }
  const CKelmoraID* id = DiplomacyId(map);
  // Here a null set is accepted and the relations are still stored; ExpireSpells, by contrast,
  // needs a real set.
  if (any && changed != nullptr && id != nullptr)
  {
    changed->Insert(*id);
  }
}

void ProcessTurnStart(CKelServerLogic* logic, const CKelmoraID* player, CCmdTurnInfoMsg* turnInfo)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  ChangedIds changed;
  if (player != nullptr)
  {
    // Inserted up front to cover later changes to the player object, such as the bank payment.
    changed.Insert(*player);
    // Runs before the healing steps, so units heal without the modifiers of spells that have just
    // ended.
    ExpireSpells(map, *player, CurrentTurn(map), &changed);
  }
  ProcessFortificationsAtTurnStart(map, player, &changed);
  ProcessStacksAtTurnStart(logic, map, player, &changed);
  if (player != nullptr)
  {
    SpreadPlayerTerrain(logic, map, *player, &changed);
    // Comes after the terrain spread, so income is computed from the map as the spread left it.
    PayPlayerIncome(map, *player, turnInfo);
    KeepPreviousRelations(map, *player, &changed);
    // Looked up after the payment, so the reported bank already includes this turn's income.
    const CKelPlayer* owner = FindObjectAs<CKelPlayer>(map, player);
    if (turnInfo != nullptr && owner != nullptr)
    {
      turnInfo->SetBank(owner->GetBank());
    }
  }
  else
  {
    HealRuinGuards(map, &changed);
  }
  SendUpdate(logic, changed);
}

void CheckSpies(CKelServerLogic* logic, const CKelmoraID& player)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CGlobalVariables* variables = Variables();
  ChangedIds changed;
  for (const CKelmoraID& other : OtherPlayers(map, player))
  {
    // Looked up again on each pass, because the visitors below may have changed the player's
    // spies.
    const CKelPlayer* spying = FindObjectAs<CKelPlayer>(map, &player);
    if (spying == nullptr)
    {
      return;
    }
    const bool allied = AreAllied(map, player, other);
    if (spying->HasSpy(other) && !allied)
    {
      const int discovery = variables != nullptr ? variables->GetSpyDiscovery().Get() : 0;
      // Each spied player gets a separate draw, and the discovery is announced only if the spy was
      // really removed.
      if (Random(100) > discovery && ApplyPlayerDelSpy(player, other, map, 1))
      {
        changed.Insert(player);
        CCmdDiscoverSpyMsg discovered(player, other);
        logic->SendToPlayers(discovered);
      }
    }
    else if (!spying->HasSpy(other) && allied)
    {
      // Only the player's own missing spy leads here, but both directions are added, so one pass
      // serves both allies.
      ApplyPlayerAddSpy(player, other, map, 1);
      ApplyPlayerAddSpy(other, player, map, 1);
      changed.Insert(player);
      changed.Insert(other);
    }
  }
  if (!changed.IsEmpty())
  {
    logic->SendRefresh(changed, 0);
  }
}
