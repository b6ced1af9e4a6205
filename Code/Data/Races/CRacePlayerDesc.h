#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"

#include <vector>

class CDBTable;
class CGlobalData;
class IDBenvironment;

// The names the server gives a joining player of the race that brings none
// ("TPlayer.dbf"), in table order.
class CRacePlayerDesc
{
public:
  // Reads the texts of the race in the registry's language: at least one, no
  // text twice.
  CRacePlayerDesc(const CKelmoraID& raceId, const char* folder, IDBenvironment* environment,
                  const CGlobalData& registry);
  virtual ~CRacePlayerDesc() = default;

  const CKelmoraID& GetRaceId() const { return m_raceId; }
  int GetCount() const { return static_cast<int>(m_texts.size()); }
  // The n-th text, or null outside the list.
  const char* Get(int n) const;

private:
  // Appends the text of the row when it is not yet listed.
  void AddText(CDBTable& row, const char* text);

  CKelmoraID m_raceId;
  std::vector<easy_string> m_texts;
};
