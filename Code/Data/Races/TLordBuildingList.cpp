#include "Data/TLordBuildingList.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/OwnerRows.h"
#include "Data/TGlobalTable.h"

namespace
{
const char kTable[] = "GBuiList.dbf";
}

TLordBuildingList::TLordBuildingList(const CKelmoraID& lordId, const char* folder,
                                     IDBenvironment* environment)
    : m_lordId(lordId)
{
  CDBTable rows = OpenChildRows(environment, folder, kTable, "LORD_ID", lordId);
  auto readRow = [](CDBTable& row, std::set<CKelmoraID>& buildings, int)
  {
    CKelmoraID id;
    ReadIdField(id, row, "BUILD_ID");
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
      registry.GetBuildings(), kTable);
}
