/*
 * Feeds the folded item list from a stack's inventory and keeps out the items the stack reports as
 * equipped. The stack is looked up by the owner's id at each call.
 */
#include "Terramaker/Dialogs/Items/CDDFStackInventoryDisplay.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"

namespace terramaker
{
CDDFStackInventoryDisplay::CDDFStackInventoryDisplay(IKelDropManager* manager, CListBoxInterf* listBox,
                                                     const CKelmoraID* ownerId, IKelmoraObjectMap* map,
                                                     IDialogHost* host)
    : CDDFoldedInvDisplay(manager, listBox, ownerId, map, host)
{
  // Virtual calls reach this class's GetContainer and Accepts only from this constructor on, not
  // from the base one.
  RefillAll();
}

CKelInventory* CDDFStackInventoryDisplay::GetContainer()
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  return stack ? stack->GetInventory() : nullptr;
}

bool CDDFStackInventoryDisplay::Accepts(const CKelmoraID& id)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  // Without a stack each id passes, but GetContainer then gives no inventory either.
  return !stack || !stack->IsItemEquipped(id);
}
}
