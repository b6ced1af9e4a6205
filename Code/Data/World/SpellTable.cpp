// The spell table: every strategic spell of "GSpells.dbf".

#include "Data/Loading/RecordTableLoader.h"
#include "Data/World/TStrategicSpell.h"

OwnerPtr<TGlobalTable> TGlobalTable::LoadSpells(const char* folder, IDBenvironment* environment,
                                                const CGlobalData& registry)
{
  // The constructor called here does not look up the spell's modifier or unit;
  // TStrategicSpell::Link checks those against the registry.
  return LoadRecordTable(folder, environment, "GSpells.dbf",
                         [&](CDBTable& row) { return new TStrategicSpell(row, registry); });
}
