/*
 * Loads the leader upgrades of one lord and finds them by modifier id. The constructor takes the
 * lord's rows in table order and refuses a repeated modifier. Link then checks the ids against the
 * registry as a separate step, so the modifier table must be loaded before Link but not before
 * construction.
 */
#include "Data/Races/CLordLeaderUpg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"
#include "Data/Loading/TGlobalTable.h"

namespace
{
const char kTable[] = "GLeaUpg.dbf";
}

CLordLeaderUpg::CLordLeaderUpg(const CKelmoraID& lordId, const char* folder, IDBenvironment* environment,
                               const CGlobalData& registry)
    : m_lordId(lordId)
{
  CDBTable rows = OpenOwnerRows(environment, folder, kTable, "BELONGS_TO", lordId);
  auto readRow = [&](CDBTable& row, CLordLeaderUpg& upgrades, int)
  {
    Entry entry;
    ReadIdField(entry.modifierId, row, "MODIF_ID");
    ReadIntField(entry.minLevel, row, "MIN_LEVEL", 1, 10);
    ReadIntField(entry.priority, row, "PRIORITY", 0, 99);
    ReadTextField(entry.name, row, "NAME_TXT", registry.GetTextTable());
    ReadTextField(entry.description, row, "DESC_TXT", registry.GetTextTable());
    // Only the rows read so far are searched, so the second row of a pair is the one reported.
    if (upgrades.Find(entry.modifierId) != upgrades.End())
    {
      ThrowDbDuplicateRecord(row, entry.modifierId);
    }
    upgrades.m_entries.push_back(entry);
  };
  ForEachRow(rows, readRow, *this, 0);
}

// Changes nothing in the list; it passes the lord and table name along with the ids to be checked.
void CLordLeaderUpg::Link(const CGlobalData& registry) const
{
  LinkOwnedIds(
      m_lordId, m_entries, [](const Entry& entry) -> const CKelmoraID& { return entry.modifierId; },
      registry.GetModifiers(), kTable);
}

CLordLeaderUpg::const_iterator CLordLeaderUpg::Find(const CKelmoraID& modifierId) const
{
  // A plain search in table order; as no modifier occurs twice, the first match is the only one.
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
  {
    if (it->modifierId == modifierId)
    {
      return it;
    }
  }
  return m_entries.end();
}
