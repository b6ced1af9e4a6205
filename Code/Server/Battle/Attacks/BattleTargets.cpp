/*
 * Finds the positions a battle action may aim at. CollectAttackTargets picks the target group,
 * then lists every acceptable unit for the reaches L_ALL and L_ANY, or just the nearest ones for
 * other reaches. Both lists filter through CanTargetUnit, which joins the battle state's status
 * bits with the action's own CanTarget. Positions run from 0 to 5: even ones form the front line,
 * odd ones the back line, and position / 2 is the lane.
 */
#include "Server/Battle/Attacks/BattleTargets.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Attacks/IBatAttack.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"

#include <cstdlib>

namespace
{
// Must exceed every real distance; the largest on this grid is 12, from a back corner to the
// opposite back corner.
constexpr int kNoDistance = 99;
constexpr int kFrontPositions[] = {0, 2, 4};

bool IsOfReach(const IAttack* attack, const LAttackReach& reach)
{
  return attack != nullptr && attack->GetAttackReach() != nullptr && *attack->GetAttackReach() == reach;
}
}

const IAttack* GetUnitAttack(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(map, &unitId));
  return soldier != nullptr ? soldier->GetAttack() : nullptr;
}

bool IsActiveBattleEntry(const BattleUnitEntry& entry)
{
  return !entry.HasStatus(BattleStatus::Fallen) && !entry.HasStatus(BattleStatus::Fled) &&
         !entry.HasStatus(BattleStatus::NotTakingPart);
}

bool CanTargetUnit(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                   const CKelmoraID& unitId)
{
  const BattleUnitEntry* entry = state->FindUnit(unitId);
  if (entry == nullptr || !IsActiveBattleEntry(*entry) || entry->HasStatus(BattleStatus::Counted))
  {
    return false;
  }
  return attack.CanTarget(map, state, unitId);
}

CKelmoraID GetActionTargetGroupId(const CBattleState* state, const CKelmoraID& actingUnitId, bool ownSide)
{
  const bool attacker = state->IsAttackerUnit(actingUnitId);
  // The attacker's group is the answer in two cases: an attacker aiming at its own side, and a
  // defender aiming at the other one. In both, the two flags are equal.
  return attacker == ownSide ? state->GetAttackerGroupId() : state->GetDefenderGroupId();
}

void CollectAttackTargets(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                          const CKelmoraID& actingUnitId, std::vector<int>* positions, bool ownSide)
{
  positions->clear();
  const IAttack* unitAttack = GetUnitAttack(map, actingUnitId);
  if (unitAttack == nullptr)
  {
    return;
  }
  const CKelmoraID groupId = GetActionTargetGroupId(state, actingUnitId, ownSide);
  // An attack without a reach fails both tests and is treated as one that takes the nearest
  // targets.
  if (IsOfReach(unitAttack, LAttackReach::L_ALL) || IsOfReach(unitAttack, LAttackReach::L_ANY))
  {
    CollectAllTargets(map, state, attack, groupId, positions);
  }
  else
  {
    CollectNearestTargets(map, state, attack, actingUnitId, groupId, positions);
  }
}

// Appends without clearing, so the list must arrive empty, as CollectAttackTargets ensures.
void CollectAllTargets(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                       const CKelmoraID& targetGroupId, std::vector<int>* positions)
{
  const CKelUnitGroup* group = GetUnitGroup(map, targetGroupId);
  if (group == nullptr)
  {
    return;
  }
  for (int index = group->GetUnitCount(map) - 1; index >= 0; --index)
  {
    const CKelmoraID* unitId = group->GetUnitId(index);
    if (unitId != nullptr && CanTargetUnit(map, state, attack, *unitId))
    {
      positions->push_back(group->GetPosition(*unitId));
    }
  }
}

bool CanReachFromLine(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& actingUnitId,
                      bool aimsOwnSide)
{
  const BattleUnitEntry* acting = state->FindUnit(actingUnitId);
  if (acting == nullptr)
  {
    return false;
  }
  if (aimsOwnSide || acting->position % 2 == 0)
  {
    return true;
  }
  // From here on the unit stands in the back line and aims at the enemy, so its own front line
  // decides.
  const CKelUnitGroup* own = GetUnitGroup(map, GetActionTargetGroupId(state, actingUnitId, true));
  if (own == nullptr)
  {
    return true;
  }
  for (int position : kFrontPositions)
  {
    const CKelmoraID* unitId = own->GetUnitIdAt(position);
    const BattleUnitEntry* entry = unitId != nullptr ? state->FindUnit(*unitId) : nullptr;
    // A front unit that has fallen, fled or takes no part no longer blocks the units behind it.
    if (entry != nullptr && IsActiveBattleEntry(*entry))
    {
      return false;
    }
  }
  return true;
}

void CollectNearestTargets(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                           const CKelmoraID& actingUnitId, const CKelmoraID& targetGroupId,
                           std::vector<int>* positions)
{
  const BattleUnitEntry* acting = state->FindUnit(actingUnitId);
  const CKelUnitGroup* group = GetUnitGroup(map, targetGroupId);
  const bool aimsOwnSide = targetGroupId == GetActionTargetGroupId(state, actingUnitId, true);
  if (acting == nullptr || group == nullptr || !CanReachFromLine(map, state, actingUnitId, aimsOwnSide))
  {
    return;
  }
  int nearest = kNoDistance;
  for (int index = group->GetUnitCount(map) - 1; index >= 0; --index)
  {
    const CKelmoraID* unitId = group->GetUnitId(index);
    // The acting unit is left out of the search on its own side: its distance of 0 would shut out
    // allies farther away. It is added after the loop instead.
    if (unitId == nullptr || (aimsOwnSide && *unitId == actingUnitId) ||
        !CanTargetUnit(map, state, attack, *unitId))
    {
      continue;
    }
    const int position = group->GetPosition(*unitId);
    const int distance = BattleDistance(acting->position, position, aimsOwnSide);
    // A strictly nearer unit discards the positions found so far, while equally near ones are kept
    // together. With distances 2, 1, 1 the first is dropped and the last two remain.
    if (distance < nearest)
    {
      nearest = distance;
      positions->clear();
    }
    if (distance == nearest)
    {
      positions->push_back(position);
    }
  }
  if (aimsOwnSide && attack.CanTarget(map, state, actingUnitId))
  {
    positions->push_back(acting->position);
  }
}

// Position 3 lies in lane 1 of the back line: column 0 on the acting side, column 3 on the other.
// The two front lines meet in columns 1 and 2.
BattleCell FindBattleCell(int position, bool ownSide)
{
  const bool front = position % 2 == 0;
  BattleCell cell;
  cell.lane = position / 2;
  if (ownSide)
  {
    cell.column = front ? 1 : 0;
  }
  else
  {
    cell.column = front ? 2 : 3;
  }
  return cell;
}

int BattleDistance(int from, int to, bool ownSide)
{
  // The acting unit is always placed on the own side of the grid.
  const BattleCell a = FindBattleCell(from, true);
  const BattleCell b = FindBattleCell(to, ownSide);
  const int columns = std::abs(a.column - b.column);
  // From position 0, enemy positions 0 and 2 both come to 1, since (1 + 2) / 2 rounds down, and
  // position 4 comes to 2. Multiplying by the columns puts the enemy back line at 4 or more, so it
  // becomes nearest only when no front unit can be targeted.
  const int lanes = (std::abs(a.lane - b.lane) + 2 * columns) / 2;
  return ownSide ? lanes : columns * lanes;
}
