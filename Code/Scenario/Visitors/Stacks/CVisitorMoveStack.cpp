#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackCells.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorMoveStack::CVisitorMoveStack(const CKelmoraID& stackId, const MapPosition& position,
                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId), m_position(position)
{
}

bool CVisitorMoveStack::VisitPlan(int mode, CKelmoraPlan* plan)
{
  CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &m_stackId);
  if (stack == nullptr || plan == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return stack->IsCreated() && stack->GetInsideId() == nullptr && IsInPlan(plan, *stack, m_stackId) &&
           CanStackEnter(GetObjectMap(), m_stackId, m_position);
  }
  return plan->RemoveElement(stack) && stack->SetPosition(GetObjectMap(), this, m_position) &&
         plan->AddElement(stack);
}

bool ApplyMoveStack(const CKelmoraID& stackId, const MapPosition& position, IKelmoraObjectMap* objectMap,
                    int mode)
{
  CVisitorMoveStack visitor(stackId, position, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
