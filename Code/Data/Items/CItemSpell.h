#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Items/CItemExtended.h"
#include "Data/Items/IItemExSpell.h"

// An item that casts the spell SPELL_ID.
class CItemSpell : public CItemExtended<IItemExSpell>
{
public:
  CItemSpell(CDBTable& row, const CGlobalData& registry);

  const CKelmoraID* GetSpellId() const override { return &m_spellId; }
  // The spell must be one of the spell table.
  void Link(const CGlobalData& registry) override;

private:
  CKelmoraID m_spellId;
};
