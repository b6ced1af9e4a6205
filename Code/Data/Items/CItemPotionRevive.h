#pragma once

#include "Data/Items/CItemBase.h"

// A potion that brings a dead unit back to life.
class CItemPotionRevive : public CItemBase
{
public:
  using CItemBase::CItemBase;

  const LItemCategory* GetCategory() const override;
};
