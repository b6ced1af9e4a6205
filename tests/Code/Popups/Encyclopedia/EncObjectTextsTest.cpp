// The texts of the encyclopedia's stack, city, ruin and object pages, over
// a text table whose texts are their identifiers followed by their
// placeholders.
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Strategic/Texts/SpellTexts.h"

#include "Base/CCurrency.h"
#include "IdTextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Loads the text table once per test and lets the expected strings spell out which texts were
// joined and which value filled which placeholder.
class EncObjectTextsTest : public testing::Test
{
protected:
  // An entry with an empty pattern yields its bare identifier. One with placeholders yields the
  // identifier and then the values, separated by spaces, so "%NAME% %RACE%" under X005TA0433
  // becomes "X005TA0433 Keep Men".
  EncObjectTextsTest()
      : m_texts({{"X005TA0155", ""},
                 {"X005TA0409", ""},
                 {"X005TA0429", "%NAME% %RACE% %LEVEL% %HP%"},
                 {"X005TA0095", ""},
                 {"X005TA0663", "%LEVEL%"},
                 {"X005TA0433", "%NAME% %RACE%"},
                 {"X005TA0431", "%LEADER%"},
                 {"X005TA0619", ""},
                 {"X005TA0186", "%RUINNAME%"},
                 {"X005TA0187", "%RUINNAME%"},
                 {"X005TA0171", ""},
                 {"X005TA0652", ""},
                 {"X005TA0097", ""},
                 {"X005TA0098", "%NAME% %KILLER%"},
                 {"X005TA0658", "%NAME%"},
                 {"X005TA0051", ""},
                 {"X005TA0055", "%QTY%"},
                 {"X005TA0059", "%QTY%"},
                 {"X005TA0340", "%RACE%"},
                 {"X005TA0341", ""},
                 {"X005TA0342", ""},
                 {"X005TA0343", ""},
                 {"X005TA0541", "%RACE% %NOW% %TOTAL% %PERCENT%"},
                 {"X005TA0660", "%NAME% %DESC% %CASTCOST%"},
                 {"X005TA0661", "%CASTCOST%"},
                 {"X005TA0529", "%PRICE%"},
                 {"X005TA0350", "%PLAYER%"},
                 {"X005TA0351", "%PLAYER% %TYPE%"},
                 {"X005TA0352", ""},
                 {"X005TA0353", ""},
                 {"X005TA0354", ""},
                 {"X005TA0355", ""},
                 {"X005TA0065", ""},
                 {"X005TA0066", ""},
                 {"X005TA0067", ""},
                 {"X005TA0653", "%NAME% %DESC%"},
                 {"X005TA0438", "%LEVEL%"},
                 {"X005TA0136", "%SOURCE%"},
                 {"X005TA0472", "%DESC%"},
                 {"X005TA0137", "%DURATION%"},
                 {"X005TA0530", "%COST%"},
                 {"X005TA0657", "%NAME%"}})
  {
  }

  void SetUp() override { ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error(); }

  // Builds an amount with two kinds filled. Clear comes first because Set touches one slot at a
  // time and the others must be zero. Slot 0 is printed through X005TA0055 and slot 1 through
  // X005TA0059.
  static CCurrency Gold(int gold, int red = 0)
  {
    CCurrency amount;
    amount.Clear();
    amount.Set(0, gold);
    amount.Set(1, red);
    return amount;
  }

  zvtest::IdTextTable m_texts;
};

TEST_F(EncObjectTextsTest, StackAndCityPagesNameTheOwnersRaceOrNobody)
{
  // A null race stands for an owner that has none to name, and gives X005TA0155 instead.
  EXPECT_STREQ(EncOwnerRaceText("Dwarves").c_str(), "Dwarves");
  EXPECT_STREQ(EncOwnerRaceText(nullptr).c_str(), "X005TA0155");
  // The layout is the name, the race on the next line, a blank line and then the closing text. A
  // null name leaves its line empty but keeps the line break, so the race stays on the second
  // line.
  EXPECT_STREQ(EncStackNoSpyText("Ulna", EncOwnerRaceText("Dwarves")).c_str(), "Ulna\nDwarves\n\nX005TA0409");
  EXPECT_STREQ(EncStackNoSpyText(nullptr, EncOwnerRaceText(nullptr)).c_str(), "\nX005TA0155\n\nX005TA0409");
}

