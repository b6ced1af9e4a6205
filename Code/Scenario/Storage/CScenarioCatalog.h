#pragma once

#include "Scenario/Storage/CScenarioCatalogEntry.h"

#include <vector>

class CSaveDescriptionBlock;
class CScenarioInfo;

// The scenarios a player can start and the games that can be loaded: the
// scenarios of the scenario database, found through their information
// objects, and the ".sg" files of a folder, read only as far as their header.
// The validator keeps or drops each entry; the result is sorted. No error is
// kept: a database whose scenario information cannot be read adds no
// entries, a file with a bad header adds none.
class CScenarioCatalog
{
public:
  // True when a orders before b.
  using Compare = bool (*)(const CScenarioCatalogEntry& a, const CScenarioCatalogEntry& b);

  // Either folder may be null or empty to skip its source; a null validator
  // accepts every entry; a null compare sorts with CompareNames.
  CScenarioCatalog(const char* databaseFolder, const char* fileFolder, ICatalogValidate* validator,
                   Compare compare);

  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // Null for an index outside 0..count-1.
  const CScenarioCatalogEntry* GetEntry(int index) const;
  bool IsBuilt() const { return m_built; }
  // The highest category index of the database's scenarios, -1 when none.
  int GetHighestScenarioIndex() const { return m_highestIndex; }

  // The path when there is one, else the name, compared without regard to case.
  static bool CompareNames(const CScenarioCatalogEntry& a, const CScenarioCatalogEntry& b);

private:
  void AddDatabase(const char* folder, ICatalogValidate* validator);
  void AddFiles(const char* folder, ICatalogValidate* validator);
  void Add(CScenarioCatalogEntry entry, ICatalogValidate* validator);

  bool m_built = false;
  std::vector<CScenarioCatalogEntry> m_entries;
  int m_highestIndex = -1;
};

// The entry of a database scenario from its information.
CScenarioCatalogEntry MakeCatalogEntry(const CKelmoraID& scenarioId, const CScenarioInfo& info);
// The entry of a file from its path, scenario identifier and description block.
CScenarioCatalogEntry MakeCatalogEntry(const char* path, const CKelmoraID& scenarioId,
                                       const CSaveDescriptionBlock& block);
