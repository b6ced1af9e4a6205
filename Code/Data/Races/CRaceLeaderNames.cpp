/*
 * Keeps the leader names of one race, each marked male or female. When reading from the table,
 * AddName checks and stores one row at a time, and the constructor then makes sure that both sexes
 * occur. FindName picks a name of the wanted sex from a starting position, and GetName reads by
 * position alone.
 */
#include "Data/Races/CRaceLeaderNames.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
const char kTable[] = "TLeader.dbf";
}

CRaceLeaderNames::CRaceLeaderNames(const CKelmoraID& raceId, const char* folder, IDBenvironment* environment,
                                   const CGlobalData& registry)
    : m_raceId(raceId)
{
  CDBTable rows = ReadOwnerTexts(environment, folder, kTable, raceId, registry.GetLanguage(),
                                 [this](CDBTable& row, const char* text) { AddName(row, text); });
  const auto males = std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.male; });
  // Of 12 names, 0 or 12 males fail. An empty list fails as well, since it has no males.
  if (males == 0 || males == static_cast<long>(m_entries.size()))
  {
    ThrowDbFormatted("DB: List must contain male and female names. Table '%s'", DbTableName(rows));
  }
}

// Takes a ready list as it is; the checks on length, duplicates and sexes belong to reading the
// table.
CRaceLeaderNames::CRaceLeaderNames(const CKelmoraID& raceId, std::vector<Entry> entries)
    : m_raceId(raceId), m_entries(std::move(entries))
{
}

void CRaceLeaderNames::AddName(CDBTable& row, const char* text)
{
  // A text of exactly kNameSize characters is refused too, because the ending zero is copied with
  // it.
  if (std::strlen(text) >= kNameSize)
  {
    ThrowDbFormatted("DB: Name too long. Table '%s'. Query '%s'", DbTableName(row), DbTableQuery(row));
  }
  Entry entry;
  std::memcpy(entry.name, text, std::strlen(text) + 1);
  ReadBoolField(entry.male, row, "SEX_M");
  // The sex is not compared, so a male and a female leader cannot share a name; names differing
  // only in case count as different.
  const bool known = std::any_of(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return std::strcmp(e.name, entry.name) == 0; });
  if (known)
  {
    ThrowDbFormatted("DB: Error duplicate record. name '%s', table '%s'", entry.name, DbTableName(row));
  }
  m_entries.push_back(entry);
}

const char* CRaceLeaderNames::FindName(int start, bool male) const
{
  // In an empty list every start is out of range, which also keeps the remainder below from
  // dividing by 0.
  if (start < 0 || start >= GetCount())
  {
    return nullptr;
  }
  for (int i = 0; i < GetCount(); ++i)
  {
    // The search wraps round and visits each entry once: with 5 names and start 3 it looks at 3,
    // 4, 0, 1 and 2.
    const Entry& entry = m_entries[(start + i) % GetCount()];
    if (entry.male == male)
    {
      return entry.name;
    }
  }
  return nullptr;
}

const char* CRaceLeaderNames::GetName(int index) const
{
  return index >= 0 && index < GetCount() ? m_entries[static_cast<std::size_t>(index)].name : nullptr;
}
