// A dBASE table file as it comes: opened through the game's table layer,
// walked to its end twice (every row, then the rows of a filter on its first
// field), every field of every row read as text, number and logical value.
#include "Support/FuzzFiles.h"

#include "Base/Database/CDBcodeBaseTable.h"
#include "Platform/Dbase/CDbfCursor.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// More steps than any table of the fuzzer's size can have rows: a walk that
// takes them never ends.
constexpr int kMaxSteps = 1 << 20;

void ReadRow(CDBcodeBaseTable& table, const std::vector<std::string>& names)
{
  char text[300];
  int32_t number = 0;
  float real = 0;
  bool logical = false;
  for (const std::string& name : names)
  {
    table.ReadString(name.c_str(), text, sizeof text);
    table.ReadInt(name.c_str(), number);
    table.ReadFloat(name.c_str(), real);
    table.ReadBool(name.c_str(), logical);
    table.IsEmpty(name.c_str());
  }
}

void Walk(const std::string& path, const char* filter, const std::vector<std::string>& names)
{
  CDBcodeBaseTable table;
  if (!table.Open(path.c_str(), filter))
    return;
  int steps = 0;
  for (table.First(); !table.Eof(); table.Next())
  {
    if (++steps > kMaxSteps)
    {
      std::fprintf(stderr, "the walk over the table never ends\n");
      std::abort();
    }
    ReadRow(table, names);
  }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.dbf", data, size);
  std::vector<std::string> names;
  std::string filter;
  {
    auto cursor = CDbfCursor::Open(path);
    if (!cursor)
      return 0;
    for (const DbfField& field : cursor->Fields())
    {
      names.push_back(field.name);
    }
    if (!cursor->Fields().empty() && cursor->Fields()[0].type == 'C')
      filter = ".NOT. " + cursor->Fields()[0].name + " = \"A\"";
  }
  Walk(path, nullptr, names);
  if (!filter.empty())
    Walk(path, filter.c_str(), names);
  return 0;
}
