/*
 * Works out what a unit may do on its turn and counts the units that decide how a battle goes on.
 * The unit's attack object supplies the targets, both for the full offer and for the plain yes or
 * no that the healers' extra turn needs. The state is only read here, so an offer holds just for
 * the moment it was made.
 */
#include "Server/Battle/Logic/BattleActions.h"

#include "Base/Random.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Attacks/CreateBatAttack.h"
#include "Server/Battle/Attacks/IBatAttack.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleOffer.h"
#include "Server/Rules/CBattleState.h"

void GetPossibleBattleActions(const IKelmoraObjectMap* map, const CBattleState* state,
                              const CKelmoraID& unitId, std::vector<int>* actions, CKelmoraID* targetGroupId,
                              std::vector<int>* targets)
{
  actions->clear();
  targets->clear();
  *targetGroupId = CKelmoraID();
  actions->push_back(kBattleSkip);
  const bool attacker = state->IsAttackerUnit(unitId);
  if (CountActiveBattleUnits(*state, !attacker) > 0)
  {
    actions->push_back(kBattleSurrender);
  }
  if (GroupCanFlee(map, GetActionTargetGroupId(state, unitId, true)))
  {
    actions->push_back(kBattleRetreat);
  }
  const std::unique_ptr<IBatAttack> attack =
      CreateBatAttack(map, state->GetAttackerGroupId(), state->GetDefenderGroupId(), kBattleAttack, unitId);
  if (attack == nullptr)
  {
    return;
  }
  *targetGroupId = attack->GetTargetGroupId(state);
  attack->CollectTargets(map, state, targets);
  // The target group stays filled in even when no target is found; only the action list tells
  // whether an attack is allowed.
  if (!targets->empty())
  {
    actions->push_back(kBattleAttack);
  }
}

bool HasAttackTargets(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& unitId)
{
  const std::unique_ptr<IBatAttack> attack =
      CreateBatAttack(map, state->GetAttackerGroupId(), state->GetDefenderGroupId(), kBattleAttack, unitId);
  if (attack == nullptr)
  {
    return false;
  }
  std::vector<int> targets;
  attack->CollectTargets(map, state, &targets);
  return !targets.empty();
}

int CountActiveBattleUnits(const CBattleState& state, bool attacker)
{
  int count = 0;
  for (const BattleUnitEntry& entry : state.GetRecord().units)
  {
    if (!entry.IsFree() && (entry.side != 0) == attacker && IsActiveBattleEntry(entry))
    {
      ++count;
    }
  }
  return count;
}

int CountDisabledUnits(const CBattleState& state)
{
  int count = 0;
  for (const BattleUnitEntry& entry : state.GetRecord().units)
  {
    // Both sides are counted, fallen units too, and a unit under both holds counts once.
    if (!entry.IsFree() &&
        (entry.HasStatus(BattleStatus::Paralysed) || entry.HasStatus(BattleStatus::Petrified)))
    {
      ++count;
    }
  }
  return count;
}

bool RollAttackMiss(int accuracy)
{
  // The mean of two draws bunches around the middle, so a high accuracy misses less often than its
  // number suggests. With accuracy 80, draws of 90 and 75 give 165 / 2 = 82, a miss; 90 and 71
  // give 161 / 2 = 80, a hit.
  const int mean = (Random(100) + Random(100)) / 2;
  return mean > accuracy;
}

BattleOffer OfferBattleActions(const IKelmoraObjectMap* map, const CBattleState* state,
                               const CKelmoraID& unitId)
{
  BattleOffer offer;
  GetPossibleBattleActions(map, state, unitId, &offer.actions, &offer.targetGroupId, &offer.targets);
  return offer;
}
