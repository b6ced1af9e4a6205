#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Items/CItemExtended.h"
#include "Data/Items/IItemExEquipment.h"

class TUnitModifier;

// An item that lays the modifier MOD_EQUIP on its bearer while equipped.
class CItemEquipment : public CItemExtended<IItemExEquipment>
{
public:
  CItemEquipment(CDBTable& row, const CGlobalData& registry);

  const CKelmoraID* GetModifierId() const override { return &m_modifierId; }
  // The modifier must exist.
  void Link(const CGlobalData& registry) override;

protected:
  // The linked modifier type.
  const TUnitModifier* LinkModifier(const CGlobalData& registry) const;

private:
  CKelmoraID m_modifierId;
};
