/*
 * Gives tests real table files to load and ways to damage them. A GameDataCopy copies the built
 * tables into its own folder; an edit then takes the CSV source of a table, changes it as text or
 * as rows, and has dbfbuild write the table anew in that folder, where LoadSteps reads it. The CSV
 * helpers work on values and touch no file. Lookups that fail record a test failure and still
 * return something usable, so the test runs on to its end.
 */
#include "GameDataFixture.h"

#include "Base/Database/OpenDbEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace zvtest
{
namespace
{
// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps empty fields, so that column positions hold. getline yields nothing after a final
// separator, hence the extra step: "a,b," gives a, b and an empty third field. Empty text gives no
// parts at all.
std::vector<std::string> Split(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator))
  {
    parts.push_back(part);
  }
  if (!text.empty() && text.back() == separator)
  {
    parts.push_back("");
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator)
{
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
  {
    text += (i > 0 ? std::string(1, separator) : "") + parts[i];
  }
  return text;
}

// The data row whose first field is key, or the end.
CsvRows::iterator FindRow(CsvRows& rows, const std::string& key)
{
  // The search starts after the header, so a key equal to a column title cannot match it. With no
  // rows at all there is nothing to skip.
  auto row = std::find_if(rows.begin() + (rows.empty() ? 0 : 1), rows.end(),
                          [&](const std::vector<std::string>& r) { return !r.empty() && r[0] == key; });
  // This records a failure but does not stop the caller, which must still compare the result with
  // end().
  EXPECT_NE(row, rows.end()) << "no row " << key;
  return row;
}
}

IDBenvironment* SharedEnvironment()
{
  // Opened at the first call and kept until the process ends; callers get a plain pointer and must
  // not release it.
  static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  return environment.Get();
}

std::string BuiltFolder()
{
  return (RootDir() / "Globals").string();
}

GlobalLoadResult LoadSteps(CGlobalData& registry, const std::string& folder, IDBenvironment* environment,
                           int steps, int32_t language)
{
  GlobalLoadResult result;
  for (int step = 0; step < steps; ++step)
  {
    result = registry.Load(language, folder.c_str(), environment);
    // Only 1 asks for another call. Both 0, when loading is complete, and -1, for a failure, end
    // the loop.
    if (result.code != 1)
    {
      break;
    }
  }
  return result;
}

void WriteTable(const std::string& folder, const std::string& table, const std::string& csv)
{
  const fs::path in = fs::path(folder) / (table + ".edited.csv");
  const fs::path out = fs::path(folder) / (table + ".dbf");
  // The temporary stream closes at the end of this statement, so the text is fully on disk before
  // dbfbuild reads it.
  std::ofstream(in, std::ios::binary) << csv;
  // Removing the old table first means that a failed build cannot leave it behind to be loaded as
  // if it were the new one.
  fs::remove(out);
  const std::string command =
      ToolPath("dbfbuild").string() + " '" + out.string() + "' '" + in.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  fs::remove(in);
}

std::string BuiltCampaignFolder()
{
  return (RootDir() / "Campaign").string();
}

