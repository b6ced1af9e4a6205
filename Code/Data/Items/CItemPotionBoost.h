#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Items/CItemExtended.h"
#include "Data/Items/IItemExPotionBoost.h"

// A potion that lays the modifier MOD_POTION on a soldier.
class CItemPotionBoost : public CItemExtended<IItemExPotionBoost>
{
public:
  CItemPotionBoost(CDBTable& row, const CGlobalData& registry);

  const CKelmoraID* GetModifierId() const override { return &m_modifierId; }
  // The modifier must exist and must apply to soldiers.
  void Link(const CGlobalData& registry) override;

private:
  CKelmoraID m_modifierId;
};
