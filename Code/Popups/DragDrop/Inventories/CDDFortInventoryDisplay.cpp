/*
 * Feeds the folded inventory display with a fortification's items, looking the fortification up by
 * the owner id on each call, so no pointer to it is kept here.
 */
#include "Popups/DragDrop/Inventories/CDDFortInventoryDisplay.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"

CDDFortInventoryDisplay::CDDFortInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox,
                                                 const CKelmoraID* fortificationId, IKelmoraObjectMap* map)
    : CDDFoldedInvDisplay(screen, listBox, fortificationId, map)
{
  // Filled in this body because a virtual call made while the bases are being built would not
  // reach this class's GetContainer.
  RefillAll();
}

CKelInventory* CDDFortInventoryDisplay::GetContainer()
{
  CFortification* owner = FindObjectAs<CFortification>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  return owner ? owner->GetInventory() : nullptr;
}
