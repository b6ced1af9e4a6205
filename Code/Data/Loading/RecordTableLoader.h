#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/IKelObject.h"
#include "Data/Loading/TGlobalTable.h"

class IDBenvironment;

// Fills records from every row of rows: makeRecord(row) builds one record,
// which is added under its identifier; for an identifier already present
// onDuplicate(row, record) throws. The table is sealed at the end.
template <class MakeRecord, class OnDuplicate>
void AddRecordRows(TGlobalTable& records, CDBTable& rows, MakeRecord makeRecord, OnDuplicate onDuplicate)
{
  auto addRow = [&](CDBTable& row, TGlobalTable& table, int)
  {
    OwnerPtr<IKelObject> record(makeRecord(row));
    if (!table.Add(record.Get()))
    {
      onDuplicate(row, *record);
    }
    record.Release();
  };
  ForEachRow(rows, addRow, records, 0);
  records.Seal();
}

// The loader of a record table: every row of the file makes one record; a
// repeated identifier throws the duplicate-record text.
template <class MakeRecord>
OwnerPtr<TGlobalTable> LoadRecordTable(const char* folder, IDBenvironment* environment, const char* fileName,
                                       MakeRecord makeRecord)
{
  OwnerPtr<TGlobalTable> table(new TGlobalTable);
  CDBTable rows = OpenDbTable(environment, folder, fileName, "");
  AddRecordRows(*table, rows, makeRecord,
                [](CDBTable& row, const IKelObject& record)
                { ThrowDbDuplicateRecord(row, *record.GetId()); });
  return table;
}
