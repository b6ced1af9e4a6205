/*
 * Gives the spell results their shared groundwork: finding the stack on the target cell, listing
 * its units, reading the turn, and gathering the identifiers to report. A derived Apply fills the
 * set through Changed and may withdraw an entry with Unchanged; GetChangedObjects then copies the
 * set into the caller's without clearing what that holds.
 */
#include "Server/Actions/Spells/CSpellResult.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Logic/CKelServerLogic.h"

void CSpellResult::GetChangedObjects(ChangedIds* ids) const
{
  for (const CKelmoraID& id : m_changed)
  {
    ids->Insert(id);
  }
}

void CSpellResult::Unchanged(const CKelmoraID& id)
{
  const auto found = m_changed.Find(id);
  if (found != m_changed.End())
  {
    m_changed.Erase(found);
  }
}

CKelmoraScenarioMap* CSpellResult::GetMap() const
{
  return m_logic->GetScenarioMap();
}

CKelmoraID CSpellResult::FindTargetStack() const
{
  const CKelmoraPlan* plan = GetKelmoraPlan(GetMap());
  const CKelmoraID* stack = plan != nullptr ? plan->FindObjectAt(m_cell, CKelStack::kIdType) : nullptr;
  return stack != nullptr ? *stack : CKelmoraID();
}

std::vector<CKelmoraID> CSpellResult::StackUnits(const CKelmoraID& stack) const
{
  // The list is a copy, so callers can change units while walking it. It is empty when the stack
  // has no group.
  std::vector<CKelmoraID> units;
  const CKelUnitGroup* group = GetUnitGroup(GetMap(), stack);
  for (int i = 0; group != nullptr && i < group->GetUnitCount(GetMap()); ++i)
  {
    if (const CKelmoraID* unit = group->GetUnitId(i))
    {
      units.push_back(*unit);
    }
  }
  return units;
}

CTurnNumber CSpellResult::CurrentTurn() const
{
  const CScenarioInfo* info = GetScenarioInfo(GetMap());
  return info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
}

CTurnNumber CSpellResult::EndTurn() const
{
  // CurrentTurn returns a copy, so the scenario's own turn stays as it is: a cast on turn 5 gives
  // 6.
  CTurnNumber turn = CurrentTurn();
  turn.Set(turn.Get() + 1);
  return turn;
}
