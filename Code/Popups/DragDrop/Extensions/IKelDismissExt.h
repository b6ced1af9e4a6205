#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

// The armed dismissal: its presence is the whole message.
class IKelDismissExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Dismiss;
};
