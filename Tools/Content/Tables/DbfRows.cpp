/*
 * Turns a dBASE table into one name-to-text map per record, by way of its CSV dump. ReadDbfRows
 * builds the maps and DbfField looks a value up in one.
 */
#include "Content/Tables/DbfRows.h"

#include "Content/Tables/CsvReader.h"
#include "Content/Tables/DbfTools.h"

bool ReadDbfRows(const std::string& path, std::vector<DbfRow>& rows, std::string& error)
{
  std::string csv;
  std::vector<CsvRecord> records;
  if (!DumpDbfAsCsv(path, csv, error) || !ParseCsv(csv, records, error))
    return false;
  if (records.empty())
  {
    error = path + ": no header";
    return false;
  }
  std::vector<std::string> names;
  // The dump's header reads like "PRICE:N:8:2"; the part before the first colon becomes the key.
  for (const std::string& header : records[0].fields)
    names.push_back(header.substr(0, header.find(':')));
  for (std::size_t r = 1; r < records.size(); ++r)
  {
    DbfRow row;
    // Stops at the shorter of header and record, so a missing field has no entry.
    for (std::size_t f = 0; f < names.size() && f < records[r].fields.size(); ++f)
      row[names[f]] = records[r].fields[f];
    rows.push_back(std::move(row));
  }
  return true;
}

std::string DbfField(const DbfRow& row, const std::string& name)
{
  const auto it = row.find(name);
  return it != row.end() ? it->second : std::string();
}
