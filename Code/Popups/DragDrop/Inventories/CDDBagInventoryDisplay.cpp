/*
 * Feeds the folded list from the inventory of a bag looked up by its id; with no such bag there is
 * no inventory.
 */
#include "Popups/DragDrop/Inventories/CDDBagInventoryDisplay.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"

CDDBagInventoryDisplay::CDDBagInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox,
                                               const CKelmoraID* bagId, IKelmoraObjectMap* map)
    : CDDFoldedInvDisplay(screen, listBox, bagId, map)
{
  // Filled here because a base constructor's virtual call would not reach this GetContainer.
  RefillAll();
}

CKelInventory* CDDBagInventoryDisplay::GetContainer()
{
  CKelBag* owner = FindObjectAs<CKelBag>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  return owner ? owner->GetInventory() : nullptr;
}
