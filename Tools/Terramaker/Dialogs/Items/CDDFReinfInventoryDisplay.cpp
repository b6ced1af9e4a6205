/*
 * Feeds the folded item list from a fortification's inventory, looked up by the owner's id, with
 * null when no fortification is found.
 */
#include "Terramaker/Dialogs/Items/CDDFReinfInventoryDisplay.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"

namespace terramaker
{
CDDFReinfInventoryDisplay::CDDFReinfInventoryDisplay(IKelDropManager* manager, CListBoxInterf* listBox,
                                                     const CKelmoraID* ownerId, IKelmoraObjectMap* map,
                                                     IDialogHost* host)
    : CDDFStackInventoryDisplay(manager, listBox, ownerId, map, host)
{
  // The refill in the base constructor ran before this class's overrides took effect, so the list
  // is filled again here.
  RefillAll();
}

CKelInventory* CDDFReinfInventoryDisplay::GetContainer()
{
  const CFortification* fort = FindObjectAs<CFortification>(GetObjectMap(), CDDFoldedInv::GetOwnerId());
  return fort ? fort->GetInventory() : nullptr;
}
}
