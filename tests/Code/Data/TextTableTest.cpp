/*
 * Checks how texts are read from the column of a chosen language, both through a loaded registry
 * and by calling ReadTextTable directly. Each test works on its own copy of the game data, so a
 * table can be rebuilt without touching another test's files.
 */
#include "Base/Texts/CTextTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/CTextRef.h"
#include "Data/Texts/Language.h"
#include "Data/Texts/ReadTextTable.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

namespace
{
TEST(TextTableTest, TextsComeFromTheChosenColumnInTheAnsiSet)
{
  struct Language
  {
    int language;
    const char* squire; // "Écuyer" and "Schütze" in Windows-1252
    const char* bowman;
  };
  // The French word is split because c is a hex digit and would extend the escape; the t after
  // \xFC is not, so the German word needs no split.
  const Language languages[] = {
      {LANGUAGE_ENGLISH, "Squire", "Bowman"},
      {LANGUAGE_FRENCH,
       "\xC9"
       "cuyer",
       "Archer"},
      {LANGUAGE_GERMAN, "Knappe", "Sch\xFCtze"},
  };
  zvtest::GameDataCopy data;
  for (const Language& l : languages)
  {
    SCOPED_TRACE(l.language);
    CGlobalData registry;
    ASSERT_EQ(registry.Load(l.language, data.Folder().c_str(), data.Environment()).code, 1);
    const CTextTable* texts = registry.GetTextTable();
    ASSERT_NE(texts, nullptr);
    EXPECT_STREQ(texts->GetText(CKelmoraID("X100TA1012")), l.squire);
    EXPECT_STREQ(CTextRef(texts, CKelmoraID("X100TA1021")).GetText(), l.bowman);
  }
}

TEST(TextTableTest, MissingTextsAndEmptyCellsReadAsEmpty)
{
  zvtest::GameDataCopy data;
  // The new row has an English text and empty cells after it. Read in French it gives "", just as
  // the id X149TA0002 does, which was not added.
  data.Rebuild("TGlobal",
               zvtest::AppendCsvLine(zvtest::GameDataCopy::Source("TGlobal"), "X149TA0001,Only English,,"));
  TextTableReadResult read =
      ReadTextTable("TGlobal.dbf", data.Folder().c_str(), data.Environment(), LANGUAGE_FRENCH);
  ASSERT_TRUE(read.table);
  EXPECT_STREQ(read.message.c_str(), "");
  EXPECT_STREQ(read.table->GetText(CKelmoraID("X149TA0001")), "");
  EXPECT_STREQ(read.table->GetText(CKelmoraID("X149TA0002")), "");
  EXPECT_STREQ(CTextRef().GetText(), "");
}

TEST(TextTableTest, AnUnknownLanguageHasNoColumn)
{
  zvtest::GameDataCopy data;
  TextTableReadResult read = ReadTextTable("TGlobal.dbf", data.Folder().c_str(), data.Environment(), 3);
  EXPECT_FALSE(read.table);
  EXPECT_EQ(std::string(read.message.c_str()),
            "DB: Error reading field ''. Table '" + data.TablePath("TGlobal.dbf") + "'");
}
}
