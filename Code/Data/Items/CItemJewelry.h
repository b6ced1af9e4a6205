#pragma once

#include "Data/Items/CItemEquipment.h"

// A jewel worn by a leader; its modifier may be of any kind.
class CItemJewelry : public CItemEquipment
{
public:
  using CItemEquipment::CItemEquipment;

  const LItemCategory* GetCategory() const override;
};
