#pragma once

#include "Base/CKelmoraID.h"

#include <cstddef>
#include <vector>

class CDBTable;
class CGlobalData;
class IDBenvironment;

// The names a race gives its new leaders ("TLeader.dbf"), each marked male
// or female, in table order.
class CRaceLeaderNames
{
public:
  static constexpr std::size_t kNameSize = 19;
  struct Entry
  {
    char name[kNameSize] = {};
    bool male = false;
  };

  // Reads the names of the race in the registry's language: at least one male
  // and one female name, no name twice.
  CRaceLeaderNames(const CKelmoraID& raceId, const char* folder, IDBenvironment* environment,
                   const CGlobalData& registry);
  // A list made in memory, taken as it is.
  CRaceLeaderNames(const CKelmoraID& raceId, std::vector<Entry> entries);
  virtual ~CRaceLeaderNames() = default;

  const CKelmoraID& GetRaceId() const { return m_raceId; }
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // A name of the sex asked, looked for from start to the end and then from
  // the first entry up to start, each entry once; null when the list has no
  // such name or the start lies outside the list.
  const char* FindName(int start, bool male) const;
  // The name at the index; null outside the list.
  const char* GetName(int index) const;

private:
  // Appends the name of the row: at most 18 characters, not yet listed.
  void AddName(CDBTable& row, const char* text);

  CKelmoraID m_raceId;
  std::vector<Entry> m_entries;
};
