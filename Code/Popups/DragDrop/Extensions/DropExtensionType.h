#pragma once

#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropSourceExt.h"

#include <cstdint>

// The identity of each extension interface a drop source may answer; a
// source compares the asked identity with those of the interfaces it has.
enum class DropExtensionType : std::int32_t
{
  Unit = 1,
  Item,
  ItemEquipment,
  Spell,
  GlobalItem,
  GlobalUnit,
  Training,
  Dismiss,
  Heal,
  Revive,
  Enroll,
  CarryOverItem,
  CarryOverKeep,
  CarryOverUnit,
  CarryOverKeepUnit,
};

// The extension of that interface the source answers; null for a null
// source or one without it. Each interface names its identity as kType.
template <class Ext> Ext* QueryDropExtension(IKelDropSource* source)
{
  if (source == nullptr)
    return nullptr;
  return static_cast<Ext*>(source->GetExtension(static_cast<std::int32_t>(Ext::kType)));
}

// Whether the asked identity is that of the interface.
template <class Ext> bool IsDropExtension(std::int32_t type)
{
  return type == static_cast<std::int32_t>(Ext::kType);
}
