/*
 * Reads a lord's building rows into an ordered set and later checks the identifiers against the
 * building table. Loading does not consult that table, so Link must follow once the registry holds
 * the buildings.
 */
#include "Data/Races/TLordBuildingList.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"
#include "Data/Loading/TGlobalTable.h"

namespace
{
const char kLordBuildingListTable[] = "GBuiList.dbf";
}

TLordBuildingList::TLordBuildingList(const CKelmoraID& lordId, const char* folder,
                                     IDBenvironment* environment)
    : m_lordId(lordId)
{
  CDBTable rows = OpenChildRows(environment, folder, kLordBuildingListTable, "LORD_ID", lordId);
  auto readRow = [](CDBTable& row, std::set<CKelmoraID>& buildings, int)
  {
    CKelmoraID id;
    ReadIdField(id, row, "BUILD_ID");
    // The insert itself reports whether the identifier was new, so one call both stores it and
    // detects a repeat.
    if (!buildings.insert(id).second)
    {
      ThrowDbDuplicateRecord(row, id);
    }
  };
  ForEachRow(rows, readRow, m_buildings, 0);
}

void TLordBuildingList::Link(const CGlobalData& registry) const
{
  LinkOwnedIds(
      m_lordId, m_buildings, [](const CKelmoraID& id) -> const CKelmoraID& { return id; },
      registry.GetBuildings(), kLordBuildingListTable);
}
