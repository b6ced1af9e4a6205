#pragma once

#include "Data/Items/CItemBase.h"

// A treasure that is only worth its price.
class CItemValuable : public CItemBase
{
public:
  using CItemBase::CItemBase;

  const LItemCategory* GetCategory() const override;
};