TEST_F(EncObjectTextsTest, CityTextsGiveTheRankRegenerationAndTheLeaderInside)
{
  const struct
  {
    const char* name;
    // The first member marks a capital, which shows X005TA0095 and no size. Otherwise the second
    // member is the size, printed through X005TA0663, so {false, 3} gives "X005TA0663 3".
    EncCityRank rank;
    int regeneration;
    const char* text;
  } cases[] = {
      {"a capital", {true, 0}, 50, "X005TA0429 Keep Men X005TA0095 50"},
      {"a village of size 3", {false, 3}, 20, "X005TA0429 Keep Men X005TA0663 3 20"},
      {"a village of size 1", {false, 1}, 0, "X005TA0429 Keep Men X005TA0663 1 0"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(EncCityInfoText("Keep", ky_string("Men"), c.rank, c.regeneration).c_str(), c.text) << c.name;
  // Without a spy the text has the name and race but neither rank nor regeneration.
  EXPECT_STREQ(EncCityNoSpyText("Keep", ky_string("Men")).c_str(), "X005TA0433 Keep Men");
  EXPECT_STREQ(EncCityStackText("Ulna").c_str(), "X005TA0431 Ulna");
  // A city without a leader inside says so alone.
  EXPECT_STREQ(EncCityStackText(nullptr).c_str(), "X005TA0619");
}

TEST_F(EncObjectTextsTest, RuinsBagsAndSitesSayWhatTheyHold)
{
  // The flag picks between two texts that both take the ruin's name: true gives X005TA0186, false
  // X005TA0187.
  EXPECT_STREQ(EncRuinClosedText(true, "Old Mill").c_str(), "X005TA0186 Old Mill");
  EXPECT_STREQ(EncRuinClosedText(false, "Old Mill").c_str(), "X005TA0187 Old Mill");
  const struct
  {
    // While the contents are hidden the number of items makes no difference: 0 and 8 give the same
    // text. Once they are shown, up to six items need no text and the seventh brings X005TA0652,
    // which is why 6 and 7 are both tried.
    bool contents;
    int items;
    const char* text;
  } bags[] = {{false, 0, "X005TA0171"}, {false, 8, "X005TA0171"}, {true, 3, ""}, {true, 6, ""},
              {true, 7, "X005TA0652"},  {true, 8, "X005TA0652"}};
  for (const auto& c : bags)
    EXPECT_STREQ(EncBagText(c.contents, c.items).c_str(), c.text) << c.contents << " " << c.items;
  EXPECT_STREQ(EncSiteText("Market", "Goods for gold").c_str(), "Market\n\nGoods for gold");
  // Null name and description count as empty, and the blank line between them remains.
  EXPECT_STREQ(EncSiteText(nullptr, nullptr).c_str(), "\n\n");
}

TEST_F(EncObjectTextsTest, TombsListTheirGravesWithTheKillerOrNobody)
{
  // Without graves the heading X005TA0097 is left out too.
  EXPECT_STREQ(EncTombText({}).c_str(), "");
  const std::vector<EncTombEntry> graves{{ky_string("Scouts"), "Orla"}, {ky_string("Guards"), nullptr}};
  // The heading and the graves follow one another with no separator, because line breaks are left
  // to the texts themselves. A null killer is replaced by X005TA0155.
  EXPECT_STREQ(EncTombText(graves).c_str(), "X005TA0097X005TA0098 Scouts OrlaX005TA0098 Guards X005TA0155");
  EXPECT_STREQ(EncRodText("Dwarves").c_str(), "X005TA0658 Dwarves");
}

// The crystal's owner line for each ground and viewer.
TEST_F(EncObjectTextsTest, CrystalsTellWhoseGroundTheyStandOn)
{
  const struct
  {
    const char* name;
    const char* race;
    // The first member says that there is a viewer, the second that the ground is the viewer's
    // own. X005TA0343 is added when a viewer looks at ground that is not theirs, so it is missing
    // both for the owner and where there is no viewer.
    EncCrystalViewer viewer;
    const char* text;
  } cases[] = {
      {"neutral ground, no viewer", nullptr, {false, false}, "X005TA0342"},
      {"neutral ground, a viewer", nullptr, {true, false}, "X005TA0342\n\nX005TA0343"},
      {"the viewer's own ground", "Men", {true, true}, "X005TA0341"},
      {"another race's ground", "Men", {true, false}, "X005TA0340 Men\n\nX005TA0343"},
      {"a race's ground, no viewer", "Men", {false, false}, "X005TA0340 Men"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(EncCrystalOwnerText(c.race, c.viewer).c_str(), c.text) << c.name;
  // The zero in slot 0 is not listed, and the entry ends with a line break.
  EXPECT_STREQ(EncCrystalIncomeText(Gold(0, 25)).c_str(), "X005TA0051 X005TA0059 25\n");
}

TEST_F(EncObjectTextsTest, TheRaceShareIsAnIntegerPercentAndZeroOnAnEmptyMap)
{
  const struct
  {
    // The percentage is the cells' share of the total as a whole number, so 1 of 3 gives 33. A
    // total of 0 must give 0 percent instead of dividing by zero.
    int cells, total;
    const char* text;
  } cases[] = {{25, 100, "X005TA0541 Men 25 100 25"},
               {1, 3, "X005TA0541 Men 1 3 33"},
               {0, 50, "X005TA0541 Men 0 50 0"},
               {0, 0, "X005TA0541 Men 0 0 0"}};
  for (const auto& c : cases)
    EXPECT_STREQ(EncRaceShareText("Men", c.cells, c.total).c_str(), c.text);
}

TEST_F(EncObjectTextsTest, ItemsShowAWandsCastingCostAndTheirPrice)
{
  // The casting cost is nested: the amount becomes "X005TA0059 30", that fills X005TA0661, and the
  // result fills the item text's last placeholder. A null cost leaves that placeholder empty,
  // hence the space at the end of the ring's text.
  const CCurrency cost = Gold(0, 30);
  EXPECT_STREQ(EncItemText("Wand", "Burns", &cost).c_str(), "X005TA0660 Wand Burns X005TA0661 X005TA0059 30");
  EXPECT_STREQ(EncItemText("Ring", "Shines", nullptr).c_str(), "X005TA0660 Ring Shines ");
  EXPECT_STREQ(EncItemPriceText(Gold(120)).c_str(), "X005TA0529 X005TA0055 120");
}

TEST_F(EncObjectTextsTest, PlayersShowTheirRelationToTheViewer)
{
  const struct
  {
    int lord;
    // Self uses X005TA0350 with the name alone, while the other relations use X005TA0351 with a
    // relation text. Neutral shares X005TA0065 with peace but has nothing after the last blank
    // line, although both rows have lord 1.
    EncRelation relation;
    const char* text;
  } cases[] = {
      {0, EncRelation::kSelf, "About\n\nX005TA0350 Orla"},
      {0, EncRelation::kWar, "About\n\nX005TA0351 Orla X005TA0066\n\nX005TA0352"},
      {1, EncRelation::kPeace, "About\n\nX005TA0351 Orla X005TA0065\n\nX005TA0353X005TA0354"},
      {2, EncRelation::kAlliance, "About\n\nX005TA0351 Orla X005TA0067\n\nX005TA0353X005TA0355"},
      {1, EncRelation::kNeutral, "About\n\nX005TA0351 Orla X005TA0065\n\n"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(EncPlayerText("Orla", "About", c.lord, c.relation).c_str(), c.text);
}

TEST_F(EncObjectTextsTest, SpellsShowLevelSourceChangeAndASummonsLifetime)
{
  EXPECT_STREQ(EncSpellTitleText("Frost", "Cold").c_str(), "X005TA0653 Frost Cold");
  // The parts are joined without separators. A null lifetime leaves out X005TA0137 altogether,
  // whereas "4" appends it with its number.
  EXPECT_STREQ(SpellInfoText(2, "Water", "Slows", nullptr).c_str(),
               "X005TA0438 2X005TA0136 WaterX005TA0472 Slows");
  EXPECT_STREQ(SpellInfoText(3, "Life", "Calls", "4").c_str(),
               "X005TA0438 3X005TA0136 LifeX005TA0472 CallsX005TA0137 4");
  // A spell without a damage source (a blessing, a wand's charm) names none.
  EXPECT_STREQ(SpellInfoText(1, "", "Heals", nullptr).c_str(), "X005TA0438 1X005TA0472 Heals");
  EXPECT_STREQ(EncSpellBuyText(Gold(300)).c_str(), "X005TA0530 X005TA0055 300");
  EXPECT_STREQ(EncBuildingNameText("Forge").c_str(), "X005TA0657 Forge");
}
}
