// The landmark table: every landmark type of "GLmark.dbf".

#include "Data/Loading/RecordTableLoader.h"
#include "Data/World/TLandmark.h"

OwnerPtr<TGlobalTable> TGlobalTable::LoadLandmarks(const char* folder, IDBenvironment* environment,
                                                   const CGlobalData& registry)
{
  // A repeated identifier is refused like in every other record table.
  return LoadRecordTable(folder, environment, "GLmark.dbf",
                         [&](CDBTable& row) { return new TLandmark(row, registry); });
}
