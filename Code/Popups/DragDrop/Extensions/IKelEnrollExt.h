#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

// The probe of a hire into an empty place: its presence is the whole message.
class IKelEnrollExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::Enroll;
};
