#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// The armed training of a training camp.
class IKelTrainingExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Training;
  virtual const CKelmoraID* GetSiteId() = 0;
};
