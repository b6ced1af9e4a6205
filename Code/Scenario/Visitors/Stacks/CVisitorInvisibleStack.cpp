#include "Scenario/Visitors/Stacks/CVisitorInvisibleStack.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorInvisibleStack::CVisitorInvisibleStack(const CKelmoraID& stackId, bool invisible,
                                               IKelmoraObjectMap* objectMap)
    : CStackVisitor(stackId, objectMap), m_invisible(invisible)
{
}

bool CVisitorInvisibleStack::Change(CKelStack* stack)
{
  return stack->SetInvisible(GetObjectMap(), this, m_invisible);
}

bool ApplyInvisibleStack(const CKelmoraID& stackId, bool invisible, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInvisibleStack visitor(stackId, invisible, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
