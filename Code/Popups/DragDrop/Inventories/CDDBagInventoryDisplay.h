#pragma once

#include "Popups/DragDrop/Inventories/CDDFoldedInvDisplay.h"

// The items of a bag lying on the map.
class CDDBagInventoryDisplay : public CDDFoldedInvDisplay
{
public:
  CDDBagInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox, const CKelmoraID* bagId,
                         IKelmoraObjectMap* map);
  CKelInventory* GetContainer() override;
};
