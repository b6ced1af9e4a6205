/*
 * Looks the stack up by its id at each call, so no stack pointer is kept between calls. When the
 * stack is not found there is no container and Accepts refuses nothing.
 */
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"

CDDStackInventoryDisplay::CDDStackInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox,
                                                   const CKelmoraID* stackId, IKelmoraObjectMap* map)
    : CDDFoldedInvDisplay(screen, listBox, stackId, map)
{
  // The fill belongs here: while a base constructor runs, calls to GetContainer and Accepts do not
  // reach this class's overrides.
  RefillAll();
}

CKelInventory* CDDStackInventoryDisplay::GetContainer()
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  return stack ? stack->GetInventory() : nullptr;
}

bool CDDStackInventoryDisplay::Accepts(const CKelmoraID& id)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  return !stack || !stack->IsItemEquipped(id);
}
