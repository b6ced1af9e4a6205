/*
 * Gives the data tests a game data folder to load from and a way to change single tables of it. A
 * copy starts with the built tables; an edit reads a table's content CSV, lets the test change the
 * rows in memory and has dbfbuild turn them into the .dbf of the copy. The rows come from the
 * content every time, so a second Rewrite of a table drops the changes of the first.
 */
#include "Data2Fixture.h"

#include "Base/IDBenvironment.h"
#include "Base/OpenDbEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace data2
{
namespace fs = std::filesystem;

IDBenvironment* Environment()
{
  static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  return environment.Get();
}

std::string BuiltFolder()
{
  return (zvtest::RootDir() / "Globals").string();
}

GlobalLoadResult LoadSteps(CGlobalData& registry, const std::string& folder, int steps, int32_t language)
{
  GlobalLoadResult result;
  for (int step = 0; step < steps; ++step)
  {
    result = registry.Load(language, folder.c_str(), Environment());
    if (result.code < 0)
    {
      break;
    }
  }
  return result;
}

namespace
{
// The content tables of this game data hold no quoted fields, so a plain
// split is their exact reading.
CsvRows ReadCsv(const fs::path& path)
{
  std::ifstream in(path);
  CsvRows rows;
  std::string line;
  while (std::getline(in, line))
  {
    EXPECT_EQ(line.find('"'), std::string::npos) << path;
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, ','))
    {
      fields.push_back(field);
    }
    // getline answers no field after a trailing comma: "a,b," splits into a and b only. The empty
    // last field is added here, or the row would be shorter than its header.
    if (!line.empty() && line.back() == ',')
    {
      fields.emplace_back();
    }
    rows.push_back(fields);
  }
  return rows;
}
}

DataCopy::DataCopy()
{
  for (const fs::directory_entry& entry : fs::directory_iterator(BuiltFolder()))
  {
    fs::copy_file(entry.path(), m_dir.Path() / entry.path().filename());
  }
}

void DataCopy::Rewrite(const std::string& table, const std::function<void(CsvRows&)>& edit) const
{
  CsvRows rows = ReadCsv(zvtest::SourceDir() / "Content" / "Globals" / (table + ".csv"));
  edit(rows);
  Write(table, rows);
}

void DataCopy::Write(const std::string& table, const CsvRows& rows) const
{
  WriteTable(Folder(), table, rows);
}

void WriteTable(const std::string& folder, const std::string& table, const CsvRows& rows)
{
  const fs::path csv = fs::path(folder) / (table + ".csv");
  {
    // The block closes the stream, so the whole CSV is on disk before dbfbuild reads it.
    std::ofstream out(csv);
    for (const std::vector<std::string>& row : rows)
    {
      for (std::size_t i = 0; i < row.size(); ++i)
      {
        out << (i ? "," : "") << row[i];
      }
      out << '\n';
    }
  }
  const fs::path dbf = fs::path(folder) / (table + ".dbf");
  fs::remove(dbf);
  const std::string command = zvtest::ToolPath("dbfbuild").string() + " '" + dbf.string() + "' '" +
                              csv.string() + "' > /dev/null 2>&1";
  // A failed assertion leaves this function only: the calling test runs on with the failure
  // recorded, and the CSV stays in the folder.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  fs::remove(csv);
}

std::size_t Column(const CsvRows& rows, const std::string& name)
{
  for (std::size_t i = 0; i < rows.at(0).size(); ++i)
  {
    // Header cells may carry a type, as in KEY:C:10; the comparison takes the part before the
    // first colon, or the whole cell if there is none.
    if (rows[0][i].substr(0, rows[0][i].find(':')) == name)
    {
      return i;
    }
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

std::vector<std::string>& RowOf(CsvRows& rows, const std::string& key)
{
  for (std::size_t i = 1; i < rows.size(); ++i)
  {
    if (rows[i].at(0) == key)
    {
      return rows[i];
    }
  }
  ADD_FAILURE() << "no row " << key;
  return rows.at(0);
}

void SetField(CsvRows& rows, const std::string& key, const std::string& field, const std::string& value)
{
  RowOf(rows, key).at(Column(rows, field)) = value;
}
}
