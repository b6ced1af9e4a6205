#pragma once

#include "Data/Items/CItemEquipment.h"

// A banner: its modifier acts on the soldiers of the stack, so it must apply
// to soldiers.
class CItemBanner : public CItemEquipment
{
public:
  using CItemEquipment::CItemEquipment;

  const LItemCategory* GetCategory() const override;
  void Link(const CGlobalData& registry) override;
};
