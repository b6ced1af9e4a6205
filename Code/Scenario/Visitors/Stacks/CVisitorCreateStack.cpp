#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackCells.h"
#include "Scenario/Visitors/Stacks/StackCreation.h"

CVisitorCreateStack::CVisitorCreateStack(const CKelmoraID& leaderTypeId, const MapPosition& position,
                                         const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_leaderType(FindStackLeaderType(leaderTypeId)), m_position(position),
      m_creationTurn(creationTurn)
{
}

bool CVisitorCreateStack::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode == kCheck)
  {
    return CanNewStackEnter(GetObjectMap(), m_position) &&
           CanCreateStack(GetObjectMap(), m_leaderType, m_creationTurn, nullptr, m_position);
  }
  m_plan = plan;
  return true;
}

bool CVisitorCreateStack::VisitStackList(int mode, CKelStackList* stacks)
{
  if (mode != kCheck)
  {
    m_stacks = stacks;
  }
  return true;
}

bool CVisitorCreateStack::VisitUnitList(int mode, CKelUnitList* units)
{
  if (mode == kCheck)
  {
    return true;
  }
  return m_plan != nullptr && m_stacks != nullptr && units != nullptr &&
         CreateStack(GetObjectMap(), units, m_stacks, m_plan, m_leaderType, m_creationTurn, nullptr,
                     m_position) != nullptr;
}

bool ApplyCreateStack(const CKelmoraID& leaderTypeId, const MapPosition& position,
                      const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateStack visitor(leaderTypeId, position, creationTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
