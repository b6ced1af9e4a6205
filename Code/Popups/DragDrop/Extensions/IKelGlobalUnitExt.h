#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// A unit type being hired at a mercenary camp.
class IKelGlobalUnitExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::GlobalUnit;
  virtual const CKelmoraID* GetUnitTypeId() = 0;
  // The camp.
  virtual const CKelmoraID* GetOwnerId() = 0;
};
