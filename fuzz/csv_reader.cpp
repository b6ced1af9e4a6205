// A content CSV file as the content tools read it: split into records, and
// every record written back and read again to the same fields.
#include "Content/Tables/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::vector<CsvRecord> records;
  std::string error;
  if (!ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size), records, error))
    return 0;
  for (const CsvRecord& record : records)
  {
    std::vector<CsvRecord> again;
    if (!ParseCsv(CsvLine(record.fields), again, error) || again.size() > 1 ||
        (again.size() == 1 && again[0].fields != record.fields))
    {
      // A record of only empty fields may be a line the reader skips.
      if (again.empty() && (record.fields.empty() || (record.fields.size() == 1 && record.fields[0].empty())))
        continue;
      std::fprintf(stderr, "a written record does not read back: %s\n", error.c_str());
      std::abort();
    }
  }
  return 0;
}
