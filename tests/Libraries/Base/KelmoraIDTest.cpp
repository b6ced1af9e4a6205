/*
 * Checks the identifier in its three forms: ten characters of text, four separate fields and one
 * packed 32-bit value. The tests build an identifier from one form and read it back in another, so
 * parsing, printing and packing have to agree. Input that is out of range in any tested field
 * gives one invalid identifier, which prints as INVALID-ID. The last test covers the type table
 * and the helpers that cut a text into parts and parse them.
 */
#include "Base/CKelmoraID.h"
#include "Base/IdTypeTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

namespace
{
std::string Text(CKelmoraID id)
{
  // Ten characters and the terminating zero.
  char out[11];
  return id.ToString(out);
}
}

TEST(KelmoraID, ParsesEitherCaseAndPrintsTenCharacters)
{
  CKelmoraID id("s143kc001A");
  EXPECT_EQ(id, CKelmoraID("S143KC001A"));
  EXPECT_EQ(Text(id), "S143KC001a");
  EXPECT_EQ(id.GetCategory(), 2);
  EXPECT_EQ(id.GetCategoryIndex(), 143);
  EXPECT_EQ(id.GetType(), 32);
  EXPECT_EQ(id.GetTypeIndex(), 0x1a);
  // The category sits in the top two bits, then eight bits of category index, six of type and
  // sixteen of type index.
  EXPECT_EQ(id.GetValue(), 2u << 30 | 143u << 22 | 32u << 16 | 0x1au);
  EXPECT_EQ(CKelmoraID::FromParts(2, 143, 32, 0x1a), id);
  EXPECT_EQ(Text(CKelmoraID("X005TA0403extra")), "X005TA0403");
  EXPECT_EQ(Text(CKelmoraID("C000CC0001")), "C000CC0001");
  // A blank on either side of the digits is accepted in the category index, and printing puts a
  // zero in front instead.
  EXPECT_EQ(Text(CKelmoraID("G 12UU0001")), "G012UU0001");
  EXPECT_EQ(Text(CKelmoraID("G12 UU0001")), "G012UU0001");
}

TEST(KelmoraID, PrintsWhatTheFormatOfTheTextForm)
{
  // The text is written by hand: it must be what the format string gives,
  // for every type and the ends of every number.
  int types = 0;
  for (int type = 0; type < 64; ++type)
  {
    const char* code = IdTypeTable::Instance().CodeOf(type);
    if (code == nullptr)
      continue;
    ++types;
    for (int category = 0; category < 4; ++category)
      for (int categoryIndex : {0, 7, 42, 255})
        for (int typeIndex : {0, 0x1a, 0x0c80, 0xffff})
        {
          const CKelmoraID id = CKelmoraID::FromParts(category, categoryIndex, type, typeIndex);
          ASSERT_TRUE(id.IsValid());
          char expected[16];
          // The size of 11 cuts the text to ten characters plus the zero.
          std::snprintf(expected, 11, "%c%03d%s%04x", "GCSX"[category], categoryIndex, code, typeIndex);
          EXPECT_EQ(Text(id), expected) << type;
        }
  }
  // Types without a code are skipped above, so an empty table would otherwise let the loop pass
  // without a single comparison.
  EXPECT_GT(types, 40);
}

TEST(KelmoraID, BadTextsGiveTheInvalidIdentifier)
{
  // The last literal is split because \0 followed by more octal digits would be read as one longer
  // escape. As a C string it ends after G000U.
  for (const char* text : {"G000UU", "G000ZZ0001", "Q000UU0001", "G256UU0001", "G000UU00g1", "G000UU-001", "",
                           "G000U\0"
                           "0001"})
  {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsValidIdText(text));
    EXPECT_EQ(Text(CKelmoraID(text)), "INVALID-ID");
  }
  CKelmoraID bad(static_cast<const char*>(nullptr));
  EXPECT_FALSE(bad.IsValid());
  EXPECT_EQ(bad.GetCategory(), 4);
  EXPECT_EQ(bad.GetCategoryIndex(), 256);
  EXPECT_EQ(bad.GetType(), 55);
  EXPECT_EQ(bad.GetTypeIndex(), 0x10000);
  // The stored type bits are all set, which is 63, while the getters answer with the first number
  // past each range: 4, 256, 55 and 0x10000.
  EXPECT_EQ(bad.GetValue(), 0x003F0000u);
}

