/*
 * Reads one lord's spell research list, each spell with its cost, and later checks those spells
 * against the registry. The constructor fills m_entries in row order and uses Find to notice a
 * repeated spell. Link is a separate step because it needs the registry's spell table, which the
 * constructor does not.
 */
#include "Data/TLordSpellResearch.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/OwnerRows.h"
#include "Data/TGlobalTable.h"

namespace
{
const char kTable[] = "GSpellR.dbf";
}

TLordSpellResearch::TLordSpellResearch(const CKelmoraID& lordId, const char* folder,
                                       IDBenvironment* environment)
    : m_lordId(lordId)
{
  if (!lordId.IsValid())
  {
    ThrowDbInvalidParent(kTable, lordId);
  }
  CDBTable rows = OpenOwnerRows(environment, folder, kTable, "LORD_ID", lordId);
  auto readRow = [](CDBTable& row, TLordSpellResearch& research, int)
  {
    Entry entry;
    ReadIdField(entry.spellId, row, "SPELL_ID");
    // Tested before the cost is read, so a repeated spell is reported as a duplicate whatever its
    // cost field holds.
    if (research.Find(entry.spellId) != nullptr)
    {
      ThrowDbDuplicateRecord(row, entry.spellId);
    }
    ReadCurrencyField(entry.cost, row, "RESEARCH");
    research.m_entries.push_back(entry);
  };
  ForEachRow(rows, readRow, *this, 0);
}

void TLordSpellResearch::Link(const CGlobalData& registry) const
{
  const TGlobalTable* spells = registry.GetSpells();
  for (const Entry& entry : m_entries)
  {
    // Without a spell table the first entry throws, while an empty list still passes.
    if (spells == nullptr || spells->FindObject(entry.spellId) == nullptr)
    {
      ThrowLinkError(m_lordId, entry.spellId, kTable);
    }
  }
}

const TLordSpellResearch::Entry* TLordSpellResearch::Find(const CKelmoraID& spellId) const
{
  for (const Entry& entry : m_entries)
  {
    if (entry.spellId == spellId)
    {
      return &entry;
    }
  }
  return nullptr;
}
