/*
 * Runs open battles as a loop that stops whenever a player has to answer. StartBattle opens and
 * announces the battle and enters RunBattleRounds, which plays automatic and AI turns itself; for
 * an owned side it stores a question in the OpenBattle and returns. StackBattleAction checks the
 * answer against that question, and ApplyBattleAction plays it and enters the loop again. Played
 * actions pass through ContinueOrEndBattle, which sends the result and, at the end, closes the
 * battle, after which the OpenBattle pointer must not be used.
 */
#include "Server/Battle/Driver/BattleDriver.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Driver/BattleAiHook.h"
#include "Server/Battle/Driver/BattleExperienceAward.h"
#include "Server/Battle/Driver/CBattleRegistry.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Battle/Results/BattleParticipants.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"

#include <algorithm>
#include <memory>

namespace
{
CBattleStateBlock ToBlock(const CBattleState& state)
{
  CBattleStateBlock block;
  state.Write(&block);
  return block;
}

NetIntSet ToIntSet(const std::vector<int>& values)
{
  NetIntSet set;
  for (int value : values)
  {
    set.Insert(value);
  }
  return set;
}

// The units of both groups as they stand in the scenario now.
NetIdSet CollectBattleUnits(const IKelmoraObjectMap* map, const CBattleState& state)
{
  NetIdSet units;
  for (const CKelmoraID& groupId : {state.GetAttackerGroupId(), state.GetDefenderGroupId()})
  {
    if (const CKelUnitGroup* group = GetUnitGroup(map, groupId))
    {
      group->CollectUnitIds(&units);
    }
  }
  return units;
}

// Units whose objects are gone (their group was removed meanwhile) are out
// of the battle, so that it ends without reading them.
void MarkVanishedUnits(const IKelmoraObjectMap* map, CBattleState* state)
{
  for (const BattleUnitEntry& entry : state->GetUnitEntries())
  {
    if (FindObjectAs<CKelUnit>(map, &entry.unitId) == nullptr && !entry.HasStatus(BattleStatus::Fallen))
    {
      state->SetUnitStatus(entry.unitId, BattleStatus::Fallen, true);
      state->SetUnitHitPoints(entry.unitId, 0);
      // Taken off the waiting units as well, so that no turn is given to it.
      state->RemoveUnitToAct(entry.unitId);
    }
  }
}

void AddBattleObjects(CCommandMsg& command, const CBattleState& state, const NetIdSet& units)
{
  command.AddObject(state.GetAttackerGroupId(), true);
  command.AddObject(state.GetDefenderGroupId(), true);
  command.AddObjects(units, true);
}

// The battle's start as it would be announced now.
CCmdBattleStartMsg MakeBattleStart(const IKelmoraObjectMap* map, const CBattleState& state,
                                   const NetIdSet& units)
{
  const bool bothCross = LeaderCrossesAllGrounds(map, state.GetAttackerGroupId()) &&
                         LeaderCrossesAllGrounds(map, state.GetDefenderGroupId());
  CCmdBattleStartMsg start(ToBlock(state), GetBattlefieldKind(map, state.GetDefenderGroupId(), bothCross));
  AddBattleObjects(start, state, units);
  return start;
}

// The question the battle waits on, to the player asked.
CCmdBattleChooseActionMsg MakeQuestion(const OpenBattle& battle)
{
  // Built from the stored record and offer, not from the live state, so a question shown again
  // matches the first one and its answer still passes the comparison in StackBattleAction.
  CCmdBattleChooseActionMsg question(battle.askedRecord, battle.actingUnit, ToIntSet(battle.offer.actions),
                                     battle.offer.targetGroupId, ToIntSet(battle.offer.targets));
  question.SetPlayerId(battle.addressee);
  return question;
}

// Asks the owner of the acting side; the battle waits for the answer.
void AskForChoice(CKelServerLogic* logic, OpenBattle* battle, const CKelmoraID& unitId,
                  const BattleOffer& offer, const CKelmoraID& owner)
{
  // All fields are filled before MakeQuestion, which reads them back; the record kept here is what
  // the answer must carry.
  battle->awaiting = true;
  battle->addressee = owner;
  battle->actingUnit = unitId;
  battle->offer = offer;
  battle->askedRecord = ToBlock(battle->state);
  CCmdBattleChooseActionMsg command = MakeQuestion(*battle);
  logic->SendToPlayer(command, owner);
}

bool IsOffered(const std::vector<int>& values, int value)
{
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The unit an answer acts on: the acting unit itself, or for an attack a
// unit of the target group at an offered position; invalid when the answer
// names none.
CKelmoraID CheckedTarget(const IKelmoraObjectMap* map, const OpenBattle& battle, int action,
                         const CKelmoraID& target)
{
  // For other actions the target sent along is ignored, so a retreat naming an enemy still acts on
  // the acting unit.
  if (action != kBattleAttack)
  {
    return battle.actingUnit;
  }
  const CKelUnitGroup* group = GetUnitGroup(map, battle.offer.targetGroupId);
  if (group == nullptr || !target.IsValid() || !IsOffered(battle.offer.targets, group->GetPosition(target)))
  {
    return CKelmoraID();
  }
  return target;
}
}

bool StartBattle(CKelServerLogic* logic, const CBattleState& state)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  OpenBattle* battle = logic->GetBattles().Open(state);
  if (map == nullptr || battle == nullptr)
  {
    return false;
  }
  // Collected before the participants are prepared, while MakeBattleStart below takes the state as
  // it is after that.
  const NetIdSet units = CollectBattleUnits(map, state);
  PrepareBattleParticipants(logic, &battle->state);
  CCmdBattleStartMsg start = MakeBattleStart(map, battle->state, units);
  logic->SendToPlayers(start);
  logic->SendRefresh(units, kNetAllPlayers);
  // Run last, so that the players have been sent the start before the first question or result.
  RunBattleRounds(logic, battle);
  return true;
}

