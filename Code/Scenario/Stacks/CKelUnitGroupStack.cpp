/*
 * Keeps a stack's units, its leader and its equipment modifiers in step as units join, leave or
 * swap. The base group does the adding, removing and replacing, while m_stack knows the leader and
 * lays or lifts the modifiers. AddUnit and RemoveUnit do not themselves ask CanAddUnitType or
 * CanRemoveUnitId, but ReplaceLeader runs its own check first. Without a stack, adding through
 * AddUnit, removing and replacing the leader all fail.
 */
#include "Scenario/Stacks/CKelUnitGroupStack.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitPlaces.h"

namespace
{
IUsUnit* FindStackUnitType(const CKelmoraID& typeId)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
}
}

CKelUnitGroupStack::CKelUnitGroupStack(CKelStack* stack) : m_stack(stack) {}

CKelUnitGroupStack::~CKelUnitGroupStack() = default;

bool CKelUnitGroupStack::AddFirstUnit(const CKelmoraID* unitId, int position, IKelmoraObjectMap* map)
{
  return unitId != nullptr && CKelUnitGroup::AddFirstUnit(unitId, position, map);
}

int CKelUnitGroupStack::GetCapacity(const IKelmoraObjectMap* map) const
{
  const IUsStackLeader* leader = m_stack != nullptr ? m_stack->FindLeaderType(map) : nullptr;
  // Without a leader the limit is the number of positions, not zero, so a group can be filled
  // before it has a leader.
  return leader != nullptr ? leader->GetLeadership() : kPositionCount;
}

bool CKelUnitGroupStack::AddUnit(CScenarioVisitor* visitor, const CKelmoraID& unitId, int position,
                                 IKelmoraObjectMap* map)
{
  if (m_stack == nullptr || !CKelUnitGroup::AddUnit(visitor, unitId, position, map))
  {
    return false;
  }
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  // A unit whose type leads stacks becomes the stack's leader; other units leave the leader id
  // alone. The modifiers follow once the unit has joined.
  if (CastToStackLeader(unit->GetUnitType()) != nullptr && !m_stack->SetLeaderId(map, &unitId))
  {
    return false;
  }
  return m_stack->AddEquipmentModifiers(map, unitId);
}

bool CKelUnitGroupStack::RemoveUnit(CScenarioVisitor* visitor, const CKelmoraID& unitId,
                                    IKelmoraObjectMap* map)
{
  // The modifiers are lifted first, while the unit is still in the group and, if it leads, still
  // the leader. The leader id is cleared next, so the stack does not name a unit that the base
  // then drops.
  if (m_stack == nullptr || !m_stack->RemoveEquipmentModifiers(map, unitId))
  {
    return false;
  }
  const CKelmoraID* leader = m_stack->GetLeaderId();
  if (leader != nullptr && *leader == unitId && !m_stack->SetLeaderId(map, nullptr))
  {
    return false;
  }
  return CKelUnitGroup::RemoveUnit(visitor, unitId, map);
}

bool CKelUnitGroupStack::CanAddUnitType(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const
{
  IUsUnit* type = FindStackUnitType(typeId);
  const CKelUnit* leader = m_stack != nullptr ? m_stack->FindLeader(map) : nullptr;
  // A dead leader bars every type, a living one only other leader types. With no leader this test
  // is skipped, which lets a leader type in.
  if (leader != nullptr && (!leader->IsAlive() || CastToStackLeader(type) != nullptr))
  {
    return false;
  }
  // The stack's equipment lays its effects on a unit that joins it.
  return type != nullptr && CastToGuardian(type) == nullptr && m_stack != nullptr &&
         m_stack->CanCarryEquipment(map, type);
}

bool CKelUnitGroupStack::CanRemoveUnitId(const IKelmoraObjectMap* map, const CKelmoraID& unitId) const
{
  const CKelUnit* leader = m_stack != nullptr ? m_stack->FindLeader(map) : nullptr;
  if (leader == nullptr)
  {
    return true;
  }
  if (!leader->IsAlive())
  {
    return false;
  }
  // With a living leader the other units may go at any time, the leader only when the count is
  // down to 1.
  return *leader->GetId() != unitId || GetUnitCount(map) <= 1;
}

bool CKelUnitGroupStack::CanReplaceLeader(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const
{
  return CanReplaceLeaderWith(map, FindStackUnitType(typeId));
}

bool CKelUnitGroupStack::CanReplaceLeaderWith(const IKelmoraObjectMap* map, IUsUnit* type) const
{
  const CKelUnit* leader = m_stack != nullptr ? m_stack->FindLeader(map) : nullptr;
  const IUsStackLeader* newLeader = CastToStackLeader(type);
  if (leader == nullptr || newLeader == nullptr)
  {
    return false;
  }
  // With 4 places used and a small leader, the others take 3; a big replacement needs 2 more, so
  // its leadership must be at least 5. A big old leader would leave 2 for the others, and a small
  // replacement would need 3.
  const int places = IsBigUnitType(type) ? 2 : 1;
  const int others = GetUsedPlaces(map) - (leader->IsSmall() ? 1 : 2);
  return GetReplacePosition(*leader->GetId(), places) != -1 && newLeader->GetLeadership() >= others + places;
}

bool CKelUnitGroupStack::ReplaceLeader(CScenarioVisitor* /*visitor*/, const CKelmoraID& newLeaderId,
                                       IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &newLeaderId);
  if (unit == nullptr || !unit->IsCreated() || !CanReplaceLeaderWith(map, unit->GetUnitType()))
  {
    return false;
  }
  // Copied, not kept as a pointer, because the stack's leader id changes below. The check above
  // has already established that there is a stack with a leader.
  const CKelmoraID oldLeaderId = *m_stack->GetLeaderId();
  return m_stack->RemoveEquipmentModifiers(map, oldLeaderId) && ReplaceUnit(oldLeaderId, newLeaderId, map) &&
         m_stack->SetLeaderId(map, &newLeaderId) && m_stack->AddEquipmentModifiers(map, newLeaderId);
}
