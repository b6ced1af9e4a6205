#pragma once

#include "Base/CDBTable.h"
#include "Base/OwnerPtr.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/IKelObject.h"
#include "Data/TGlobalTable.h"

class IDBenvironment;

// The loader of a record table: every row of the file makes one record (through
// makeRecord(row)) that is added under its identifier; a repeated identifier
// throws the duplicate-record text. The table is sealed at the end.
template <class MakeRecord>
OwnerPtr<TGlobalTable> LoadRecordTable(const char* folder, IDBenvironment* environment, const char* fileName,
                                       MakeRecord makeRecord)
{
  OwnerPtr<TGlobalTable> table(new TGlobalTable);
  CDBTable rows = OpenDbTable(environment, folder, fileName, "");
  auto addRow = [&makeRecord](CDBTable& row, TGlobalTable& records, int)
  {
    OwnerPtr<IKelObject> record(makeRecord(row));
    if (!records.Add(record.Get()))
    {
      ThrowDbDuplicateRecord(row, *record->GetId());
    }
    record.Release();
  };
  ForEachRow(rows, addRow, *table, 0);
  table->Seal();
  return table;
}
