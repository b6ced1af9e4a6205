#pragma once

#include "Data/Items/CItemEquipment.h"

// Armour worn by a leader.
class CItemArmor : public CItemEquipment
{
public:
  using CItemEquipment::CItemEquipment;

  const LItemCategory* GetCategory() const override;
};
