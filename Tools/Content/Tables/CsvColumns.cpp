/*
 * Reads a CSV file and looks up the position of each requested column in its header row.
 * ReadCsvColumns does this once, and SCsvColumns::Get then maps the n-th requested name to its
 * field in a record.
 */
#include "Content/Tables/CsvColumns.h"

namespace
{
bool ReadCsvRecords(const std::string& path, std::vector<CsvRecord>& records, std::string& error)
{
  if (!ReadCsvFile(path, records, error))
  {
    return false;
  }
  if (records.empty())
  {
    error = path + ": no header row";
    return false;
  }
  return true;
}

bool FindCsvColumn(const CsvRecord& header, const std::string& name, size_t& column)
{
  for (size_t i = 0; i < header.fields.size(); ++i)
  {
    const std::string& field = header.fields[i];
    // The colon is part of the prefix, so "IMAGE_ID" finds "IMAGE_ID:C:8" but not "IMAGE_ID2:C:8".
    // The first match wins.
    if (field == name || field.rfind(name + ":", 0) == 0)
    {
      column = i;
      return true;
    }
  }
  return false;
}
}

std::string SCsvColumns::Get(size_t record, size_t column) const
{
  // Neither index is checked here; only a record shorter than the header is allowed for.
  const std::vector<std::string>& fields = records[record].fields;
  const size_t at = columns[column];
  return at < fields.size() ? fields[at] : std::string();
}

bool ReadCsvColumns(const std::string& path, const std::vector<std::string>& names, SCsvColumns& out,
                    std::string& error)
{
  out = SCsvColumns();
  if (!ReadCsvRecords(path, out.records, error))
    return false;
  for (const std::string& name : names)
  {
    size_t column = 0;
    if (!FindCsvColumn(out.records[0], name, column))
    {
      error = path + ": no column " + name;
      return false;
    }
    out.columns.push_back(column);
  }
  return true;
}
