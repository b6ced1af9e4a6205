#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"

#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackRemoval.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorEraseStack::CVisitorEraseStack(const CKelmoraID& stackId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId)
{
}

bool CVisitorEraseStack::VisitMission(int mode, CKelMission* mission)
{
  return mode != kCheck || !IsMissionTarget(mission, m_stackId);
}

bool CVisitorEraseStack::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (mode != kCheck)
  {
    return true;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &m_stackId);
  return stack != nullptr && (stack->GetInsideId() == nullptr ||
                              FindFortification(*stack->GetInsideId(), forts, GetObjectMap()) != nullptr);
}

bool CVisitorEraseStack::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode != kCheck)
  {
    m_plan = plan;
  }
  return true;
}

bool CVisitorEraseStack::VisitStackList(int mode, CKelStackList* stacks)
{
  if (mode == kCheck)
  {
    return CanEraseStack(GetObjectMap(), m_stackId);
  }
  return m_plan != nullptr && EraseListedStack(GetObjectMap(), this, m_stackId, m_plan, stacks);
}

bool ApplyEraseStack(const CKelmoraID& stackId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseStack visitor(stackId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