void RunBattleRounds(CKelServerLogic* logic, OpenBattle* battle)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  for (;;)
  {
    MarkVanishedUnits(map, &battle->state);
    // Built anew each round over the battle's own state, so what the rules change is what later
    // rounds, questions and results see.
    CBatLogic rules(map, &battle->state);
    if (rules.IsBattleOver())
    {
      ContinueOrEndBattle(logic, rules, battle, nullptr);
      return;
    }
    // A turn that the rules play by themselves, without an offer or a choice; on null the loop
    // goes on to find a unit that has to choose.
    if (std::unique_ptr<CBattleResultList> automatic = rules.AutoAction())
    {
      if (ContinueOrEndBattle(logic, rules, battle, automatic.get()))
      {
        return;
      }
      continue;
    }
    const CKelmoraID unitId = rules.GetNextUnit();
    if (!unitId.IsValid())
    {
      // Nobody is left to act: the battle is over whatever holds remain.
      ContinueOrEndBattle(logic, rules, battle, nullptr);
      return;
    }
    const BattleOffer offer = OfferBattleActions(map, &battle->state, unitId);
    const CKelmoraID group = battle->state.IsAttackerUnit(unitId) ? battle->state.GetAttackerGroupId()
                                                                  : battle->state.GetDefenderGroupId();
    // An owned side ends the call here: the battle stays open and the loop is entered again when
    // StackBattleAction accepts the answer.
    if (const CKelmoraID* owner = GetObjectOwner(map, &group))
    {
      AskForChoice(logic, battle, unitId, offer, *owner);
      return;
    }
    const BattleChoice choice = ChooseBattleActionFor(map, battle->state, unitId, offer);
    std::unique_ptr<CBattleResultList> result = rules.DoAction(choice.action, choice.target);
    // True means that the battle has been closed, so neither battle nor rules, which was built on
    // its state, may be used again.
    if (ContinueOrEndBattle(logic, rules, battle, result.get()))
    {
      return;
    }
  }
}

