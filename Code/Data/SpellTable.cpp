/*
 * Fills a table with strategic spells by giving LoadRecordTable a factory that builds one
 * TStrategicSpell from a row and the registry.
 */
#include "Data/SpellTable.h"

#include "Data/RecordTableLoader.h"
#include "Data/TStrategicSpell.h"

OwnerPtr<TGlobalTable> LoadSpells(const char* folder, IDBenvironment* environment,
                                  const CGlobalData& registry)
{
  return LoadRecordTable(folder, environment, "GSpells.dbf",
                         [&](CDBTable& row) { return new TStrategicSpell(row, registry); });
}
