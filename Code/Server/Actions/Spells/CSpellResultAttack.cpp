/*
 * Takes the spell's damage from the stack on the cell in two steps. Apply lowers the hit points
 * and notes in m_emptied whether no unit is left alive; Finish reads that flag and destroys the
 * stack, so it has to come after Apply.
 */
#include "Server/Actions/Spells/CSpellResultAttack.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/UnitLookups.h"

bool CSpellResultAttack::Apply()
{
  CKelmoraScenarioMap* map = GetMap();
  m_stack = FindTargetStack();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stack);
  if (stack == nullptr)
  {
    return false;
  }
  Changed(m_stack);
  const CKelUnit* leader = stack->FindLeader(map);
  // An illusion's stack is reported and the cast succeeds, but its units lose nothing.
  if (leader != nullptr && CastToIllusion(leader->GetUnitType()) != nullptr)
  {
    return true;
  }
  for (const CKelmoraID& unitId : StackUnits(m_stack))
  {
    const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(map, &unitId));
    const LImmuneCat* immunity =
        soldier != nullptr ? soldier->GetImmunity(m_spell.GetDamageSource()) : nullptr;
    // A unit without a soldier record or immunity entry is passed over too.
    if (immunity == nullptr || !(*immunity == LImmuneCat::L_NOTIMMUNE))
    {
      continue;
    }
    // The visitor adds its amount, so 30 damage goes in as -30.
    if (!ApplyChangeUnitHP(unitId, -m_spell.GetDamageQty(), map, 1))
    {
      return false;
    }
    Changed(unitId);
  }
  if (CountLivingUnits(map, m_stack) == 0)
  {
    // Finish will remove this stack, so it leaves the report; its units stay in.
    Unchanged(m_stack);
    m_emptied = true;
  }
  return true;
}

bool CSpellResultAttack::Finish()
{
  return !m_emptied || DestroyStack(m_logic, nullptr, &m_caster, m_stack);
}
