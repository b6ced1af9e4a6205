// shapelib is an independent dBASE reader and writer: our tables must read
// in it field for field, and its tables in our engine.
#include "DbfTestTables.h"

#include "Platform/Dbase/CDbfCursor.h"
#include "TestPaths.h"

#include <shapefil.h>

using namespace dbftest;

TEST(DbfShapelibTest, ShapelibReadsOurTables)
{
  zvtest::TempDir dir;
  const std::string path = (dir / "Ours.dbf").string();
  WriteTable(path, {"ID:C:10", "LEVEL:N:5", "PRICE:N:8:2", "BIG:L:1", "BORN:D:8"},
             {{"G000UU0001", "12", "1.50", "T", "20240229"},
              {"*", "gone", "1", "0.00", "F", "        "},
              {"Caf\x82", "-7", "-3.25", "F", "19991231"}});
  {
    // Append and fill a row through the engine as well.
    auto c = CDbfCursor::Open(path);
    // The new row becomes the current one: the two Put calls below do not move the cursor, yet
    // their values are read back from record 3. "NEW" is padded to the ten characters of ID.
    ASSERT_TRUE(c->AppendBlank());
    ASSERT_TRUE(c->Put(*c->FindField("ID"), "NEW       "));
    ASSERT_TRUE(c->Put(*c->FindField("LEVEL"), "99999"));
  }
  // The cursor's scope has ended by now, so shapelib opens the file after the engine's row is
  // finished.
  DBFHandle h = DBFOpen(path.c_str(), "rb");
  ASSERT_TRUE(h);
  // Three written rows and the appended one. The deleted row counts too, because deletion in dBASE
  // only sets a flag.
  ASSERT_EQ(DBFGetRecordCount(h), 4);
  ASSERT_EQ(DBFGetFieldCount(h), 5);
  // Room for a dBASE field name of up to eleven characters and its terminator.
  char name[12];
  int width = 0, decimals = 0;
  // Shapelib derives the type from the decimals: an N field that has some is a double, one without
  // is an integer.
  EXPECT_EQ(DBFGetFieldInfo(h, 2, name, &width, &decimals), FTDouble);
  EXPECT_STREQ(name, "PRICE");
  EXPECT_EQ(width, 8);
  EXPECT_EQ(decimals, 2);
  EXPECT_EQ(DBFGetNativeFieldType(h, 3), 'L');
  EXPECT_EQ(DBFGetNativeFieldType(h, 4), 'D');

  EXPECT_STREQ(DBFReadStringAttribute(h, 0, 0), "G000UU0001");
  EXPECT_EQ(DBFReadIntegerAttribute(h, 0, 1), 12);
  EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 0, 2), 1.5);
  EXPECT_STREQ(DBFReadLogicalAttribute(h, 0, 3), "T");
  EXPECT_STREQ(DBFReadStringAttribute(h, 0, 4), "20240229");
  EXPECT_TRUE(DBFIsRecordDeleted(h, 1));
  EXPECT_FALSE(DBFIsRecordDeleted(h, 2));
  EXPECT_STREQ(DBFReadStringAttribute(h, 2, 0), "Caf\x82");
  EXPECT_EQ(DBFReadIntegerAttribute(h, 2, 1), -7);
  EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 2, 2), -3.25);
  // Shapelib strips the padding blanks, so the ten stored characters come back as three.
  EXPECT_STREQ(DBFReadStringAttribute(h, 3, 0), "NEW");
  EXPECT_EQ(DBFReadIntegerAttribute(h, 3, 1), 99999);
  // PRICE was not filled in the appended row, and shapelib takes a blank numeric field as null.
  EXPECT_TRUE(DBFIsAttributeNULL(h, 3, 2));
  DBFClose(h);
}

TEST(DbfShapelibTest, OurEngineReadsShapelibTables)
{
  zvtest::TempDir dir;
  const std::string path = (dir / "Theirs.dbf").string();
  DBFHandle h = DBFCreate(path.c_str());
  ASSERT_TRUE(h);
  // DBFAddField returns the index of the new field, or -1 on failure, so these checks also fix the
  // column order used below.
  ASSERT_EQ(DBFAddField(h, "NAME", FTString, 12, 0), 0);
  ASSERT_EQ(DBFAddField(h, "COUNT", FTInteger, 6, 0), 1);
  ASSERT_EQ(DBFAddField(h, "RATE", FTDouble, 10, 3), 2);
  ASSERT_EQ(DBFAddNativeFieldType(h, "OK", 'L', 1, 0), 3);
  for (int i = 0; i < 3; ++i)
  {
    DBFWriteStringAttribute(h, i, 0, ("row " + std::to_string(i)).c_str());
    DBFWriteIntegerAttribute(h, i, 1, i * 1000 - 1);
    // 0.125 is exact in binary and fits the three decimals, so the stored text involves no
    // rounding.
    DBFWriteDoubleAttribute(h, i, 2, i + 0.125);
    DBFWriteLogicalAttribute(h, i, 3, i % 2 ? 'T' : 'F');
  }
  DBFMarkRecordDeleted(h, 1, 1);
  // Closing writes out shapelib's pending record and header, so it has to come before the engine
  // opens the file.
  DBFClose(h);

  auto c = CDbfCursor::Open(path);
  ASSERT_TRUE(c) << DbfLastErrorText();
  ASSERT_EQ(c->Fields().size(), 4u);
  EXPECT_EQ(c->RecordCount(), 3u);
  // The lower-case name finds RATE, so the lookup ignores case.
  const DbfField& rate = *c->FindField("rate");
  EXPECT_EQ(rate.type, 'N');
  EXPECT_EQ(rate.length, 10);
  EXPECT_EQ(rate.decimals, 3);
  // Raw gives the full field width: 1 * 1000 - 1 is stored as "   999" in six columns, and text is
  // filled up with blanks on the right.
  const char* expected[3][4] = {{"row 0       ", "    -1", "     0.125", "F"},
                                {"row 1       ", "   999", "     1.125", "T"},
                                {"row 2       ", "  1999", "     2.125", "F"}};
  // Skip runs after each row, the deleted one included, so the third Skip moves past the last
  // record and Eof holds after the loop.
  for (int i = 0; i < 3; ++i, c->Skip(1))
  {
    EXPECT_EQ(c->Deleted(), i == 1);
    // The engine numbers fields from 1, shapelib from 0.
    for (int f = 0; f < 4; ++f)
      EXPECT_EQ(c->Raw(*c->Field(f + 1)), expected[i][f]) << i << "," << f;
  }
  EXPECT_TRUE(c->Eof());
}
