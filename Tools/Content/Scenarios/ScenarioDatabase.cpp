/*
 * Creates empty dBASE tables from text schema files. All schemas are read into memory before the
 * folder is touched; then each table is compared with any file already there and is kept, refused
 * or written anew. Errors travel as text through the reference parameter, and the false that goes
 * with them comes from a comma expression.
 */
#include "Content/Scenarios/ScenarioDatabase.h"

#include "Content/Tables/ContentFields.h"
#include "Content/Tables/ContentFiles.h"
#include "Platform/Dbase/CDbfCursor.h"
#include "Platform/Dbase/CDbfFile.h"
#include "Platform/Dbase/DbfError.h"

#include <filesystem>
#include <memory>
#include <sstream>

namespace
{
constexpr const char* kScenarioField = "NO_SCEN:C:10";

// Order counts: the same fields in another sequence make a different table.
bool SameFields(const std::vector<DbfField>& a, const std::vector<DbfField>& b)
{
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!DbfSameName(a[i].name, b[i].name) || a[i].type != b[i].type || a[i].length != b[i].length ||
        a[i].decimals != b[i].decimals)
      return false;
  return true;
}

struct Table
{
  std::filesystem::path path;
  std::vector<DbfField> fields;
};

// Whether the table must be written: false when it exists with these fields.
bool NeedsWriting(const Table& table, bool replace, std::string& error)
{
  if (!std::filesystem::exists(table.path))
    return true;
  const std::unique_ptr<CDbfCursor> cursor = CDbfCursor::Open(table.path.string());
  // A file that cannot be opened as a table is treated like one with other fields, so it is
  // overwritten only when replace is set.
  if (cursor && SameFields(cursor->Fields(), table.fields))
    return false;
  // False has two meanings here: with an error text the table is refused, without one it is kept.
  // The caller must look at the text.
  if (!replace)
    return error = table.path.string() + ": the table exists with other fields", false;
  return true;
}
}

bool ReadTableSchema(const std::string& path, std::vector<DbfField>& fields, std::string& error)
{
  std::string text;
  if (!ReadWholeFile(path, text))
    return error = path + ": cannot read the file", false;
  std::vector<std::string> specs{kScenarioField};
  std::istringstream lines(text);
  std::string line;
  std::vector<DbfField> one;
  std::string reason;
  // Counts skipped lines too, so the number matches what an editor shows.
  for (int number = 1; std::getline(lines, line); ++number)
  {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (line.empty() || line[0] == '#')
      continue;
    // Each line is parsed alone first so that an error can name it; the full list is parsed again
    // below to produce the fields with NO_SCEN in front.
    if (!ParseFieldSpecs({line}, one, reason))
      return error = path + ":" + std::to_string(number) + ": " + reason, false;
    specs.push_back(line);
  }
  // Only the scenario field, which was put in beforehand, is present.
  if (specs.size() == 1)
    return error = path + ": no fields", false;
  if (!ParseFieldSpecs(specs, fields, reason))
    return error = path + ": " + reason, false;
  return true;
}

bool BuildScenarioDatabase(const std::string& folder, const std::vector<std::string>& schemaFiles,
                           bool replace, std::string& error)
{
  std::vector<Table> tables;
  for (const std::string& schema : schemaFiles)
  {
    Table table;
    if (!ReadTableSchema(schema, table.fields, error))
      return false;
    // "Units.fields" becomes "Units.dbf" in the folder.
    table.path = std::filesystem::path(folder) / (std::filesystem::path(schema).stem().string() + ".dbf");
    tables.push_back(std::move(table));
  }
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed)
    return error = folder + ": " + failed.message(), false;
  for (const Table& table : tables)
  {
    std::string reason;
    if (!NeedsWriting(table, replace, reason))
    {
      if (!reason.empty())
        return error = reason, false;
      continue;
    }
    // The empty record text makes a table without rows.
    DbfHeader header;
    header.fields = table.fields;
    DbfLayOut(header);
    DbfStampToday(header);
    if (!CDbfFile::Write(table.path.string(), header, ""))
      return error = table.path.string() + ": " + DbfLastErrorText(), false;
  }
  return true;
}
