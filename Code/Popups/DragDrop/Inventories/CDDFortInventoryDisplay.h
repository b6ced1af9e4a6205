/*
 * Declares a folded inventory display whose container is a fortification's own inventory; it adds
 * no state.
 */
#pragma once

#include "Popups/DragDrop/Inventories/CDDFoldedInvDisplay.h"

// A city's or the capital's items.
class CDDFortInventoryDisplay : public CDDFoldedInvDisplay
{
public:
  CDDFortInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox,
                          const CKelmoraID* fortificationId, IKelmoraObjectMap* map);
  CKelInventory* GetContainer() override;
};