TEST(KelmoraID, FromValueAndFromPartsCheckEveryField)
{
  EXPECT_FALSE(CKelmoraID::FromValue(0x003F0000u).IsValid());
  for (uint32_t type = 55; type < 64; ++type)
  {
    EXPECT_FALSE(CKelmoraID::FromValue(type << 16 | 5).IsValid());
  }
  EXPECT_EQ(CKelmoraID::FromValue(0xC0000000u | 54u << 16).GetType(), 54);
  EXPECT_FALSE(CKelmoraID::FromParts(4, 0, 0, 0).IsValid());
  EXPECT_FALSE(CKelmoraID::FromParts(0, 256, 0, 0).IsValid());
  EXPECT_FALSE(CKelmoraID::FromParts(0, 0, 55, 0).IsValid());
  EXPECT_FALSE(CKelmoraID::FromParts(0, 0, 0, 0x10000).IsValid());
  EXPECT_FALSE(CKelmoraID::FromParts(0, 0, -1, 0).IsValid());
}

TEST(KelmoraID, MapPositionsAndEqual)
{
  CKelmoraID block = CKelmoraID::FromMapPosition(7, 18, 12, 200);
  // The type index holds y in its high byte and x in its low byte: 200 is c8 and 12 is 0c, giving
  // c80c.
  EXPECT_EQ(Text(block), "S007MBc80c");
  int x = 0, y = 0;
  block.GetMapPosition(x, y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 200);
  EXPECT_FALSE(CKelmoraID::FromMapPosition(7, 18, 256, 0).IsValid());
  EXPECT_TRUE(CKelmoraID::Equal(nullptr, nullptr));
  EXPECT_FALSE(CKelmoraID::Equal(nullptr, &block));
  EXPECT_TRUE(CKelmoraID::Equal(&block, &block));
}

TEST(KelmoraID, TypeTableAndPartHelpers)
{
  const IdTypeTable& table = IdTypeTable::Instance();
  EXPECT_EQ(table.Size(), 55);
  EXPECT_STREQ(table.CodeOf(0), "TA");
  EXPECT_STREQ(table.CodeOf(54), "HT");
  EXPECT_EQ(table.NumberOf("KC"), 32);
  EXPECT_EQ(table.CodeOf(55), nullptr);
  IdTypeTable own;
  EXPECT_TRUE(own.Add(1, "AA"));
  EXPECT_FALSE(own.Add(1, "BB"));
  EXPECT_FALSE(own.Add(2, "AA"));

  // Room for the longest part, the four digits of the type index, and the zero.
  char part[5];
  EXPECT_TRUE(GetIdTextPart(part, "S143KC001a", 2));
  EXPECT_STREQ(part, "KC");
  EXPECT_FALSE(GetIdTextPart(part, "S143KC001a", 4));
  EXPECT_FALSE(GetIdTextPart(part, nullptr, 0));
  // Short texts: the part stops at the text's end.
  for (auto [text, n, expected] : {std::tuple{"S143K", 2, "K"}, {"S1", 1, "1"}, {"S1", 3, ""}, {"", 0, ""}})
  {
    ASSERT_TRUE(GetIdTextPart(part, text, n));
    EXPECT_STREQ(part, expected) << text << " " << n;
  }
  EXPECT_EQ(ParseIdType("K"), 55);
  EXPECT_EQ(ParseIdCategory("X"), 3);
  EXPECT_EQ(ParseIdCategory("g"), 4);
  EXPECT_EQ(ParseIdCategoryIndex("999"), 256);
  EXPECT_EQ(ParseIdType("ZZ"), 55);
  EXPECT_EQ(ParseIdTypeIndex("FFFF"), 0xFFFF);
  EXPECT_EQ(ParseIdTypeIndex("    "), 0x10000);
}
