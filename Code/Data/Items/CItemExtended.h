#pragma once

#include "Data/Items/CItemBase.h"
#include "Data/Loading/Extensions.h"

// An item type with one extension interface: it answers that interface and
// nothing else.
template <class Ext> class CItemExtended : public Ext, public CItemBase
{
public:
  CItemExtended(CDBTable& row, const CGlobalData& registry) : CItemBase(row, registry) {}

  IItemExtension* GetExtension(ItemInterface key) override { return AnswerExtension<Ext>(this, key); }
};
