#pragma once

#include "Popups/DragDrop/Inventories/CDDFoldedInvDisplay.h"

// The items a stack carries, without those its leader has equipped.
class CDDStackInventoryDisplay : public CDDFoldedInvDisplay
{
public:
  CDDStackInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox, const CKelmoraID* stackId,
                           IKelmoraObjectMap* map);
  CKelInventory* GetContainer() override;
  bool Accepts(const CKelmoraID& id) override;
};
