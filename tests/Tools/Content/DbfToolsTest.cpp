/*
 * Builds DBF tables from CSV texts in a temporary folder, dumps them back as CSV and compares the
 * text, so one string checks reading, storing and writing together. All tests but the last go
 * through RoundTrip, which turns a failed build or dump into a text with an error prefix, so a
 * test can look for either outcome in one string. Its builds share one output path, so a table
 * must be dumped before the next build replaces it. The last test runs the two programs through
 * the shell and judges them by exit status.
 */
#include "Content/Tables/DbfTools.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
class DbfToolsTest : public ::testing::Test
{
protected:
  std::string Csv(const std::string& name, const std::string& text)
  {
    const std::string path = (m_dir / name).string();
    zvtest::WriteFile(path, text);
    return path;
  }
  std::string Out() const { return (m_dir / "Out.dbf").string(); }

  // Builds from the texts and dumps the result (or answers the error).
  std::string RoundTrip(const std::vector<std::string>& texts)
  {
    std::vector<std::string> inputs;
    // The inputs are named in0.csv, in1.csv and so on in the order given, and the expected error
    // messages quote these names.
    for (size_t i = 0; i < texts.size(); ++i)
      inputs.push_back(Csv("in" + std::to_string(i) + ".csv", texts[i]));
    std::string error, dump;
    if (!BuildDbfFromCsv(Out(), inputs, error))
      return "error: " + error;
    if (!DumpDbfAsCsv(Out(), dump, error))
      return "dump error: " + error;
    return dump;
  }

  zvtest::TempDir m_dir;
};
}

TEST_F(DbfToolsTest, DumpGivesTheBuiltCsvBack)
{
  // The values are already in the form a dump gives, so input and output can be compared as they
  // stand: two decimals in PRICE, quotes only where a field needs them. T and Y both come back as
  // the letter written. The escaped bytes are UTF-8 for characters that code page 850 has, and the
  // third row's last four fields are empty.
  const std::string csv = "ID:C:10,TEXT:C:40,LEVEL:N:5,PRICE:N:8:2,BIG:L:1,BORN:D:8\n"
                          "G000UU0001,\"Ogre, the \"\"big\"\" one\",12,1.50,T,20240229\n"
                          "G000UU0002,\"two\nlines\",-7,-0.25,F,\n"
                          "G000UU0003,Zw\xC3\xB6lf \xC3\x86sir \xC2\xA3 \xE2\x94\x80 \xC3\x9F,,,,\n"
                          "G000UU0004,  leading blanks,0,0.00,Y,19991231\n";
  EXPECT_EQ(RoundTrip({csv}), csv);
  // And the dump builds the same table again.
  std::string first, second, error;
  // Out still holds the table RoundTrip built. It is dumped first because the next build writes to
  // the same path.
  ASSERT_TRUE(DumpDbfAsCsv(Out(), first, error));
  ASSERT_TRUE(BuildDbfFromCsv(Out(), {Csv("again.csv", first)}, error)) << error;
  ASSERT_TRUE(DumpDbfAsCsv(Out(), second, error));
  EXPECT_EQ(first, second);
}

TEST_F(DbfToolsTest, AnEarlierFailedWriteDoesNotFailALaterDump)
{
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(m_dir / "Blocked.dbf.tmp");
  std::string error;
  EXPECT_FALSE(BuildDbfFromCsv((m_dir / "Blocked.dbf").string(), {Csv("a.csv", "A:N:2\n1\n")}, error));
  // This build runs in the same process as the failed one, so a failure remembered between calls
  // would show here as an error text.
  EXPECT_EQ(RoundTrip({"A:N:2\n1\n"}), "A:N:2\n1\n");
}

TEST_F(DbfToolsTest, ValuesAreStoredInCanonicalForm)
{
  // Traced by field: 007 becomes 7, 1.5 is filled up to 1.50, y becomes Y and the blank after ab
  // is dropped; -0 loses its sign and -.5 gains its leading zero. The CRLF line ends come back as
  // plain LF.
  EXPECT_EQ(RoundTrip({"N:N:6,P:N:8:2,L:L:1,T:C:3\r\n007,1.5,y,ab \r\n-0,-.5,n,\r\n"}),
            "N:N:6,P:N:8:2,L:L:1,T:C:3\n7,1.50,Y,ab\n0,-0.50,N,\n");
}

