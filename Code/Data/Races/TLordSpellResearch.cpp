/*
 * Builds a lord's list of spells and costs from its child rows and answers lookups in it. Find
 * also serves the loader, which uses it to refuse a repeated spell. Link is a separate, later step
 * that checks the identifiers against the spell table.
 */
#include "Data/Races/TLordSpellResearch.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"
#include "Data/Loading/TGlobalTable.h"

namespace
{
const char kTable[] = "GSpellR.dbf";
}

TLordSpellResearch::TLordSpellResearch(const CKelmoraID& lordId, const char* folder,
                                       IDBenvironment* environment)
    : m_lordId(lordId)
{
  CDBTable rows = OpenChildRows(environment, folder, kTable, "LORD_ID", lordId);
  auto readRow = [](CDBTable& row, TLordSpellResearch& research, int)
  {
    Entry entry;
    ReadIdField(entry.spellId, row, "SPELL_ID");
    // This runs before the cost is read, so a repeated spell is reported as such even if its cost
    // is bad too.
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
  LinkOwnedIds(
      m_lordId, m_entries, [](const Entry& entry) -> const CKelmoraID& { return entry.spellId; },
      registry.GetSpells(), kTable);
}

const TLordSpellResearch::Entry* TLordSpellResearch::Find(const CKelmoraID& spellId) const
{
  for (const Entry& entry : m_entries)
  {
    if (entry.spellId == spellId)
    {
      // The pointer leads into the vector, so it must not outlive this object.
      return &entry;
    }
  }
  return nullptr;
}
