/*
 * Sets the flag that tells the computer players to ignore a stack. The one visit serves both
 * passes: the check asks only that the stack is found, and the change writes the flag.
 */
#include "Terramaker/Visitors/Players/CVisitorAiIgnoreStack.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

namespace terramaker
{
CVisitorAiIgnoreStack::CVisitorAiIgnoreStack(const CKelmoraID& stackId, bool ignore,
                                             IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_stack(stackId), m_ignore(ignore)
{
}

bool CVisitorAiIgnoreStack::VisitStackList(int mode, CKelStackList* stacks)
{
  // The stack is looked up anew on each pass, so no pointer is kept in between.
  CKelStack* stack = FindListedStack(m_stack, stacks, GetObjectMap());
  if (IsCheck(mode))
  {
    return stack != nullptr;
  }
  // A mode that is neither check nor change fails without touching the stack.
  if (!IsChange(mode) || stack == nullptr)
  {
    return false;
  }
  stack->SetAiIgnore(m_ignore);
  return true;
}

bool ApplyAiIgnoreStack(const CKelmoraID& stackId, bool ignore, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAiIgnoreStack visitor(stackId, ignore, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
