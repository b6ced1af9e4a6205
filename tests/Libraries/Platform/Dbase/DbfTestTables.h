#pragma once

#include "Platform/Dbase/CDbfFile.h"
#include "Platform/Dbase/DbfError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dbftest
{
// A field list from specs such as "NAME:C:10" or "PRICE:N:8:2".
inline std::vector<DbfField> Fields(const std::vector<std::string>& specs)
{
  std::vector<DbfField> fields;
  for (const std::string& spec : specs)
  {
    DbfField f;
    const size_t a = spec.find(':'), b = spec.find(':', a + 1), c = spec.find(':', b + 1);
    f.name = spec.substr(0, a);
    f.type = spec[a + 1];
    f.length = static_cast<uint8_t>(std::stoi(spec.substr(b + 1, c - b - 1)));
    f.decimals = c == std::string::npos ? 0 : static_cast<uint8_t>(std::stoi(spec.substr(c + 1)));
    fields.push_back(f);
  }
  return fields;
}

// Writes a table whose rows give each field's stored characters (padded to
// the width here: left for C, right for the other types). A row whose first
// value is "*" is written deleted and the "*" is not a value.
inline void WriteTable(const std::filesystem::path& path, const std::vector<std::string>& specs,
                       const std::vector<std::vector<std::string>>& rows)
{
  DbfHeader header;
  header.fields = Fields(specs);
  DbfLayOut(header);
  std::string bytes;
  for (const auto& row : rows)
  {
    size_t first = 0;
    bytes += kDbfLiveFlag;
    if (!row.empty() && row[0] == "*")
    {
      bytes.back() = kDbfDeletedFlag;
      first = 1;
    }
    ASSERT_EQ(row.size() - first, header.fields.size());
    for (size_t i = 0; i < header.fields.size(); ++i)
    {
      const std::string& v = row[first + i];
      const size_t pad = header.fields[i].length - v.size();
      bytes += header.fields[i].type == 'C' ? v + std::string(pad, ' ') : std::string(pad, ' ') + v;
    }
  }
  ASSERT_TRUE(CDbfFile::Write(path.string(), header, bytes)) << DbfLastErrorText();
}
}
