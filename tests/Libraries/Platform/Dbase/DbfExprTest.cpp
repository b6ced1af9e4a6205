#include "DbfTestTables.h"

#include "Platform/Dbase/CDbfCursor.h"
#include "Platform/Dbase/CDbfExpr.h"
#include "TestPaths.h"

using namespace dbftest;

namespace
{
class DbfExprTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    WriteTable(m_dir / "T.dbf", {"OWNER:C:10", "NAME:C:8", "LEVEL:N:4", "BIG:L:1"},
               {{"G000UU0001", "Ogre", "3", "T"},
                {"g000uu0001", "ogre", "-2", "f"},
                {"G000UU0002", "Ogres", "10", "y"},
                {"G000UU00", "Orc", "", " "}});
    m_cursor = CDbfCursor::Open((m_dir / "T.dbf").string());
    ASSERT_TRUE(m_cursor);
  }

  // The numbers of the records for which the filter is true, as "1,3".
  std::string Select(const char* text)
  {
    auto expr = CDbfExpr::Parse(text, m_cursor->Fields());
    if (!expr)
      return std::string("error: ") + DbfLastErrorText();
    std::string rows;
    for (m_cursor->GoTop(); !m_cursor->Eof(); m_cursor->Skip(1))
      if (expr->IsTrue(m_cursor->Record()))
      {
        if (!rows.empty())
          rows += ',';
        rows += std::to_string(m_cursor->RecordNumber());
      }
    return rows;
  }

  zvtest::TempDir m_dir;
  std::unique_ptr<CDbfCursor> m_cursor;
};
}

TEST_F(DbfExprTest, FiltersSelectTheRightRows)
{
  const std::pair<const char*, const char*> cases[] = {
      {".T.", "1,2,3,4"},
      {".F.", ""},
      {"UPPER(OWNER) = \"G000UU0001\"", "1,2"},
      {"OWNER = \"G000UU0001\"", "1"},
      // Equality is exact, not a prefix test, and ignores the padding.
      {"UPPER(OWNER) = \"G000UU00\"", "4"},
      {"UPPER(NAME) = \"OGRE\"", "1,2"},
      {"UPPER(NAME) <> \"OGRE\"", "3,4"},
      {"UPPER(NAME) = \"OGRE  \"", "1,2"},
      {"NAME = \"ogre\"", "2"},
      {"NAME <> \"Orc\"", "1,2,3"},
      {"UPPER(OWNER) = \"G000UU0001\" .AND. UPPER(NAME) = \"OGRE\"", "1,2"},
      {"upper(owner) = \"G000UU0001\" .and. level > 0", "1"},
      {"NAME = 'Orc' .OR. LEVEL >= 10", "3,4"},
      {".NOT. BIG", "2,4"},
      {"BIG .AND. (LEVEL < 5 .OR. NAME $ \"xOgresx\")", "1,3"},
      {"LEVEL = 0", "4"},
      {"TRIM(NAME) = \"Ogre\"", "1"},
  };
  for (const auto& [text, rows] : cases)
    EXPECT_EQ(Select(text), rows) << text;
}

TEST_F(DbfExprTest, BadFiltersAreRefusedWithTheirPosition)
{
  const std::pair<const char*, const char*> cases[] = {
      {"UPPER(COLOUR) = \"RED\"", "unknown field 'COLOUR' at position 7"},
      {"UPPER(NAME = \"RED\"", "')' expected"},
      {"NAME = \"RED", "not closed"},
      {"NAME = 3", "different types"},
      {"NAME", "not a logical"},
      {"LEVEL .AND. .T.", "needs logical"},
      {"UPPER(LEVEL) = \"1\"", "needs a text"},
      {"NAME = \"A\" NAME", "unexpected 'N'"},
      {"", "ends too early"},
      {"SOUNDEX(NAME) = \"A\"", "unknown function"},
  };
  for (const auto& [text, reason] : cases)
  {
    EXPECT_FALSE(CDbfExpr::Parse(text, m_cursor->Fields())) << text;
    EXPECT_EQ(DbfLastError(), DbfError::BadExpression);
    EXPECT_NE(std::string(DbfLastErrorText()).find(reason), std::string::npos) << DbfLastErrorText();
  }
}

// Nesting and chains are bounded: a filter within the bounds works, one
// nested or chained thousands of levels deep is refused with a parse error
// instead of overflowing the stack.
TEST_F(DbfExprTest, DeepFiltersAreRefusedNotOverflowed)
{
  auto repeat = [](const std::string& part, int n)
  {
    std::string text;
    for (int i = 0; i < n; ++i)
      text += part;
    return text;
  };
  const std::string ogre = "TRIM(NAME) = \"Ogre\"";
  struct Case
  {
    std::string text;
    const char* result;
  };
  const Case cases[] = {
      {repeat("(", 90) + ogre + repeat(")", 90), "1"},
      {repeat(".NOT. ", 90) + ogre, "1"},
      {repeat("UPPER(", 90) + "NAME" + repeat(")", 90) + " = \"OGRE\"", "1,2"},
      {ogre + repeat(" .OR. BIG", 500), "1,3"},
      {repeat("(", 5000) + ogre + repeat(")", 5000),
       "error: the expression is nested more than 100 levels deep"},
      {repeat(".NOT. ", 100000) + ogre, "error: the expression is nested more than 100 levels deep"},
      {repeat("!", 100000) + ogre, "error: the expression is nested more than 100 levels deep"},
      {repeat("LOWER(", 5000) + "NAME" + repeat(")", 5000) + " = \"x\"",
       "error: the expression is nested more than 100 levels deep"},
      {ogre + repeat(" .AND. BIG", 100000), "error: the expression has more than 1000 levels"},
  };
  for (const Case& c : cases)
  {
    const std::string result = Select(c.text.c_str());
    const std::string expected = c.result;
    if (expected.rfind("error: ", 0) == 0)
      EXPECT_NE(result.find(expected.substr(7)), std::string::npos) << result.substr(0, 60);
    else
      EXPECT_EQ(result, expected) << c.text.substr(0, 40);
  }
}
