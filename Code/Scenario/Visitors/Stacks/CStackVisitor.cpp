#include "Scenario/Visitors/Stacks/CStackVisitor.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/VisitorLookups.h"

CStackVisitor::CStackVisitor(const CKelmoraID& stackId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId)
{
}

bool CStackVisitor::VisitStackList(int mode, CKelStackList* stacks)
{
  CKelStack* stack = FindListedStack(m_stackId, stacks, GetObjectMap());
  if (stack == nullptr)
  {
    return false;
  }
  return mode == kCheck ? Check(*stack) : Change(stack);
}

bool CStackVisitor::Check(const CKelStack& /*stack*/) const
{
  return true;
}
