/*
 * Applies the effects of battle actions to two stores that must agree: the scenario, which holds
 * the units, and the battle state, which holds their hit points and status bits. Damage is
 * computed first, then taken through ChangeBattleUnitHp, and MarkUnitIfKilled afterwards reads the
 * scenario to see who fell. The immunity and flight tests change nothing.
 */
#include "Server/Battle/Attacks/BattleEffects.h"

#include "Base/Random.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>

namespace
{
constexpr int kVisitorChange = 1;

const LImmuneCat* FindImmunity(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const IAttack& attack)
{
  // A missing unit or soldier gives null, which the callers treat as no immunity.
  const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(map, &unitId));
  return soldier != nullptr ? soldier->GetImmunity(attack.GetAttackSource()) : nullptr;
}
}

bool IsAttackClass(const IAttack* attack, const LAttackClass& attackClass)
{
  return attack != nullptr && attack->GetAttackClass() != nullptr && *attack->GetAttackClass() == attackClass;
}

bool IsTargetImmune(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& unitId,
                    const IAttack& attack)
{
  const LImmuneCat* immunity = FindImmunity(map, unitId, attack);
  if (immunity == nullptr)
  {
    return false;
  }
  if (*immunity == LImmuneCat::L_ALWAYS)
  {
    return true;
  }
  if (*immunity == LImmuneCat::L_ONCE)
  {
    // The ward holds until the state carries the flag of this attack's source for the unit; after
    // that the unit is hit like any other.
    return !state->HasSourceFlag(unitId, attack);
  }
  return false;
}

bool IsImmuneOnce(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const IAttack& attack)
{
  const LImmuneCat* immunity = FindImmunity(map, unitId, attack);
  return immunity != nullptr && *immunity == LImmuneCat::L_ONCE;
}

int ComputeAttackDamage(const IKelmoraObjectMap* map, const IAttack& attack, const CKelmoraID& targetUnitId)
{
  // With damage 50, a random part of 3 and armour 30, raw is 53, the armour takes 53 * 30 / 100 =
  // 15 and 38 remains. Armour of 100 would leave 0, which the minimum lifts to 1.
  const int raw = attack.GetQtyDamage() + Random(BattleDamageSpread());
  const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(map, &targetUnitId));
  const int armour = soldier != nullptr ? soldier->GetArmor().Get() : 0;
  return std::max(1, raw - raw * armour / 100);
}

int ChangeBattleUnitHp(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId, int delta)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  if (unit == nullptr)
  {
    return 0;
  }
  const int before = unit->GetHp();
  if (delta != 0)
  {
    // The scenario may limit the change, so the result is measured from the hit points before and
    // after: a unit with 20 points that loses 50 and stops at 0 answers -20.
    ApplyChangeUnitHP(unitId, delta, map, kVisitorChange);
  }
  const int after = unit->GetHp();
  // Written even for a delta of 0, which brings the battle state in line with the scenario.
  state->SetUnitHitPoints(unitId, after);
  return after - before;
}

void MarkUnitIfKilled(const IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  // A unit that is gone from the scenario counts as fallen too.
  if (unit != nullptr && unit->GetHp() > 0)
  {
    return;
  }
  state->SetUnitStatus(unitId, BattleStatus::Fallen, true);
  for (BattleStatus bit :
       {BattleStatus::Boost1, BattleStatus::Boost2, BattleStatus::Boost3, BattleStatus::Retreating})
  {
    state->SetUnitStatus(unitId, bit, false);
  }
}

bool GroupCanFlee(const IKelmoraObjectMap* map, const CKelmoraID& groupId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &groupId);
  return stack != nullptr && stack->GetOwnerId() != nullptr && stack->GetInsideId() == nullptr;
}

bool TargetCanFlee(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& unitId)
{
  // The lookup is relative to the unit passed in, so true here means the target's own group, not
  // that of the unit acting on it.
  return GroupCanFlee(map, GetActionTargetGroupId(state, unitId, true));
}
