/*
 * Adds the spell's heal quantity to the units of the stack on the cell, and fails when there is no
 * stack or no quantity.
 */
#include "Server/Actions/Spells/CSpellResultHeal.h"

#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"

bool CSpellResultHeal::Apply()
{
  const CKelmoraID stack = FindTargetStack();
  if (!stack.IsValid() || m_spell.GetHealQty() == nullptr)
  {
    return false;
  }
  Changed(stack);
  for (const CKelmoraID& unit : StackUnits(stack))
  {
    if (!ApplyChangeUnitHP(unit, *m_spell.GetHealQty(), GetMap(), 1))
    {
      return false;
    }
    Changed(unit);
  }
  return true;
}
