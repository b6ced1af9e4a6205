/*
 * Reads a dBASE table into memory by dumping it as CSV and parsing that text again, so the values
 * are the same as in a dump. Load fills the column index and the rows; the lookups then go through
 * Get, which answers bad positions with an empty text.
 */
#include "Content/Tables/ContentTable.h"

#include "Content/Tables/CsvReader.h"
#include "Content/Tables/DbfTools.h"

#include <charconv>

namespace
{
// Get returns a reference, so its empty answer has to outlive the call.
const std::string kEmpty;

int ToInt(std::string_view text)
{
  // from_chars does not skip blanks itself. It stops at the first character that is no digit, so
  // "12.50" gives 12.
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
}

bool ContentTable::Load(const std::string& path, std::string& error)
{
  std::string csv;
  std::vector<CsvRecord> records;
  if (!DumpDbfAsCsv(path, csv, error) || !ParseCsv(csv, records, error))
    return false;
  if (records.empty())
  {
    error = path + ": no header row";
    return false;
  }
  // Cleared only after the read has succeeded, so a failed Load keeps the earlier contents.
  m_columns.clear();
  m_rows.clear();
  const std::vector<std::string>& header = records.front().fields;
  for (size_t i = 0; i < header.size(); ++i)
    m_columns[header[i].substr(0, header[i].find(':'))] = i;
  for (size_t r = 1; r < records.size(); ++r)
    m_rows.push_back(std::move(records[r].fields));
  return true;
}

const std::string& ContentTable::Get(size_t row, std::string_view field) const
{
  auto column = m_columns.find(std::string(field));
  if (column == m_columns.end() || row >= m_rows.size() || column->second >= m_rows[row].size())
    return kEmpty;
  return m_rows[row][column->second];
}

int ContentTable::GetInt(size_t row, std::string_view field) const
{
  return ToInt(Get(row, field));
}

std::vector<size_t> ContentTable::FindRows(std::string_view field, std::string_view value) const
{
  std::vector<size_t> found;
  for (size_t row = 0; row < m_rows.size(); ++row)
  {
    if (Get(row, field) == value)
      found.push_back(row);
  }
  return found;
}

std::array<int, 5> ParseCurrencyAmounts(std::string_view text)
{
  std::array<int, 5> amounts{};
  constexpr std::string_view kLetters = "GRYEW";
  // Five groups of five characters and four colons make 29. The group at i starts at i * 6, so
  // "Y0010" (i = 2) is read from offset 12 and gives 10.
  if (text.size() != 29)
    return amounts;
  for (size_t i = 0; i < kLetters.size(); ++i)
  {
    std::string_view part = text.substr(i * 6, 5);
    if (part.front() != kLetters[i] || (i < 4 && text[i * 6 + 5] != ':'))
      return {};
    amounts[i] = ToInt(part.substr(1));
  }
  return amounts;
}