// The copy holds the game data and the campaign tables side by side, so that
// one folder serves both loads.
GameDataCopy::GameDataCopy() : m_environment(OpenDbEnvironment(""))
{
  // The campaign folder comes second, so its file wins where both have one of the same name.
  for (const std::string& built : {BuiltFolder(), BuiltCampaignFolder()})
  {
    for (const auto& entry : fs::directory_iterator(built))
    {
      fs::copy_file(entry.path(), m_dir.Path() / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
}

std::string GameDataCopy::Source(const std::string& table)
{
  // A single CSV file is preferred; only when neither folder has one is the table read as a folder
  // of parts.
  for (const char* folder : {"Globals", "Campaign"})
  {
    const fs::path file = SourceDir() / "Content" / folder / (table + ".csv");
    if (fs::exists(file))
    {
      return ReadFile(file);
    }
  }
  std::vector<fs::path> parts;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "Content" / "Globals" / table))
  {
    if (entry.path().extension() == ".csv")
    {
      parts.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order, and the order of the parts decides the order of the
  // rows.
  std::sort(parts.begin(), parts.end());
  // The build generates the unit building descriptions of the text table
  // and joins them after its files.
  if (table == "TGlobal")
  {
    parts.push_back(BinaryDir() / "Content" / "BuildingTexts.csv");
  }
  std::string joined;
  for (const fs::path& part : parts)
  {
    std::string text = ReadFile(part);
    if (!joined.empty())
    {
      // Drops the header row of every part after the first text, which supplies the header for
      // all.
      text = text.substr(text.find('\n') + 1);
    }
    // Without the final newline, the first row of the next part would run on from the last row of
    // this one.
    if (!text.empty() && text.back() != '\n')
    {
      text += '\n';
    }
    joined += text;
  }
  return joined;
}

void GameDataCopy::Rebuild(const std::string& table, const std::string& csv) const
{
  WriteTable(Folder(), table, csv);
}

void GameDataCopy::Rewrite(const std::string& table, const std::function<void(CsvRows&)>& edit) const
{
  // Starts from the source, not from the copy's present table, so a second rewrite of the same
  // table discards the first.
  CsvRows rows = CsvToRows(Source(table));
  edit(rows);
  Rebuild(table, RowsToCsv(rows));
}

void GameDataCopy::Remove(const std::string& file)
{
  // Takes the full file name with its extension. Removing a file that is not there is no error.
  fs::remove(m_dir.Path() / file);
}

GlobalLoadResult GameDataCopy::LoadAll(CGlobalData& registry, int language)
{
  return LoadSteps(registry, Folder(), m_environment.Get(), CGlobalData::kStepCount, language);
}

CsvRows CsvToRows(const std::string& csv)
{
  std::vector<std::string> lines = Split(csv, '\n');
  // The newline at the end of the text leaves one empty line, which would otherwise become a row
  // without fields.
  if (!lines.empty() && lines.back().empty())
  {
    lines.pop_back();
  }
  CsvRows rows;
  for (const std::string& line : lines)
  {
    rows.push_back(Split(line, ','));
  }
  return rows;
}

std::string RowsToCsv(const CsvRows& rows)
{
  std::string csv;
  for (const std::vector<std::string>& row : rows)
  {
    // Every row ends in a newline, so text that lacked the last one gains it on the way through
    // rows.
    csv += Join(row, ',') + '\n';
  }
  return csv;
}

std::size_t Column(const CsvRows& rows, const std::string& name)
{
  for (std::size_t i = 0; i < rows.at(0).size(); ++i)
  {
    // A header may carry more after a colon; without a colon, find gives npos and the whole title
    // is compared.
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
  const auto row = FindRow(rows, key);
  // The header row stands in for a missing key, so that the reference is valid; FindRow has
  // already recorded the failure.
  return row != rows.end() ? *row : rows.at(0);
}

void SetField(CsvRows& rows, const std::string& key, const std::string& field, const std::string& value)
{
  std::vector<std::string>& row = RowOf(rows, key);
  // In a quoted row a comma inside the quotes splits too, which shifts the later columns, so the
  // field found by its header would be the wrong one.
  EXPECT_EQ(Join(row, ',').find('"'), std::string::npos) << "quoted row " << key;
  row.at(Column(rows, field)) = value;
}

std::string SetCsvField(const std::string& csv, const std::string& key, const std::string& field,
                        const std::string& value)
{
  CsvRows rows = CsvToRows(csv);
  SetField(rows, key, field, value);
  return RowsToCsv(rows);
}

std::string ReplaceCsvLine(const std::string& csv, const std::string& key, const std::string& line)
{
  CsvRows rows = CsvToRows(csv);
  const auto row = FindRow(rows, key);
  // The new line replaces the whole row including its key. An unknown key leaves the rows as they
  // were.
  if (row != rows.end() && line.empty())
  {
    rows.erase(row);
  }
  else if (row != rows.end())
  {
    *row = Split(line, ',');
  }
  return RowsToCsv(rows);
}

std::string AppendCsvLine(const std::string& csv, const std::string& line)
{
  return csv + (csv.empty() || csv.back() == '\n' ? "" : "\n") + line + "\n";
}
}
