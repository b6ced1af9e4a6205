/*
 * Checks how values get from a database table into typed fields, and the messages raised when they
 * are refused. The reader tests share one small table: a test names a row by its key, runs a
 * reader on it and compares the value or the text of the KyDbException. The remaining tests need
 * no table; they cover query text, percent arithmetic, the order and ownership of a record table,
 * and the exception's message.
 */
#include "Data/Loading/DbReaders.h"
#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/IKelObject.h"
#include "Data/Loading/KyDbException.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CPercent.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace
{
// One row per case: a value in the column of its kind.
const char* const kFields = "KEY:C:10,NUMBER:N:6,NAME:C:12,ID:C:10\n"
                            "low,1,abcdefgh,G000UU1011\n"
                            "high,100,ABCDEFGHI,\n"
                            "under,0,,g000uu1011\n"
                            "over,101,,G000ZZ0001\n"
                            "minus,-100,,\n"
                            "beyond,-101,,\n";

class DbReadersTest : public ::testing::Test
{
protected:
  void SetUp() override { m_data.Rebuild("Fields", kFields); }

  // The table positioned on the row of that key.
  CDBTable Row(const char* key)
  {
    CDBTable table = OpenDbTable(m_data.Environment(), m_data.Folder().c_str(), "Fields.dbf", "");
    char text[256];
    // Stops at the first row with the key. An unknown key runs to the end and hands back a table
    // at Eof, with no failure reported here.
    while (!table.Eof() && table.ReadString("KEY", text) && std::string(text) != key)
    {
      table.Next();
    }
    return table;
  }

  // The load message of a read, or "" when it succeeds.
  std::string Error(const char* key, const std::function<void(CDBTable&)>& read)
  {
    // The row is looked up outside the try block, so a failure to open the table is not mistaken
    // for the message of the read.
    CDBTable table = Row(key);
    try
    {
      read(table);
    }
    catch (const KyDbException& e)
    {
      return e.what();
    }
    return "";
  }

  std::string Path() const { return m_data.TablePath("Fields.dbf"); }

  zvtest::GameDataCopy m_data;
};

TEST_F(DbReadersTest, BoundedIntegersKeepTheirBoundsAndPrintThemSigned)
{
  auto bounded = [](CDBTable& t)
  {
    int32_t value = 0;
    // Both bounds are inclusive: 1 and 100 pass, 0 and 101 are refused. The message prints the
    // bounds with a sign and the value without.
    ReadIntField(value, t, "NUMBER", 1, 100);
  };
  EXPECT_EQ(Error("low", bounded), "");
  EXPECT_EQ(Error("high", bounded), "");
  EXPECT_EQ(Error("under", bounded),
            "DB: Value '0' from 'NUMBER' is out of bound [+1:+100]. Table '" + Path() + "'");
  EXPECT_EQ(Error("over", bounded),
            "DB: Value '101' from 'NUMBER' is out of bound [+1:+100]. Table '" + Path() + "'");
  // A missing column is an error of its own, even when no bounds are given. The 40 characters
  // compared end within the word "table".
  EXPECT_EQ(Error("low",
                  [](CDBTable& t)
                  {
                    int32_t v;
                    ReadIntField(v, t, "MISSING");
                  })
                .substr(0, 40),
            "DB: Error reading field 'MISSING' in tab");
}

TEST_F(DbReadersTest, PercentagesStayWithinAHundred)
{
  auto percent = [](CDBTable& t)
  {
    CPercent value;
    ReadPercentField(value, t, "NUMBER");
  };
  EXPECT_EQ(Error("high", percent), "");
  EXPECT_EQ(Error("minus", percent), "");
  EXPECT_EQ(Error("over", percent),
            "DB: Invalid value '101' in field 'NUMBER' in table '" + Path() + "'\n    Query is '.T.'");
  EXPECT_NE(Error("beyond", percent), "");
}

TEST_F(DbReadersTest, NamesAreUpperCasedUpToEightCharacters)
{
  char name[9] = {};
  CDBTable table = Row("low");
  ReadNameField(name, table, "NAME");
  EXPECT_STREQ(name, "ABCDEFGH");
  // Nine letters are refused, not cut to eight; the buffer of nine holds eight characters and the
  // terminator.
  EXPECT_EQ(Error("high",
                  [](CDBTable& t)
                  {
                    char n[9];
                    ReadNameField(n, t, "NAME");
                  }),
            "DB: Invalid value 'ABCDEFGHI' in field 'NAME'.\n    Table is '" + Path() +
                "'\n    Query is '.T.'");
}

TEST_F(DbReadersTest, IdentifiersMustParseAndOptionalOnesMayBeEmpty)
{
  CKelmoraID id;
  // This row stores the identifier in lower case, and it must still equal the upper-case one.
  CDBTable lower = Row("under");
  ReadIdField(id, lower, "ID");
  EXPECT_EQ(id, CKelmoraID("G000UU1011"));
  EXPECT_EQ(Error("over",
                  [](CDBTable& t)
                  {
                    CKelmoraID i;
                    ReadIdField(i, t, "ID");
                  }),
            "DB: Invalid value 'G000ZZ0001' in field 'ID'.\n    Table is '" + Path() +
                "'\n    Query is '.T.'");
  // The empty field in row "high" is an error for the required reader, while the optional reader
  // below accepts it and leaves the pointer null.
  EXPECT_NE(Error("high",
                  [](CDBTable& t)
                  {
                    CKelmoraID i;
                    ReadIdField(i, t, "ID");
                  }),
            "");

  OwnerPtr<CKelmoraID> optional;
  CDBTable empty = Row("high");
  ReadOptionalIdField(optional, empty, "ID");
  EXPECT_FALSE(optional);
  CDBTable filled = Row("low");
  ReadOptionalIdField(optional, filled, "ID");
  ASSERT_TRUE(optional);
  EXPECT_EQ(*optional, CKelmoraID("G000UU1011"));
}

TEST(DbQueryTest, QueriesAreUpperCasedAndJoined)
{
  char query[512];
  // The last argument chooses the operator: false gives =, true gives <>. The stored field is
  // wrapped in UPPER and the value is upper-cased too, so the case of neither matters.
  BuildFieldQuery(query, "Name", "abc", false);
  EXPECT_STREQ(query, "UPPER(NAME) = \"ABC\"");
  BuildFieldQuery(query, "race_id", "g000rr0001", true);
  EXPECT_STREQ(query, "UPPER(RACE_ID) <> \"G000RR0001\"");
  JoinQuery(query, "A = 1", "B = 2");
  EXPECT_STREQ(query, "A = 1 .AND. B = 2");
  // An empty side drops the .AND. as well, so the other condition stands alone.
  JoinQuery(query, "", "B = 2");
  EXPECT_STREQ(query, "B = 2");
  JoinQuery(query, "A = 1", "");
  EXPECT_STREQ(query, "A = 1");
}

TEST(PercentTest, ArithmeticTruncatesTowardZero)
{
  // The share is truncated before it is added: 50% of 7 is 3.5, cut to 3, giving 10. For -50% the
  // share -3.5 becomes -3, giving 4; scaling 7 by one half and truncating would give 3. Likewise
  // 30% of -7 is -2.1 and becomes -2.
  EXPECT_EQ(CPercent(50).Apply(7), 10);
  EXPECT_EQ(CPercent(-50).Apply(7), 4);
  EXPECT_EQ(CPercent(30).Of(-7), -2);
  EXPECT_TRUE(CPercent(-100).IsValid());
  EXPECT_FALSE(CPercent(101).IsValid());
}

// Counts its own destruction in the caller's integer, which must outlive the record; this shows
// who deletes it.
class Record : public IKelObject
{
public:
  Record(const char* id, int* deleted) : m_id(id), m_deleted(deleted) {}
  ~Record() override { ++*m_deleted; }
  const CKelmoraID* GetId() const override { return &m_id; }

private:
  CKelmoraID m_id;
  int* m_deleted;
};

TEST(GlobalTableTest, OneRecordPerIdentifierInUnsignedOrder)
{
  int deleted = 0;
  {
    TGlobalTable table;
    auto* first = new Record("X000UU0001", &deleted);
    EXPECT_TRUE(table.Add(first));
    EXPECT_TRUE(table.Add(new Record("G000UU0002", &deleted)));
    // A stack object with an identifier already present: Add must refuse it without taking
    // ownership, or the table would later delete memory that is not on the heap.
    Record second("X000UU0001", &deleted);
    EXPECT_FALSE(table.Add(&second));
    EXPECT_FALSE(table.Add(nullptr));
    table.Seal();
    EXPECT_EQ(table.FindObject(CKelmoraID("X000UU0001")), first);
    EXPECT_EQ(table.FindObject(CKelmoraID("G000UU0003")), nullptr);
    // Category X sorts after G: the identifiers compare as unsigned numbers.
    EXPECT_EQ(table.Begin()->first, CKelmoraID("G000UU0002"));
    EXPECT_EQ(table.Size(), 2u);
  }
  // Two records deleted by the table and one destroyed at the end of its scope.
  EXPECT_EQ(deleted, 3);
}

TEST(KyDbExceptionTest, KeepsItsOwnCopyOfTheMessage)
{
  std::string text = "DB: something";
  KyDbException error(text.c_str());
  text[0] = 'X';
  KyDbException copy(error);
  EXPECT_STREQ(copy.what(), "DB: something");
  EXPECT_STREQ(KyDbException(static_cast<const char*>(nullptr)).what(), "");
  EXPECT_STREQ(KyDbException(ky_string()).what(), "");
  // The exception itself turns a null message into an empty one, but ThrowDbException puts a
  // default text in place of both.
  for (const char* text : {static_cast<const char*>(nullptr), ""})
  {
    try
    {
      ThrowDbException(text);
    }
    catch (const KyDbException& e)
    {
      EXPECT_STREQ(e.what(), "DB: Unknown error");
    }
  }
}
}