void ApplyBattleAction(CKelServerLogic* logic, OpenBattle* battle, int action, const CKelmoraID& target)
{
  MarkVanishedUnits(logic->GetScenarioMap(), &battle->state);
  CBatLogic rules(logic->GetScenarioMap(), &battle->state);
  std::unique_ptr<CBattleResultList> result = rules.DoAction(action, target);
  if (!ContinueOrEndBattle(logic, rules, battle, result.get()))
  {
    RunBattleRounds(logic, battle);
  }
}

bool ContinueOrEndBattle(CKelServerLogic* logic, CBatLogic& rules, OpenBattle* battle,
                         const CBattleResultList* result)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // No result also counts as the end, which is how RunBattleRounds closes a battle in which nobody
  // is left to act.
  const bool over = rules.IsBattleOver() || result == nullptr;
  UnitUpgradeList upgrades;
  if (over && !battle->state.IsSurrendered())
  {
    // Done before the record is written, so that the granted gains and the upgrades go out with
    // this result. A surrendered battle gives none.
    AwardBattleExperience(map, &battle->state, &upgrades);
  }
  const NetIdSet units = CollectBattleUnits(map, battle->state);
  const CKelmoraID winner = rules.GetWinnerGroupId();
  const CBattleResultList none;
  // The winner is passed at the end and is null before; a null result is replaced by an empty
  // list, so the message has a record in either case.
  CCmdBattleResultMsg command(ToBlock(battle->state), (result != nullptr ? *result : none).GetRecord(),
                              over ? &winner : nullptr, upgrades);
  AddBattleObjects(command, battle->state, units);
  logic->SendToPlayers(command);
  logic->SendRefresh(units, kNetAllPlayers);
  if (!over)
  {
    return false;
  }
  // The battle closes before its outcome is resolved, so that the groups
  // may move (a captured city is walked into) and nothing refers to it.
  CBattleState finished = battle->state;
  // The state was copied just above because the battle is gone after Close; the rules passed in
  // were built on the old state, so new ones are built on the copy.
  logic->GetBattles().Close(battle);
  CBatLogic finalRules(map, &finished);
  FinishBattleParticipants(logic, finalRules, &finished);
  return true;
}

bool StackBattleAction(CKelServerLogic* logic, const CKelmoraID& player, const CBattleStateBlock& record,
                       int action, const CKelmoraID& target)
{
  OpenBattle* battle = logic->GetBattles().Find(record.GetAttackerGroup(), record.GetDefenderGroup());
  // The record must equal the one the question carried, so an answer to a different state of the
  // battle is refused.
  if (battle == nullptr || !battle->awaiting || !(battle->addressee == player) ||
      !(battle->askedRecord == record) || !IsOffered(battle->offer.actions, action))
  {
    return false;
  }
  const CKelmoraID checked = CheckedTarget(logic->GetScenarioMap(), *battle, action, target);
  if (!checked.IsValid())
  {
    return false;
  }
  // Cleared before the battle goes on, since the rounds below may ask the next question and set it
  // again, or close the battle.
  battle->awaiting = false;
  MarkVanishedUnits(logic->GetScenarioMap(), &battle->state);
  // Tested after the marking above, which may have made the asked unit fall just now.
  if (battle->state.HasUnitStatus(battle->actingUnit, BattleStatus::Fallen))
  {
    // The unit asked is gone: the battle goes on without its action.
    RunBattleRounds(logic, battle);
    return true;
  }
  ApplyBattleAction(logic, battle, action, checked);
  return true;
}

bool IsInOpenBattle(CKelServerLogic* logic, const CKelmoraID& groupId)
{
  return logic->GetBattles().IsInBattle(groupId);
}

void ForEachOpenBattleCommand(CKelServerLogic* logic, const std::function<void(CCommandMsg&)>& use)
{
  const CKelmoraScenarioMap* map = logic->GetScenarioMap();
  for (const OpenBattle& battle : logic->GetBattles().GetOpen())
  {
    // The start shows the live state, while the question keeps the record it was asked with.
    CCmdBattleStartMsg start = MakeBattleStart(map, battle.state, CollectBattleUnits(map, battle.state));
    use(start);
    if (battle.awaiting)
    {
      CCmdBattleChooseActionMsg question = MakeQuestion(battle);
      use(question);
    }
  }
}
