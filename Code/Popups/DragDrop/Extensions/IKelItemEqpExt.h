#pragma once

#include "Popups/DragDrop/Extensions/IKelItemExt.h"

// An item dragged out of a leader's equipment slot.
class IKelItemEqpExt : public IKelItemExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::ItemEquipment;
  virtual int GetSlotNumber() = 0;
  virtual void SetItem(const CKelmoraID* itemId) = 0;
  // Forgets the picture, keeps the item.
  virtual void HideItem() = 0;
};
