// A table of the editor's suggested names as it comes: read as the table of
// each kind, every row's name and description within their lengths.
#include "Support/FuzzFiles.h"

#include "Terramaker/Names/DefaultNameTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  using terramaker::DefaultNameTable;
  using terramaker::DefaultNameTables;
  for (int kind = 0; kind < DefaultNameTables::kKindCount; ++kind)
  {
    zvfuzz::WriteScratchFile(DefaultNameTables::FileName(static_cast<DefaultNameTables::Kind>(kind)), data,
                             size);
  }
  DefaultNameTables tables;
  std::string error;
  if (!tables.Load(zvfuzz::ScratchDir().c_str(), &error))
  {
    return 0;
  }
  const DefaultNameTable& table = *tables.Get(DefaultNameTables::kCities);
  for (int i = 0; i < table.GetCount(); ++i)
  {
    if (table.GetName(i).size() > DefaultNameTable::kMaxName ||
        table.GetDescription(i).size() > DefaultNameTable::kMaxDescription)
    {
      std::fprintf(stderr, "a row is longer than its fields\n");
      std::abort();
    }
  }
  return 0;
}
