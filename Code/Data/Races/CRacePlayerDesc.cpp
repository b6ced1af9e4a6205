/*
 * Collects a race's texts from its table rows into a list that refuses repeats, then serves them
 * by zero-based index. The constructor does all the filling through AddText, so the list stays
 * fixed afterwards.
 */
#include "Data/Races/CRacePlayerDesc.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"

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
  ReadOwnerTexts(environment, folder, kTable, raceId, registry.GetLanguage(),
                 [this](CDBTable& row, const char* text) { AddText(row, text); });
}

void CRacePlayerDesc::AddText(CDBTable& row, const char* text)
{
  // The comparison is exact, so two texts that differ only in case are both kept.
  const bool known = std::any_of(m_texts.begin(), m_texts.end(),
                                 [&](const easy_string& t) { return std::strcmp(t.c_str(), text) == 0; });
  if (known)
  {
    ThrowDbFormatted("DB: Error duplicate record. '%s'. Table '%s', Query '%s'", text, DbTableName(row),
                     DbTableQuery(row));
  }
  m_texts.push_back(easy_string(text));
}

const char* CRacePlayerDesc::Get(int n) const
{
  // With three texts, 0 to 2 give a text, while -1 and 3 give null.
  return n >= 0 && n < GetCount() ? m_texts[n].c_str() : nullptr;
}
