#include "Server/Actions/Spells/CSpellResultModifier.h"

#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Rules/Modifiers.h"

bool CSpellResultModifier::Apply()
{
  CKelmoraScenarioMap* map = GetMap();
  const CKelmoraID* modifier = m_spell.GetModifierId();
  if (modifier == nullptr)
  {
    return false;
  }
  for (const CKelmoraID& unitId : StackUnits(FindTargetStack()))
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
    if (unit == nullptr || !unit->CanAddModifier(*modifier))
    {
      continue;
    }
    // The effect records the spell it came from, which names the modifier
    // to take off when it ends; the unit changes only when it can be
    // recorded.
    const CKelmoraID& spell = *m_spell.GetId();
    if (!ApplyAddSpellEffect(unitId, spell, m_caster, EndTurn(), map, 0) ||
        !AddUnitModifier(map, unitId, *modifier) ||
        !ApplyAddSpellEffect(unitId, spell, m_caster, EndTurn(), map, 1))
    {
      return false;
    }
    Changed(unitId);
  }
  const CKelmoraID effects = ContainerId(map, CKelmoraScenario::SPELLS);
  if (effects.IsValid())
  {
    Changed(effects);
  }
  return true;
}
