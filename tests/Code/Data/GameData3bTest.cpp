/*
 * Checks the tile, landmark, noble action and AI tables of a loaded registry against known rows of
 * the sample content. The fixture's tests share one registry, loaded with language 1, and only
 * read from it through Registry(), so they do not depend on their order. The table tests first
 * assert that the table pointer is there, then compare known values and try keys that must find
 * nothing. The tile name tests cover both directions, from categories and numbers to a name and
 * back. The last test builds its object by hand and uses no registry.
 */
#include "Data/Enums/CTileVariation.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/TileNames.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TNobleActionList.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CAiAttitudesTable.h"
#include "Data/World/CAiMessageCategory.h"
#include "Data/World/CAiMessagesTable.h"
#include "Data/World/TLandmark.h"
#include "SampleRegistryTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The sample content loaded once; French texts, so that the chat lines show
// which column they came from.
constexpr int32_t kFrench = 1;

// The class passes itself to the base template, which gives it an instantiation of its own, apart
// from fixtures that load another language.
class GameData3bTest : public zvtest::SampleRegistryTest<GameData3bTest, kFrench>
{
};

// A name is two terrain letters, one ground letter, then tile and variant with two digits each.
// Water and mountains put WA and MO in place of the terrain letters, so L_HU with water gives
// WAW0312 and the terrain is lost.
TEST_F(GameData3bTest, TileNamesEncodeTerrainGroundTileAndVariant)
{
  struct Case
  {
    int32_t tile;
    int32_t variant;
    const LTerrainCategory* terrain;
    const LGroundCategory* ground;
    const char* name;
  };
  // Default-constructed categories name no terrain or ground; the name falls back to NE and P for
  // them, as in NEP0701.
  const LTerrainCategory none;
  const LGroundCategory noGround;
  // The last row shows the clamping: tile -4 becomes 00 and variant 250 becomes 99, so each number
  // keeps its two digits and the name its length.
  const Case cases[] = {
      {3, 12, &LTerrainCategory::L_HU, &LGroundCategory::L_PLAIN, "HUP0312"},
      {3, 12, &LTerrainCategory::L_HU, &LGroundCategory::L_WATER, "WAW0312"},
      {81, 0, &LTerrainCategory::L_DW, &LGroundCategory::L_MOUNTAIN, "MOM8100"},
      {0, 9, &LTerrainCategory::L_UN, &LGroundCategory::L_FOREST, "UNF0009"},
      {7, 1, &none, &noGround, "NEP0701"},
      {-4, 250, &LTerrainCategory::L_HE, &LGroundCategory::L_PLAIN, "HEP0099"},
  };
  for (const Case& c : cases)
  {
    // Seven characters and the terminator fill the buffer exactly. The x filling makes a character
    // that was not written show up in the comparison.
    char name[8] = "xxxxxxx";
    MakeTileName(name, c.tile, c.variant, *c.terrain, *c.ground);
    EXPECT_STREQ(name, c.name);
  }
  // A null buffer has to be tolerated; the check is that the call returns.
  MakeTileName(nullptr, 1, 1, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN);
  // The description holds no variant, so its name ends in 00.
  EXPECT_EQ(GetTileDescName({LTerrainCategory::L_HE, LGroundCategory::L_FOREST, 5}), "HEF0500");
}

