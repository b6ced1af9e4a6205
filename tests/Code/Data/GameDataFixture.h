#pragma once

#include "Base/IDBenvironment.h"
#include "Base/SmartPtr.h"
#include "Base/ky_string.h"
#include "TestPaths.h"

#include <filesystem>
#include <initializer_list>
#include <string>

class CGlobalData;
struct GlobalLoadResult;

namespace zvtest
{
// A private copy of the built game data tables, in which a test rewrites
// single tables from edited copies of their CSV sources, and the loads that
// run on it.
class GameDataCopy
{
public:
  GameDataCopy();

  // The folder as the loader takes it.
  std::string Folder() const { return m_dir.Path().string(); }
  // The path under which the loader opens a table: folder, backslash, file.
  std::string TablePath(const std::string& file) const { return Folder() + "\\" + file; }
  IDBenvironment* Environment() const { return m_environment.Get(); }

  // The CSV source of a table (one file, or the files of its folder joined
  // without their repeated header rows).
  static std::string Source(const std::string& table);
  // Rebuilds <table>.dbf of the copy from CSV text.
  void Rebuild(const std::string& table, const std::string& csv);
  void Remove(const std::string& file);

  // Runs load steps until one answers other than 1.
  GlobalLoadResult LoadAll(CGlobalData& registry, int language = 0);

private:
  TempDir m_dir;
  SmartPtr<IDBenvironment> m_environment;
};

// CSV editing by row key (the first field): the field named `field` of the
// header set to `value`. Only for rows without quoted fields.
std::string SetCsvField(const std::string& csv, const std::string& key, const std::string& field,
                        const std::string& value);
// The whole line whose first field is `key` replaced (an empty line removes it).
std::string ReplaceCsvLine(const std::string& csv, const std::string& key, const std::string& line);
std::string AppendCsvLine(const std::string& csv, const std::string& line);
}
