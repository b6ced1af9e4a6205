#pragma once

#include "Terramaker/Names/DefaultNameTable.h"

#include <memory>
#include <string>

namespace terramaker
{
// The six tables of suggested names (cities, ruins, merchants, mercenary
// camps, mage towers, trainers), read once at start-up from the
// "ScenData" folder.
class DefaultNameTables
{
public:
  enum Kind
  {
    kCities,
    kRuins,
    kMerchants,
    kMercenaryCamps,
    kMages,
    kTrainers,
    kKindCount
  };

  // The table file of each kind ("CITYNAME.DBF" ...).
  static const char* FileName(Kind kind);

  // Reads the six tables in order, replacing the tables held. False, with
  // the reason in *error and the tables held before kept, when a table
  // cannot be opened or read.
  bool Load(const char* folder, std::string* error);

  // Null until loaded.
  const DefaultNameTable* Get(Kind kind) const { return m_tables[kind].get(); }

private:
  std::unique_ptr<DefaultNameTable> m_tables[kKindCount];
};
}