// Parsing ignores case and wants exactly seven characters: six, eight or null give id -1 for both
// categories and 0 for both numbers. MO and WA come back as neutral terrain, so the terrain such a
// name was made from cannot be recovered.
TEST_F(GameData3bTest, TileNamesAndCodesParseBack)
{
  struct Case
  {
    const char* name;
    int32_t terrain;
    int32_t ground;
    int32_t tile;
    int32_t variant;
  };
  const int32_t ne = LTerrainCategory::L_NE.GetId();
  // In XXQ1a03 no letter matches, yet the numbers are still read: 1a stops at the letter and gives
  // 1, and 03 gives 3.
  const Case cases[] = {
      {"HUP0312", LTerrainCategory::L_HU.GetId(), LGroundCategory::L_PLAIN.GetId(), 3, 12},
      {"hup0312", LTerrainCategory::L_HU.GetId(), LGroundCategory::L_PLAIN.GetId(), 3, 12},
      {"MOM0100", ne, LGroundCategory::L_MOUNTAIN.GetId(), 1, 0},
      {"waw8107", ne, LGroundCategory::L_WATER.GetId(), 81, 7},
      {"XXQ1a03", -1, -1, 1, 3},
      {"HUP031", -1, -1, 0, 0},
      {"HUP03120", -1, -1, 0, 0},
      {nullptr, -1, -1, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name != nullptr ? c.name : "null");
    EXPECT_EQ(TerrainFromTileName(c.name).GetId(), c.terrain);
    EXPECT_EQ(GroundFromTileName(c.name).GetId(), c.ground);
    EXPECT_EQ(GetTileNumberFromName(c.name), c.tile);
    EXPECT_EQ(GetTileVariantFromName(c.name), c.variant);
  }
  // Equal ids do not show which table a category belongs to; this checks that the result is bound
  // to the loaded registry.
  EXPECT_EQ(TerrainFromTileName("HUP0312").GetTable(), Registry().GetTerrainCategories());

  EXPECT_EQ(TerrainFromCode("wa").GetId(), ne);
  EXPECT_EQ(TerrainFromCode("Mo").GetId(), ne);
  EXPECT_EQ(TerrainFromCode("DW").GetId(), LTerrainCategory::L_DW.GetId());
  EXPECT_FALSE(TerrainFromCode("XY").IsBound());
  EXPECT_FALSE(TerrainFromCode("").IsBound());
  EXPECT_FALSE(TerrainFromCode(nullptr).IsBound());
  // A text that merely begins with a known code must not match. The same holds for PF as a ground
  // letter below.
  EXPECT_FALSE(TerrainFromCode("NEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA").IsBound());
  EXPECT_EQ(GroundFromLetter("f").GetId(), LGroundCategory::L_FOREST.GetId());
  EXPECT_FALSE(GroundFromLetter("PF").IsBound());
  EXPECT_FALSE(GroundFromLetter("Q").IsBound());

  // The key needs only the ids, so null tables will do: 2 * 4096 + 1 * 256 + 5 = 8453.
  EXPECT_EQ(GetTileKey({LTerrainCategory(nullptr, 2), LGroundCategory(nullptr, 1), 5}), 8453u);
}

TEST_F(GameData3bTest, TileVariationsCountEveryTileTheMapNeeds)
{
  const CTileVariation* tiles = Registry().GetTileVariations();
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->GetCount(0, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN), 4);
  EXPECT_EQ(tiles->GetCount(81, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN), 2);
  EXPECT_EQ(tiles->GetCount(0, LTerrainCategory::L_UN, LGroundCategory::L_FOREST), 3);
  // Water and mountains rows are written as WA and MO and count for the
  // neutral terrain only.
  EXPECT_EQ(tiles->GetCount(40, LTerrainCategory::L_NE, LGroundCategory::L_WATER), 2);
  EXPECT_EQ(tiles->GetCount(40, LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN), 1);
  EXPECT_EQ(tiles->GetCount(40, LTerrainCategory::L_HU, LGroundCategory::L_WATER), 0);
  // Combinations without rows, and tile 82 just past the last counted one above, answer 0.
  EXPECT_EQ(tiles->GetCount(1, LTerrainCategory::L_HU, LGroundCategory::L_FOREST), 0);
  EXPECT_EQ(tiles->GetCount(82, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN), 0);
}

TEST_F(GameData3bTest, LandmarksAreSquaresWithTheirNames)
{
  const TGlobalTable* landmarks = Registry().GetLandmarks();
  ASSERT_NE(landmarks, nullptr);
  EXPECT_EQ(landmarks->Size(), 16u);
  for (const TGlobalTable::Entry& entry : *landmarks)
  {
    // The cast also checks the record's type: a record of another class gives null and ends the
    // test.
    const auto* landmark = dynamic_cast<const TLandmark*>(entry.second);
    ASSERT_NE(landmark, nullptr);
    EXPECT_EQ(landmark->GetCX(), landmark->GetCY());
    EXPECT_NE(*landmark->GetName(), '\0');
  }
  const auto* volcano = FindRecord<const TLandmark>(landmarks, CKelmoraID("G000MM0003"));
  ASSERT_NE(volcano, nullptr);
  EXPECT_STREQ(volcano->GetName(), "Volcan");
  EXPECT_EQ(volcano->GetCX(), 3);
  EXPECT_TRUE(volcano->IsMountain());
  const auto* stones = FindRecord<const TLandmark>(landmarks, CKelmoraID("G000MM0001"));
  ASSERT_NE(stones, nullptr);
  EXPECT_FALSE(stones->IsMountain());
}

TEST_F(GameData3bTest, NobleActionsAreFoundByCategory)
{
  const TNobleActionList* actions = Registry().GetNobleActions();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->Size(), Registry().GetNobleActionCategories()->GetEntries().size());
  const TNobleAction* duel = actions->Find(LNobleActionCat::L_DUEL);
  ASSERT_NE(duel, nullptr);
  EXPECT_EQ(duel->GetCategory(), LNobleActionCat::L_DUEL);
  EXPECT_EQ(duel->GetChance(), 100);
  EXPECT_STREQ(duel->GetName(), "Duel");
  EXPECT_STRNE(duel->GetDescription(), "");
  // An empty category and an id unknown to the category table both find nothing.
  EXPECT_EQ(actions->Find(LNobleActionCat()), nullptr);
  EXPECT_EQ(actions->Find(LNobleActionCat(Registry().GetNobleActionCategories(), 99)), nullptr);
}

