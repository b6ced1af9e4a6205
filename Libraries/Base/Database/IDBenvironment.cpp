/*
 * Builds a handle from a table's address, bound to this environment object.
 */
#include "Base/Database/IDBenvironment.h"

CDBTable& IDBenvironment::MakeHandle(CDBTable& handle, IDBTable* table)
{
  if (!table)
    handle = CDBTable();
  else
    handle = CDBTable(this, reinterpret_cast<uintptr_t>(table));
  return handle;
}
