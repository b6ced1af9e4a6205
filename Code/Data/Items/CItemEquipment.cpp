/*
 * Handles the modifier reference of equipment in two steps: the constructor stores only the
 * identifier, and Link later looks it up in the registry. The modifier found is not kept, so
 * linking serves as a check.
 */
#include "Data/Items/CItemEquipment.h"

#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Modifiers/ModifierTable.h"

CItemEquipment::CItemEquipment(CDBTable& row, const CGlobalData& registry) : CItemExtended(row, registry)
{
  ReadIdField(m_modifierId, row, "MOD_EQUIP");
}

void CItemEquipment::Link(const CGlobalData& registry)
{
  LinkModifier(registry);
}

// Returns the modifier so that a derived class such as CItemBanner can test it further without a
// second lookup.
const TUnitModifier* CItemEquipment::LinkModifier(const CGlobalData& registry) const
{
  const TUnitModifier* modifier = FindModifier(registry, m_modifierId);
  if (!modifier)
  {
    ThrowDbFormatted("ItemEquipment: Invalid modifier '%s'. Item '%s'", IdString(m_modifierId).c_str(),
                     IdString(*GetId()).c_str());
  }
  return modifier;
}