TEST_F(GameData3bTest, AiAttitudesAnswerPerCategoryAndDifficulty)
{
  const CAiAttitudesTable* table = Registry().GetAiAttitudes();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Size(), 4u);
  const CAiAttitudes* large = table->Find(LAttitudesCategory::L_AI_LARGE);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->GetCategory(), LAttitudesCategory::L_AI_LARGE);
  EXPECT_STREQ(large->GetName(), "Grand royaume");
  EXPECT_EQ(large->GetBudget(AiBudget::Units).Get(), 45);
  EXPECT_EQ(large->GetBudget(AiBudget::SpellCast).Get(), 50);
  EXPECT_EQ(large->GetBudget(AiBudget::Isolated).Get(), 50);
  EXPECT_EQ(large->GetInterest(AiInterest::Cities), 80);
  EXPECT_EQ(large->GetInterest(AiInterest::Trainers), 20);
  EXPECT_EQ(large->GetObjectiveShare().Get(), 300);
  EXPECT_EQ(large->GetLMin(), 3);
  EXPECT_EQ(large->GetLMax(), 8);
  EXPECT_EQ(large->GetRMax(), 5);
  EXPECT_EQ(large->GetIncomeBonus(LDifficultyLevel::L_EASY), 0);
  EXPECT_EQ(large->GetIncomeBonus(LDifficultyLevel::L_VERY_HARD), 25);
  EXPECT_EQ(large->GetExperienceBonus(LDifficultyLevel::L_HARD), 5);
  // An empty difficulty, or one with an unknown id, gives a bonus of 0.
  EXPECT_EQ(large->GetExperienceBonus(LDifficultyLevel()), 0);
  EXPECT_EQ(large->GetIncomeBonus(LDifficultyLevel(Registry().GetDifficultyLevels(), 9)), 0);
  EXPECT_EQ(table->Find(LAttitudesCategory()), nullptr);
}

TEST_F(GameData3bTest, EveryRaceHasChatLinesOfEveryCategoryInTheLoadedLanguage)
{
  const CAiMessagesTable* messages = Registry().GetAiMessages();
  ASSERT_NE(messages, nullptr);
  // The loops go through every pair of race and category of the loaded tables, so a single pair
  // without lines fails here.
  for (const TGlobalTable::Entry& race : *Registry().GetRaces())
  {
    for (const EnumEntry& entry : Registry().GetAiMsgCategories()->GetEntries())
    {
      const CAiMessageCategory* lines =
          messages->Find(race.first, Registry().GetAiMsgCategories()->FindById(entry.id));
      ASSERT_NE(lines, nullptr);
      EXPECT_GE(lines->GetCount(), 1);
    }
  }
  // Two rows of one race and category are two lines in row order, converted
  // to the game's character set.
  const CAiMessageCategory* hate = messages->Find(CKelmoraID("G000RR0001"), LAiMsgCategory::L_HATE_MESSAGE);
  ASSERT_NE(hate, nullptr);
  ASSERT_EQ(hate->GetCount(), 2);
  // E9 is the one-byte code of an accented e. A hex escape takes in every hex digit after it, so
  // it matters that s, g and r are none.
  EXPECT_STREQ(hate->GetLine(0), "Vos jours sont compt\xE9s. Les l\xE9gions arrivent.");
  EXPECT_STREQ(hate->GetLine(1), "Agenouillez-vous devant la Couronne ou p\xE9rissez.");
  EXPECT_STREQ(hate->GetLine(2), "");
  EXPECT_EQ(messages->Find(CKelmoraID("G000RR0009"), LAiMsgCategory::L_HATE_MESSAGE), nullptr);
}

// Refused lines are not stored, so only the first of the four calls counts. An index outside the
// range, here -1, reads as an empty string.
TEST(AiMessageCategoryTest, LinesHoldOneToSixtyFourCharacters)
{
  CAiMessageCategory lines(CKelmoraID("G000RR0001"), LAiMsgCategory());
  EXPECT_TRUE(lines.AddLine(std::string(64, 'a').c_str()));
  EXPECT_FALSE(lines.AddLine(std::string(65, 'b').c_str()));
  EXPECT_FALSE(lines.AddLine(""));
  EXPECT_FALSE(lines.AddLine(nullptr));
  ASSERT_EQ(lines.GetCount(), 1);
  EXPECT_EQ(std::string(lines.GetLine(0)), std::string(64, 'a'));
  EXPECT_STREQ(lines.GetLine(-1), "");
}
}
