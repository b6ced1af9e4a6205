// The race table: every race of "Grace.dbf".

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/RecordTableLoader.h"
#include "Data/Races/TRaceType.h"

namespace
{
const char kTable[] = "Grace.dbf";
}

OwnerPtr<TGlobalTable> TGlobalTable::LoadRaces(const char* folder, IDBenvironment* environment,
                                               const CGlobalData& registry)
{
  // Each row builds a complete race, so the race's side tables are read while the main table is
  // still being walked.
  return LoadRecordTable(folder, environment, kTable,
                         [&](CDBTable& row) { return new TRaceType(row, folder, environment, registry); });
}

void TGlobalTable::LinkRaces(const CGlobalData& registry) const
{
  LinkAll(registry);
  // Each of these four categories must have a race. The absence of a race for another category is
  // not reported here.
  for (const LRaceCategory* category : {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                        &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD})
  {
    if (FindRaceByCategory(*category) == nullptr)
    {
      ThrowDbMissing(kTable, category->GetText());
    }
  }
}

const TRaceType* TGlobalTable::FindRaceByCategory(const LRaceCategory& category) const
{
  for (const Entry& entry : *this)
  {
    // A record of another type casts to null and is skipped. If two races share a category, the
    // first in table order wins.
    const TRaceType* race = dynamic_cast<const TRaceType*>(entry.second);
    if (race != nullptr && race->GetCategory() == category)
    {
      return race;
    }
  }
  return nullptr;
}
