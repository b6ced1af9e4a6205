#pragma once

#include "Data/CItemBase.h"

// An item type with one extension interface (key Key): it answers that
// interface and nothing else.
template <class Ext, ItemInterface Key> class CItemExtended : public Ext, public CItemBase
{
public:
  CItemExtended(CDBTable& row, const CGlobalData& registry) : CItemBase(row, registry) {}

  IItemExtension* GetExtension(ItemInterface key) override
  {
    return key == Key ? static_cast<Ext*>(this) : nullptr;
  }
};
