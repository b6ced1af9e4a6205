#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// A spell dragged out of a mage tower's list.
class IKelSpellExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Spell;
  virtual const CKelmoraID* GetSpellId() = 0;
  // The mage tower.
  virtual const CKelmoraID* GetOwnerId() = 0;
};
