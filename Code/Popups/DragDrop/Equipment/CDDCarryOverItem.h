#pragma once

#include "Popups/DragDrop/Equipment/CDDCarryOverSlot.h"
#include "Popups/DragDrop/Extensions/ICarryOverKeepExt.h"

// A slot of the carry-over screen that keeps one of the player's items. It
// takes an item only while empty.
class CDDCarryOverItem : public CDDCarryOverSlot, public ICarryOverKeepExt
{
public:
  using CDDCarryOverSlot::CDDCarryOverSlot;

  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  DropState GetDropState(IKelDropSource* source, const POINT& point) override;

  // ICarryOverKeepExt
  const CKelmoraID* GetItem() override { return CDDCarryOverSlot::GetItem(); }
  int GetKeepValue() override { return GetSlotNumber(); }

protected:
  const CKelmoraID* CarriedId(IKelDropSource* source) override;
  ITransImage* MakePicture(const CKelmoraID& itemId) override;
};
