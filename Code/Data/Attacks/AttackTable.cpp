// The attack table: every attack type of "GAttacks.dbf".

#include "Data/Attacks/CAttackImpl.h"
#include "Data/Loading/RecordTableLoader.h"

// Gives the shared loader a factory that turns a row into a CAttackImpl. It captures the registry
// by reference, so it must not be kept after the call.
OwnerPtr<TGlobalTable> TGlobalTable::LoadAttacks(const char* folder, IDBenvironment* environment,
                                                 const CGlobalData& registry)
{
  return LoadRecordTable(folder, environment, "GAttacks.dbf",
                         [&](CDBTable& row) { return new CAttackImpl(row, registry); });
}
