/*
 * Loads what a city gives and costs at sizes 1 to 5, for one race or for the default set. The
 * constructor queries the rows, ReadSize files each under its size, and the constructor then
 * demands a complete set. The getters go through Find and answer with a neutral value for a size
 * out of range. Link checks the protections against the modifier table.
 */
#include "Data/World/VillageInfo.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"

namespace
{
const char kVillageInfoTable[] = "GCityInf.dbf";
const char kDefaultRace[] = "G000RR9999";
}

VillageInfo::VillageInfo(const CKelmoraID* raceId, const char* folder, IDBenvironment* environment,
                         const CGlobalData&)
{
  if (raceId)
  {
    m_raceId.Reset(new CKelmoraID(*raceId));
  }
  char query[512];
  // A null race selects the default rows, while m_raceId stays null so that GetRaceId still tells
  // the two sets apart.
  BuildFieldQuery(query, "RACE_ID", raceId ? IdString(*raceId).c_str() : kDefaultRace, false);
  CDBTable table = OpenDbTable(environment, folder, kVillageInfoTable, query);
  ForEachRow(
      table, [](CDBTable& row, VillageInfo& info, int) { info.ReadSize(row); }, *this, 0);
  // ReadSize refuses a second row of a size, so with no gap found here there is exactly one row
  // for each.
  for (const SmartPtr<Entry>& place : m_sizes)
  {
    if (!place)
    {
      ThrowDbException(DbTableName(table));
    }
  }
  // The largest size has nothing to grow into, so its growth cost must be zero.
  if (!m_sizes[kSizes - 1]->growth.IsZero())
  {
    ThrowDbFormatted("DB: Error invalid value '%s' in table '%s'", "cost size 5", DbTableName(table));
  }
}

void VillageInfo::ReadSize(CDBTable& table)
{
  const int32_t size = ReadValidInt(table, "SIZE", 1, kSizes);
  // Size 3 goes to index 2. A taken place means a repeated size, which is refused instead of
  // overwriting the earlier row.
  if (m_sizes[size - 1])
  {
    ThrowDbException(DbTableName(table));
  }
  SmartPtr<Entry> entry(new Entry);
  ReadIntField(entry->scout, table, "SCOUT");
  ReadPercentField(entry->regeneration, table, "REGEN_F");
  ReadIdField(entry->protection, table, "PROTECTION");
  ReadPercentField(entry->resource, table, "RES_M");
  ReadCurrencyField(entry->growth, table, "GROWTH");
  m_sizes[size - 1] = entry;
}

VillageInfo::~VillageInfo() = default;

// Sizes count from 1: 5 gives index 4, while 0 and 6 give null.
const VillageInfo::Entry* VillageInfo::Find(int size) const
{
  return size >= 1 && size <= kSizes ? m_sizes[size - 1].Get() : nullptr;
}

int32_t VillageInfo::GetScout(int size) const
{
  const Entry* entry = Find(size);
  return entry ? entry->scout : 0;
}

CPercent VillageInfo::GetRegeneration(int size) const
{
  const Entry* entry = Find(size);
  return entry ? entry->regeneration : CPercent();
}

CKelmoraID VillageInfo::GetProtection(int size) const
{
  const Entry* entry = Find(size);
  return entry ? entry->protection : CKelmoraID::Invalid();
}

CPercent VillageInfo::GetResourcePercent(int size) const
{
  const Entry* entry = Find(size);
  return entry ? entry->resource : CPercent();
}

CCurrency VillageInfo::GetGrowthCost(int size) const
{
  const Entry* entry = Find(size);
  return entry ? entry->growth : CCurrency();
}

void VillageInfo::Link(const CGlobalData& registry) const
{
  const TGlobalTable* modifiers = registry.GetModifiers();
  for (int size = 1; size <= kSizes; ++size)
  {
    CKelmoraID protection = GetProtection(size);
    if (!modifiers || !modifiers->FindObject(protection))
    {
      ThrowDbFormatted("VillageInfo: Invalid protection '%s'", IdString(protection).c_str());
    }
  }
}
