#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// An item dragged out of an inventory or an equipment slot.
class IKelItemExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Item;
  // The dragged item, or null.
  virtual const CKelmoraID* GetItem() = 0;
  // The stack, bag or fortification whose inventory holds it.
  virtual const CKelmoraID* GetOwnerId() = 0;
};
