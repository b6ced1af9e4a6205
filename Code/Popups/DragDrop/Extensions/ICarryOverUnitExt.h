#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// A leader on its way into the next scenario of a campaign: dragged out of
// the list of the player's leaders or out of the slot that keeps it.
class ICarryOverUnitExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::CarryOverUnit;
  // The leader, or null.
  virtual const CKelmoraID* GetUnitId() = 0;
};
