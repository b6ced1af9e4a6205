#include "Scenario/Visitors/Stacks/CVisitorExitFortification.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackCells.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorExitFortification::CVisitorExitFortification(const CKelmoraID& stackId, const MapPosition& position,
                                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId), m_position(position)
{
  const CKelStack* stack = FindStack();
  if (stack != nullptr && stack->GetInsideId() != nullptr)
  {
    m_fortificationId = *stack->GetInsideId();
  }
}

bool CVisitorExitFortification::VisitFortificationList(int mode, CFortificationList* forts)
{
  CFortification* city =
      m_fortificationId ? FindFortification(*m_fortificationId, forts, GetObjectMap()) : nullptr;
  if (city == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return city->GetStackId() != nullptr && *city->GetStackId() == m_stackId;
  }
  return city->LeaveStack(this);
}

bool CVisitorExitFortification::VisitPlan(int mode, CKelmoraPlan* plan)
{
  CKelStack* stack = FindStack();
  if (stack == nullptr || plan == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return CKelmoraID::Equal(stack->GetInsideId(), m_fortificationId ? &*m_fortificationId : nullptr) &&
           m_fortificationId && IsInPlan(plan, *stack, m_stackId) &&
           CanStackEnter(GetObjectMap(), m_stackId, m_position);
  }
  return plan->RemoveElement(stack) && stack->SetPosition(GetObjectMap(), this, m_position) &&
         plan->AddElement(stack);
}

bool CVisitorExitFortification::VisitStackList(int mode, CKelStackList* stacks)
{
  CKelStack* stack = FindListedStack(m_stackId, stacks, GetObjectMap());
  if (stack == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return stack->GetInsideId() != nullptr;
  }
  return stack->ExitFortification(GetObjectMap(), this) &&
         stack->SetPosition(GetObjectMap(), this, m_position);
}

CKelStack* CVisitorExitFortification::FindStack() const
{
  CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &m_stackId);
  return stack != nullptr && stack->IsCreated() ? stack : nullptr;
}

bool ApplyExitFortification(const CKelmoraID& stackId, const MapPosition& position,
                            IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorExitFortification visitor(stackId, position, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
