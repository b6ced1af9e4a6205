#pragma once

#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Damaged copies of the sample content for table-driven load tests.
namespace zvtest
{
using CopyEdit = std::function<void(const GameDataCopy&)>;

// One damaged copy: the edit, and the load message it must give ("" when the
// copy still loads). "{dir}" stands for the copy's folder.
struct BrokenCopy
{
  const char* name;
  CopyEdit edit;
  std::string message;
};

inline void PrintTo(const BrokenCopy& c, std::ostream* os)
{
  *os << c.name;
}

// The name of a case in the test's parameter list.
inline std::string BrokenCopyName(const ::testing::TestParamInfo<BrokenCopy>& info)
{
  return info.param.name;
}

// The end of a message that names a table opened for all its rows: the
// table's closing quote, then the query.
inline const std::string kQueryAll = "'\n    Query is '.T.'";

inline CopyEdit EditRows(const char* table, std::function<void(CsvRows&)> edit)
{
  return [=](const GameDataCopy& copy) { copy.Rewrite(table, edit); };
}

inline CopyEdit SetRow(const char* table, const char* key, const char* field, std::string value)
{
  return EditRows(table, [=](CsvRows& rows) { SetField(rows, key, field, value); });
}

// Sets several fields of the row of the key.
inline CopyEdit SetFields(const char* table, const char* key,
                          std::vector<std::pair<const char*, const char*>> fields)
{
  return EditRows(table,
                  [=](CsvRows& rows)
                  {
                    for (const auto& [field, value] : fields)
                    {
                      SetField(rows, key, field, value);
                    }
                  });
}

inline CopyEdit AppendRow(const char* table, std::vector<std::string> row)
{
  return EditRows(table, [=](CsvRows& rows) { rows.push_back(row); });
}

inline CopyEdit RepeatRow(const char* table, const char* key)
{
  return EditRows(table, [=](CsvRows& rows) { rows.push_back(RowOf(rows, key)); });
}

inline CopyEdit RemoveRow(const char* table, const char* key)
{
  return EditRows(table, [=](CsvRows& rows) { rows.erase(rows.begin() + (&RowOf(rows, key) - &rows[0])); });
}

using RowMatch = std::vector<std::pair<std::string, std::string>>;

inline bool RowMatches(const CsvRows& rows, std::size_t i, const RowMatch& match)
{
  for (const auto& [field, value] : match)
  {
    if (rows[i][Column(rows, field)] != value)
    {
      return false;
    }
  }
  return true;
}

// Sets a field in every row whose fields hold the given {header name, value}
// pairs.
inline CopyEdit SetWhere(const char* table, RowMatch match, std::string field, std::string to)
{
  return EditRows(table,
                  [=](CsvRows& rows)
                  {
                    for (std::size_t i = 1; i < rows.size(); ++i)
                    {
                      if (RowMatches(rows, i, match))
                      {
                        rows[i][Column(rows, field)] = to;
                      }
                    }
                  });
}

// Removes every row whose fields hold the given pairs.
inline CopyEdit RemoveRows(const char* table, RowMatch match)
{
  return EditRows(table,
                  [=](CsvRows& rows)
                  {
                    for (std::size_t i = rows.size(); i-- > 1;)
                    {
                      if (RowMatches(rows, i, match))
                      {
                        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
                      }
                    }
                  });
}

inline CopyEdit Both(CopyEdit first, CopyEdit second)
{
  return [=](const GameDataCopy& copy)
  {
    first(copy);
    second(copy);
  };
}

// The expected message with "{dir}" replaced by the copy's folder.
inline std::string ExpectedIn(const GameDataCopy& copy, std::string message)
{
  const std::string placeholder = "{dir}";
  for (std::size_t at = message.find(placeholder); at != std::string::npos; at = message.find(placeholder))
  {
    message.replace(at, placeholder.size(), copy.Folder());
  }
  return message;
}
}
