#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Data/Loading/CGlobalData.h"
#include "TestPaths.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zvtest
{
// One content table as rows of fields; row 0 is the header.
using CsvRows = std::vector<std::vector<std::string>>;

// The process's database environment, for tests that read the built tables
// where they are.
IDBenvironment* SharedEnvironment();
// The built game data folder of the installation tree.
std::string BuiltFolder();
// The built campaign tables' folder, the one the settings name.
std::string BuiltCampaignFolder();

// Runs load steps of a registry until one answers other than 1 or `steps`
// have run; answers the last result.
GlobalLoadResult LoadSteps(CGlobalData& registry, const std::string& folder, IDBenvironment* environment,
                           int steps = CGlobalData::kStepCount, int32_t language = 0);
// Builds <folder>/<table>.dbf from CSV text with dbfbuild.
void WriteTable(const std::string& folder, const std::string& table, const std::string& csv);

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
  void Rebuild(const std::string& table, const std::string& csv) const;
  // Lets edit change the rows of the table's source and rebuilds the table.
  void Rewrite(const std::string& table, const std::function<void(CsvRows&)>& edit) const;
  void Remove(const std::string& file);

  // Runs all load steps until one answers other than 1.
  GlobalLoadResult LoadAll(CGlobalData& registry, int language = 0);

private:
  TempDir m_dir;
  SmartPtr<IDBenvironment> m_environment;
};

// CSV text as rows and back. A plain split at every comma: a quoted comma
// splits too, and joins back unchanged.
CsvRows CsvToRows(const std::string& csv);
std::string RowsToCsv(const CsvRows& rows);

// Editing by row key (the first field) and header name (before its ':').
std::size_t Column(const CsvRows& rows, const std::string& name);
std::vector<std::string>& RowOf(CsvRows& rows, const std::string& key);
void SetField(CsvRows& rows, const std::string& key, const std::string& field, const std::string& value);

// The same edits on CSV text: a field set, the line of a key replaced (an
// empty line removes it), a line appended.
std::string SetCsvField(const std::string& csv, const std::string& key, const std::string& field,
                        const std::string& value);
std::string ReplaceCsvLine(const std::string& csv, const std::string& key, const std::string& line);
std::string AppendCsvLine(const std::string& csv, const std::string& line);
}
