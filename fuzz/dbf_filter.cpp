// A row filter expression as a table's user writes it: parsed against a table
// of every field type, then evaluated on a few rows.
#include "Platform/Dbase/CDbfExpr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace
{
std::vector<DbfField> Fields()
{
  std::vector<DbfField> fields;
  auto add = [&fields](const char* name, char type, uint8_t length, uint8_t decimals)
  {
    DbfField field;
    field.name = name;
    field.type = type;
    field.length = length;
    field.decimals = decimals;
    field.offset = fields.empty() ? 0 : fields.back().offset + fields.back().length;
    fields.push_back(field);
  };
  add("NAME", 'C', 10, 0);
  add("LEVEL", 'N', 6, 2);
  add("FLAG", 'L', 1, 0);
  add("BORN", 'D', 8, 0);
  add("NOTE", 'M', 10, 0);
  return fields;
}

// Rows of the table above, deletion flag first.
const char* const kRows[] = {
    " Ash Elf     12.50T20010203 123      ",
    " ash elf      -3.0f19991231          ",
    "           ******?        xxxxxxxxxx",
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::vector<DbfField> fields = Fields();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto expression = CDbfExpr::Parse(text, fields);
  if (!expression)
    return 0;
  for (const char* row : kRows)
  {
    std::string record(row);
    record.resize(1 + 35, ' ');
    expression->IsTrue(reinterpret_cast<const uint8_t*>(record.data()));
  }
  return 0;
}
