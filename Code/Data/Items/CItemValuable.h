#pragma once

#include "Data/CItemBase.h"

// A treasure that is only worth its price.
class CItemValuable : public CItemBase
{
public:
  using CItemBase::CItemBase;

  const LItemCategory* GetCategory() const override;
};
