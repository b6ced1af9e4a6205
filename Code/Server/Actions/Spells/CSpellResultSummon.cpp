/*
 * Creates a stack from the spell's unit on the target cell, then places its leader, hands it to
 * the caster and lifts the fog around it. The order matters, since each later step needs the stack
 * to be on the map.
 */
#include "Server/Actions/Spells/CSpellResultSummon.h"

#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Rules/Fog.h"

namespace
{
// Where a summoned leader stands in its group.
constexpr int kSummonPosition = 2;
}

bool CSpellResultSummon::Apply()
{
  CKelmoraScenarioMap* map = GetMap();
  if (m_spell.GetUnitId() == nullptr ||
      !ApplyCreateStack(*m_spell.GetUnitId(), m_cell, CurrentTurn(), map, 1))
  {
    return false;
  }
  // Creation returns just success or failure, so the new stack is looked up by its cell.
  const CKelmoraID stackId = FindTargetStack();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  const CKelmoraID leader = *stack->GetLeaderId();
  const CKelUnitGroup* group = GetUnitGroup(map, stackId);
  for (int position = 0; position < 6; ++position)
  {
    const CKelmoraID* at = group->GetUnitIdAt(position);
    // A leader found at position 0 trades places with position 2; one already at 2 stays.
    if (at != nullptr && *at == leader && position != kSummonPosition)
    {
      ApplySwapUnitPosition(position, stackId, kSummonPosition, stackId, map, 1);
      break;
    }
  }
  // The stack was created without naming an owner, and the unfogging below is given the stack
  // alone, so the owner is set first.
  ApplyChangeStackOwner(stackId, &m_caster, map, 1);
  UnfogAroundStack(map, stackId, m_cell.x, m_cell.y, nullptr);
  ChangedIds changed;
  for (int container : {CKelmoraScenario::STACKS, CKelmoraScenario::UNITS, CKelmoraScenario::PLAN})
  {
    AddContainer(map, container, &changed);
  }
  AddPlayerFog(map, m_caster, &changed);
  changed.Insert(stackId);
  changed.Insert(leader);
  for (const CKelmoraID& id : changed)
  {
    Changed(id);
  }
  return true;
}
