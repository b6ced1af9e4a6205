/*
 * Readies the two parties of a battle before it and settles them afterwards, each through a result
 * object picked by the kind of its id. City protection is laid on a group as modifiers, and the
 * state keeps their ids so that the same ones can be taken off later.
 */
#include "Server/Battle/Results/BattleParticipants.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Battle/Results/CBattleResultRuin.h"
#include "Server/Battle/Results/CBattleResultStack.h"
#include "Server/Battle/Results/CBattleResultVillage.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Modifiers.h"

std::unique_ptr<IBattleResult> CreateBattleResult(const CKelmoraID& participantId)
{
  switch (participantId.GetType())
  {
  case CKelStack::kIdType:
    return std::make_unique<CBattleResultStack>(participantId);
  case CFortification::kIdType:
    return std::make_unique<CBattleResultVillage>(participantId);
  case CKelRuin::kIdType:
    return std::make_unique<CBattleResultRuin>(participantId);
  default:
    // The callers take null for a failure, so a group of another kind stops the preparation or the
    // finish.
    return nullptr;
  }
}

bool PrepareBattleParticipants(CKelServerLogic* logic, CBattleState* state)
{
  const std::unique_ptr<IBattleResult> attacker = CreateBattleResult(state->GetAttackerGroupId());
  const std::unique_ptr<IBattleResult> defender = CreateBattleResult(state->GetDefenderGroupId());
  // The attacker is prepared first; when that fails the defender is not touched.
  return attacker != nullptr && defender != nullptr && attacker->PrepareBattle(logic, state) &&
         defender->PrepareBattle(logic, state);
}

bool FinishBattleParticipants(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state)
{
  const CKelmoraID winnerId = rules.GetWinnerGroupId();
  const CKelmoraID loserId =
      winnerId == state->GetAttackerGroupId() ? state->GetDefenderGroupId() : state->GetAttackerGroupId();
  const std::unique_ptr<IBattleResult> winner = CreateBattleResult(winnerId);
  const std::unique_ptr<IBattleResult> loser = CreateBattleResult(loserId);
  // Both parties finish before either outcome is resolved, the battle's winner first each time.
  if (winner == nullptr || loser == nullptr || !winner->FinishBattle(logic, rules, state) ||
      !loser->FinishBattle(logic, rules, state))
  {
    return false;
  }
  // Once the logic has a winner, no further outcome is resolved. It is asked again for the loser,
  // since the winner's step in between works on the same logic.
  if (logic->GetWinner() == nullptr && !winner->ResolveOutcome(logic, rules, state))
  {
    return false;
  }
  return logic->GetWinner() != nullptr || loser->ResolveOutcome(logic, rules, state);
}

void ApplyCityProtection(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& fortificationId,
                         const CKelmoraID& groupId)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  if (fortification == nullptr)
  {
    return;
  }
  CFortification::Ids protection;
  fortification->GetProtection(map, &protection);
  std::vector<CKelmoraID> kept(protection.begin(), protection.end());
  state->SetProtectionModifiers(kept);
  // The ids are read back from the state, not from the city, so that what is added is what
  // RemoveCityProtection will find there.
  for (const CKelmoraID& modifier : state->GetProtectionModifiers())
  {
    AddGroupModifier(map, groupId, modifier);
  }
}

void RemoveCityProtection(IKelmoraObjectMap* map, const CBattleState& state, const CKelmoraID& groupId)
{
  // Needs no city, only the record that ApplyCityProtection filled and the same group.
  for (const CKelmoraID& modifier : state.GetProtectionModifiers())
  {
    RemoveGroupModifier(map, groupId, modifier);
  }
}
