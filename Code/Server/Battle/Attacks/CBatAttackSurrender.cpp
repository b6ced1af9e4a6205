/*
 * Fells the whole target group in one action: it gathers the group's unit ids, then takes each
 * unit still known to both the map and the battle down to zero hit points. The loss is applied to
 * the unit, and the battle state's own count is set to zero as well.
 */
#include "Server/Battle/Attacks/CBatAttackSurrender.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <vector>

CBatAttackSurrender::CBatAttackSurrender(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                                         const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {true, false, false, false})
{
}

void CBatAttackSurrender::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID&,
                                CBattleResultList* result)
{
  const CKelUnitGroup* group = GetUnitGroup(map, GetTargetGroupId(state));
  if (group == nullptr)
  {
    return;
  }
  // The ids are copied out first, so that the second loop does not walk the group while its units
  // are being changed.
  std::vector<CKelmoraID> units;
  for (int index = 0; index < group->GetUnitCount(map); ++index)
  {
    if (const CKelmoraID* unitId = group->GetUnitId(index))
    {
      units.push_back(*unitId);
    }
  }
  for (const CKelmoraID& unitId : units)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
    if (unit == nullptr || state->FindUnit(unitId) == nullptr)
    {
      continue;
    }
    // A loss of all present points: a unit at 35 gets -35.
    ChangeBattleUnitHp(map, state, unitId, -unit->GetHp());
    MarkUnitIfKilled(map, state, unitId);
    result->AddEffect(unitId, 0);
    state->SetUnitHitPoints(unitId, 0);
  }
}
