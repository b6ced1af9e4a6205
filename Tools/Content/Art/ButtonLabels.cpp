/*
 * Turns one language column of a CSV table into a map from key to words, which Find then searches.
 * Load checks the header first, then takes the rows in order and stops at the first bad one.
 */
#include "Content/Art/ButtonLabels.h"

#include "Content/Tables/ContentFiles.h"
#include "Content/Tables/CsvReader.h"

#include <algorithm>
#include <vector>

bool CButtonLabels::Load(const std::string& path, const std::string& language, std::string& error)
{
  // Cleared before anything can fail, so a failed load drops the earlier words and keeps just the
  // rows accepted before the bad one.
  m_words.clear();
  std::string text;
  if (!ReadWholeFile(path, text))
  {
    error = path + ": cannot be read";
    return false;
  }
  std::vector<CsvRecord> records;
  if (!ParseCsv(text, records, error))
  {
    error = path + ": " + error;
    return false;
  }
  const std::vector<std::string>* header = records.empty() ? nullptr : &records.front().fields;
  const auto column = header != nullptr ? std::find(header->begin(), header->end(), language)
                                        : std::vector<std::string>::const_iterator{};
  // The null test comes first because without a header, column is no usable iterator.
  if (header == nullptr || header->empty() || header->front() != "KEY" || column == header->end())
  {
    error = path + ": the header must be KEY and have the column " + language;
    return false;
  }
  // With the header KEY,ENGLISH,FRENCH, FRENCH gives 2, so each row needs at least three fields.
  const std::size_t index = static_cast<std::size_t>(column - header->begin());
  for (std::size_t i = 1; i < records.size(); ++i)
  {
    const CsvRecord& row = records[i];
    const std::string where = path + ": " + std::to_string(row.line) + ": ";
    if (row.fields.size() <= index || row.fields[0].empty() || row.fields[index].empty())
    {
      error = where + "a key without its " + language + " words";
      return false;
    }
    if (!m_words.emplace(row.fields[0], row.fields[index]).second)
    {
      error = where + "the key " + row.fields[0] + " again";
      return false;
    }
  }
  return true;
}

const std::string* CButtonLabels::Find(const std::string& key) const
{
  // The pointer returned goes into the map, so the next Load invalidates it.
  const auto it = m_words.find(key);
  return it != m_words.end() ? &it->second : nullptr;
}

bool CButtonLabels::IsArrow(const std::string& key)
{
  return key == "UP" || key == "DOWN" || key == "LEFT" || key == "RIGHT";
}
