#pragma once

#include "Base/Database/CDBTable.h"

#include <cstdint>

class IDBTable;

// The database environment: opens tables by path and filter and keeps track
// of the handles that refer to them.
class IDBenvironment
{
public:
  virtual ~IDBenvironment() = default;
  // Opens the table at `path` with the filter expression `filter` and binds
  // `handle` to it; an empty handle when the table cannot be opened (then
  // GetErrorText says why). `unused` is passed as 0.
  virtual CDBTable& OpenTable(CDBTable& handle, const char* path, const char* filter, int unused) = 0;
  // The filter that selects every row: ".T.".
  virtual const char* GetTrueFilter() = 0;
  virtual const char* GetErrorText() = 0;
  virtual IDBTable* GetTable(uintptr_t table) = 0;
  virtual void RegisterHandle(CDBTable* handle, uintptr_t table) = 0;
  // Forgets the handle and makes it empty.
  virtual void UnregisterHandle(CDBTable* handle, uintptr_t table) = 0;
  // Binds `handle` to `table` in this environment (empty for a null table).
  virtual CDBTable& MakeHandle(CDBTable& handle, IDBTable* table);
};
