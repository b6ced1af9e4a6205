/*
 * Reads the spell id at construction and leaves its check to Link.
 */
#include "Data/Items/CItemSpell.h"

#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"

CItemSpell::CItemSpell(CDBTable& row, const CGlobalData& registry) : CItemExtended(row, registry)
{
  ReadIdField(m_spellId, row, "SPELL_ID");
}

void CItemSpell::Link(const CGlobalData& registry)
{
  // Items load one step before spells, so the constructor cannot look the id up. A missing spell
  // table fails like an unknown spell.
  const TGlobalTable* spells = registry.GetSpells();
  if (!spells || !spells->FindObject(m_spellId))
  {
    ThrowDbFormatted("ItemSpell: Invalid spell '%s'. Item '%s'", IdString(m_spellId).c_str(),
                     IdString(*GetId()).c_str());
  }
}