TEST_F(DbfToolsTest, FilesOfAFolderAreJoinedInOrder)
{
  EXPECT_EQ(RoundTrip({"ID:N:2\n1\n2\n", "ID:N:2\n3\n"}), "ID:N:2\n1\n2\n3\n");
  // The headers differ only in the width, 2 against 3, and that is enough to refuse the second
  // file.
  const std::string result = RoundTrip({"ID:N:2\n1\n", "ID:N:3\n3\n"});
  EXPECT_NE(result.find("in1.csv:1: the header row differs"), std::string::npos) << result;
}

TEST_F(DbfToolsTest, ErrorsNameFileLineAndField)
{
  const std::pair<const char*, const char*> cases[] = {
      {"", "in0.csv:1: no header row"},
      {"ID:X:5\n", ":1: field ID: unknown type 'X'"},
      {"ID:C\n", ":1: column 1 'ID:C': expected NAME:TYPE:WIDTH"},
      {"id:C:5\n", "field names are upper case"},
      {"ABCDEFGHIJK:C:5\n", "must have 1 to 10 characters"},
      {"A:C:5,A:N:2\n", "'A' appears twice"},
      {"A:C:255\n", "1 to 254 wide"},
      {"A:N:3:3\n", "decimals must be fewer than the width"},
      {"A:L:2\n", "a logical field is 1 wide"},
      {"A:C:3,B:N:2\nx,1\ny\n", "in0.csv:3: 1 fields, the header has 2"},
      {"A:C:3\nabcd\n", ":2: field A: the text has 4 characters, the field holds 3"},
      {"A:C:5\n\"a\nb\"\nprice \xE2\x82\xAC\n",
       ":4: field A: the character U+20AC has no code in code page 850"},
      {"A:C:5\n\xC3(\n", ":2: field A: the text is not valid UTF-8"},
      {"A:N:5\n12a\n", "'12a' is not a decimal number"},
      {"A:N:5:1\n1.25\n", "'1.25' has more than 1 decimals"},
      {"A:N:3\n1234\n", "'1234' does not fit in 3 characters"},
      {"A:L:1\nX\n", "'X' is not a logical value"},
      {"A:D:8\n20241301\n", "'20241301' is not a date"},
      {"A:C:5\nok\n\"open\n\n", "in0.csv:3: a quoted field is not closed"},
      {"A:C:5\nab\"c\n", ":2: a quote inside a field"},
      {"A:C:5\n\"ab\"c\n", ":2: text after the closing quote"},
  };
  for (const auto& [csv, message] : cases)
  {
    const std::string result = RoundTrip({csv});
    EXPECT_NE(result.find(message), std::string::npos) << csv << "\n  gave: " << result;
    // Since every case must fail, a file found here can only come from this build.
    EXPECT_FALSE(std::filesystem::exists(Out())) << csv;
  }
}

TEST_F(DbfToolsTest, TheProgramsReportFailureByExitStatus)
{
  const std::string bad = Csv("bad.csv", "A:N:2\n123\n");
  const std::string build = zvtest::ToolPath("dbfbuild").string();
  const std::string dump = zvtest::ToolPath("dbfdump").string();
  // The value 123 is too wide for A:N:2. The program's message is sent away to keep the expected
  // error out of the test output.
  EXPECT_NE(std::system((build + " " + Out() + " " + bad + " 2>/dev/null").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(Out()));
  const std::string good = Csv("good.csv", "A:N:2\n12\n");
  ASSERT_EQ(std::system((build + " " + Out() + " " + good).c_str()), 0);
  const std::string text = (m_dir / "dump.csv").string();
  ASSERT_EQ(std::system((dump + " " + Out() + " > " + text).c_str()), 0);
  EXPECT_EQ(zvtest::ReadFile(text), "A:N:2\n12\n");
  EXPECT_NE(std::system((dump + " " + (m_dir / "none.dbf").string() + " 2>/dev/null").c_str()), 0);
}
