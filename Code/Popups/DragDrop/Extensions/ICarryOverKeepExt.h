#pragma once

#include "Popups/DragDrop/Extensions/ICarryOverItemExt.h"

// A slot that keeps an item for the next scenario of a campaign.
class ICarryOverKeepExt : public ICarryOverItemExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::CarryOverKeep;
  // The slot's number.
  virtual int GetKeepValue() = 0;
};
