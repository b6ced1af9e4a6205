/*
 * Loads a boost potion's modifier identifier from its row and validates it when Link runs. Reading
 * and checking are separate because the lookup needs the registry's modifiers, which the
 * constructor does not touch.
 */
#include "Data/Items/CItemPotionBoost.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Modifiers/ModifierTable.h"
#include "Data/Modifiers/TUnitModifier.h"

CItemPotionBoost::CItemPotionBoost(CDBTable& row, const CGlobalData& registry) : CItemExtended(row, registry)
{
  ReadIdField(m_modifierId, row, "MOD_POTION");
}

void CItemPotionBoost::Link(const CGlobalData& registry)
{
  const TUnitModifier* modifier = FindModifier(registry, m_modifierId);
  // Existence is tested first because the category test below calls through the pointer.
  if (!modifier)
  {
    ThrowDbFormatted("ItemPotionBoost: Missing modifier '%s'. Item '%s'", IdString(m_modifierId).c_str(),
                     IdString(*GetId()).c_str());
  }
  // Equipment in general accepts modifiers of other kinds; a potion, like a banner, is rejected
  // unless soldiers can receive its modifier.
  if (!modifier->CanApplyToCategory(&LUnitCategory::L_SOLDIER))
  {
    ThrowDbFormatted("ItemPotionBoost: Invalid type of modifier '%s'. Item '%s'",
                     IdString(m_modifierId).c_str(), IdString(*GetId()).c_str());
  }
}
