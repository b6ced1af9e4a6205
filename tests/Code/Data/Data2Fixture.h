#pragma once

#include "Base/SmartPtr.h"
#include "Data/CGlobalData.h"
#include "TestPaths.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class IDBenvironment;

namespace data2
{
// One content table as rows of fields; row 0 is the header.
using CsvRows = std::vector<std::vector<std::string>>;

// The process's database environment for the tests.
IDBenvironment* Environment();

// The built game data folder of the installation tree.
std::string BuiltFolder();

// Runs the load steps of a registry until it fails or all six have run;
// answers the last result.
GlobalLoadResult LoadSteps(CGlobalData& registry, const std::string& folder,
                           int steps = CGlobalData::kStepCount, int32_t language = 0);

// Builds <folder>/<table>.dbf from the rows with dbfbuild.
void WriteTable(const std::string& folder, const std::string& table, const CsvRows& rows);

// A copy of the built game data in a fresh folder. Tables of the copy are
// rebuilt with dbfbuild from the content CSV as a test edits it.
class DataCopy
{
public:
  DataCopy();
  std::string Folder() const { return m_dir.Path().string(); }
  // Reads Content/Globals/<table>.csv, lets edit change its rows and builds
  // <table>.dbf of the copy from the result.
  void Rewrite(const std::string& table, const std::function<void(CsvRows&)>& edit) const;
  // Builds <table>.dbf of the copy from the given rows.
  void Write(const std::string& table, const CsvRows& rows) const;

private:
  zvtest::TempDir m_dir;
};

// Helpers for edits: the column of a header name, and the first row whose
// first field is the key.
std::size_t Column(const CsvRows& rows, const std::string& name);
std::vector<std::string>& RowOf(CsvRows& rows, const std::string& key);
void SetField(CsvRows& rows, const std::string& key, const std::string& field, const std::string& value);
}
