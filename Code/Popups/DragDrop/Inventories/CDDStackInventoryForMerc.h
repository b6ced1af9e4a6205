#pragma once

#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"

// A stack's items on the merchant screen: an item sold stays counted until
// the server's refresh takes it away.
class CDDStackInventoryForMerc : public CDDStackInventoryDisplay
{
public:
  using CDDStackInventoryDisplay::CDDStackInventoryDisplay;
  void EndDrag(std::int32_t value) override;
};
