#include "Content/Tables/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every record written by CsvLine reads back as the same fields, also those
// that need quoting and one that starts with the bytes of a byte order mark
// (read at the start of a file, those would be taken for the file's own).
TEST(CsvReader, WrittenRecordsReadBackEqual)
{
  const std::vector<std::vector<std::string>> records = {
      {"plain", "two words", ""},
      {"a,b", "say \"hi\"", "two\nlines", "cr\r"},
      {"\xEF\xBB\xBFstarts with a mark", "x"},
      {"\xEF\xBB\xBF"},
  };
  for (const auto& fields : records)
  {
    std::vector<CsvRecord> read;
    std::string error;
    ASSERT_TRUE(ParseCsv(CsvLine(fields), read, error)) << error;
    ASSERT_EQ(read.size(), 1u) << CsvLine(fields);
    EXPECT_EQ(read[0].fields, fields);
  }
  std::vector<CsvRecord> read;
  std::string error;
  ASSERT_TRUE(ParseCsv("\xEF\xBB\xBF"
                       "A,B\n",
                       read, error));
  EXPECT_EQ(read[0].fields, (std::vector<std::string>{"A", "B"})); // the file's own mark is dropped
}
