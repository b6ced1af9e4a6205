#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

// The armed healing: its presence is the whole message.
class IKelHealExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Heal;
};
