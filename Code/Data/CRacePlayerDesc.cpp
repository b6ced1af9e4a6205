/*
 * Loads the player texts of one race and hands them out by index. The constructor opens that
 * race's rows, collects each text in the registry's language and throws on a repeated text or when
 * none was collected, so a finished object holds at least one.
 */
#include "Data/CRacePlayerDesc.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/OwnerRows.h"

#include <algorithm>
#include <cstring>

namespace
{
const char kTable[] = "TPlayer.dbf";
}

CRacePlayerDesc::CRacePlayerDesc(const CKelmoraID& raceId, const char* folder, IDBenvironment* environment,
                                 const CGlobalData& registry)
    : m_raceId(raceId)
{
  CDBTable rows = OpenOwnerRows(environment, folder, kTable, "RACE_ID", raceId);
  const int language = registry.GetLanguage();
  auto readRow = [language](CDBTable& row, std::vector<easy_string>& texts, int)
  {
    char text[256] = {};
    ReadLanguageText(text, row, language);
    // The comparison is exact, so two texts that differ only in letter case count as different.
    const bool known = std::any_of(texts.begin(), texts.end(),
                                   [&](const easy_string& t) { return std::strcmp(t.c_str(), text) == 0; });
    if (known)
    {
      ThrowDbFormatted("DB: Error duplicate record. '%s'. Table '%s', Query '%s'", text, DbTableName(row),
                       DbTableQuery(row));
    }
    texts.push_back(easy_string(text));
  };
  ForEachRow(rows, readRow, m_texts, 0);
  if (m_texts.empty())
  {
    ThrowDbFormatted("DB: List is empty. Table '%s'", DbTableName(rows));
  }
}

const char* CRacePlayerDesc::Get(int n) const
{
  // Indexes start at 0, and one outside the range gives null: with three texts, both -1 and 3 do.
  return n >= 0 && n < GetCount() ? m_texts[n].c_str() : nullptr;
}
