#include "Data/CItemSpell.h"

#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/IdString.h"
#include "Data/TGlobalTable.h"

CItemSpell::CItemSpell(CDBTable& row, const CGlobalData& registry) : CItemExtended(row, registry)
{
  ReadIdField(m_spellId, row, "SPELL_ID");
}

void CItemSpell::Link(const CGlobalData& registry)
{
  const TGlobalTable* spells = registry.GetSpells();
  if (!spells || !spells->FindObject(m_spellId))
  {
    ThrowDbFormatted("ItemSpell: Invalid spell '%s'. Item '%s'", IdString(m_spellId).c_str(),
                     IdString(*GetId()).c_str());
  }
}
