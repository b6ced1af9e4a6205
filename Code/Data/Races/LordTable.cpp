// The lord table: every lord of "GLord.dbf".

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/RecordTableLoader.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"

namespace
{
const char kTable[] = "GLord.dbf";

// The cast is unchecked, so use it only on a table whose records are all TLordType, as LoadLords
// builds it.
const TLordType& AsLord(const TGlobalTable::Entry& entry)
{
  return static_cast<const TLordType&>(*entry.second);
}

bool SameRaceAndCategory(const TLordType& a, const TLordType& b)
{
  // Races are compared by identifier, so the race table is not needed here.
  return *a.GetRace() == *b.GetRace() && *a.GetCategory() == *b.GetCategory();
}

// No two lords share a race and a category; the message names the first of
// them in identifier order.
void CheckRaceAndCategory(const TGlobalTable& lords)
{
  for (auto first = lords.Begin(); first != lords.End(); ++first)
  {
    // Starting one past first keeps a lord from being compared with itself and visits each pair
    // once: three lords give 1-2, 1-3 and 2-3.
    for (auto second = first + 1; second != lords.End(); ++second)
    {
      if (SameRaceAndCategory(AsLord(*first), AsLord(*second)))
      {
        ThrowDbDuplicateRecord(kTable, first->first);
      }
    }
  }
}
}

OwnerPtr<TGlobalTable> TGlobalTable::LoadLords(const char* folder, IDBenvironment* environment,
                                               const CGlobalData& registry)
{
  OwnerPtr<TGlobalTable> lords =
      LoadRecordTable(folder, environment, kTable,
                      [&](CDBTable& row) { return new TLordType(row, folder, environment, registry); });
  // A clash shows only between two loaded records, so this check has to wait for the whole table.
  CheckRaceAndCategory(*lords);
  return lords;
}

const TLordType* TGlobalTable::FindLord(const TGlobalTable* races, const LRaceCategory& race,
                                        const LLordCategory& category) const
{
  for (const Entry& entry : *this)
  {
    const TLordType* lord = dynamic_cast<const TLordType*>(entry.second);
    if (lord == nullptr || !(*lord->GetCategory() == category))
    {
      continue;
    }
    // A lord stores only its race's identifier, so the race record must be fetched to compare
    // categories. A lord whose race is not found is passed over and the search goes on.
    const TRaceType* lordRace = FindRecord<TRaceType>(races, *lord->GetRace());
    if (lordRace != nullptr && lordRace->GetCategory() == race)
    {
      return lord;
    }
  }
  return nullptr;
}

const TLordType* TGlobalTable::FindLord(const LRaceCategory& race, const LLordCategory& category) const
{
  // Without a registry, a null race table is passed on.
  const CGlobalData* registry = CGlobalData::Get();
  return FindLord(registry != nullptr ? registry->GetRaces() : nullptr, race, category);
}
