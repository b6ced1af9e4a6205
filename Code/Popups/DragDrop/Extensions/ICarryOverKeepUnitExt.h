#pragma once

#include "Popups/DragDrop/Extensions/ICarryOverUnitExt.h"

// The slot that keeps a leader for the next scenario of a campaign.
class ICarryOverKeepUnitExt : public ICarryOverUnitExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::CarryOverKeepUnit;
  // The slot's number.
  virtual int GetKeepValue() = 0;
};
