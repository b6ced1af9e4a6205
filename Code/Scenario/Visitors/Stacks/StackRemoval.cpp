#include "Scenario/Visitors/Stacks/StackRemoval.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Visitors/VisitorLookups.h"

CFortification* FindRecordingFortification(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  CFortification* city = FindObjectAs<CFortification>(map, stack.GetInsideId());
  return city != nullptr && CKelmoraID::Equal(city->GetStackId(), stack.GetId()) ? city : nullptr;
}

bool CanEraseStack(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindListedStack(stackId, GetStackList(map), map);
  if (stack == nullptr || !IsInPlan(GetKelmoraPlan(map), *stack, stackId) ||
      (stack->GetInsideId() != nullptr && FindRecordingFortification(map, *stack) == nullptr))
  {
    return false;
  }
  // Clearing empties the equipment slots before the items go, so an
  // equipped item goes too.
  return AreAllUnitsListed(map, *stack->GetGroup()) && AreAllItemsListed(map, *stack->GetInventory());
}

bool EraseListedStack(IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& stackId,
                      CKelmoraPlan* plan, CKelStackList* stacks)
{
  CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || !plan->RemoveElement(stack))
  {
    return false;
  }
  if (stack->GetInsideId() != nullptr)
  {
    CFortification* city = FindObjectAs<CFortification>(map, stack->GetInsideId());
    if (city == nullptr || !city->LeaveStack(visitor))
    {
      return false;
    }
  }
  return stack->Clear(map) && stacks->Remove(map, visitor, stackId) && map->EraseObject(stackId);
}
