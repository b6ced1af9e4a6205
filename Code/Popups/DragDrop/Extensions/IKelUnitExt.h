#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// A unit dragged out of a unit group.
class IKelUnitExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Unit;
  // The position 0..5 of the dragged unit.
  virtual int GetDragPosition() = 0;
  // The dragged unit, or null.
  virtual const CKelmoraID* GetDragUnitId() = 0;
  // The owner of the group shown.
  virtual const CKelmoraID* GetGroupId() = 0;
  // The unit shown at the position (invalid when none), which the display
  // then leaves empty.
  virtual CKelmoraID TakeUnit(int position) = 0;
  virtual void PutUnit(const CKelmoraID* unitId, int position) = 0;
};
