#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// An item on its way into the next scenario of a campaign: dragged out of
// the list of the player's items or out of a slot that keeps it.
class ICarryOverItemExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::CarryOverItem;
  // The item, or null.
  virtual const CKelmoraID* GetItem() = 0;
};
