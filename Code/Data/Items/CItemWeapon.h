#pragma once

#include "Data/Items/CItemEquipment.h"

// A weapon wielded by a leader.
class CItemWeapon : public CItemEquipment
{
public:
  using CItemEquipment::CItemEquipment;

  const LItemCategory* GetCategory() const override;
};
