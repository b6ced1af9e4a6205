#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

// The armed revival: its presence is the whole message.
class IKelReviveExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Revive;
};
