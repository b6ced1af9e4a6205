/*
 * Checks the rules for researching a spell: which page a spell stands on, what a page shows and
 * when research is open, how an order is answered, and how prices are written. The page and order
 * tests pass plain values and need no setup, while the text tests run on a fixture that loads an
 * id text table first. Each test walks a table of cases and puts the case's name into a mismatch.
 * Results are chained as a caller would chain them: the decision for a page or an order feeds the
 * lookup of its text.
 */
#include "Popups/Research/ResearchRules.h"
#include "Popups/Research/ResearchTexts.h"

#include "Base/CCurrency.h"
#include "IdTextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Adding 10 keeps the number at two digits for n from 0 to 89, so the id keeps its length: 1 gives
// G000SS0011.
CKelmoraID ResearchSpellId(int n)
{
  return CKelmoraID(("G000SS00" + std::to_string(10 + n)).c_str());
}

// Keeps the numbers in the order given. The vectors are compared element by element, so an
// expected page has to be written in ascending order.
std::vector<CKelmoraID> ResearchIds(std::initializer_list<int> numbers)
{
  std::vector<CKelmoraID> ids;
  for (const int n : numbers)
    ids.push_back(ResearchSpellId(n));
  return ids;
}

TEST(ResearchPages, EachPageHoldsItsLevelSortedWithTheKnownSpellsWhateverTheirLevel)
{
  // Researchable: 1 (level 1), 5 (level 5), 4 (level 4), 2 (level 1),
  // 7 (level 3); known: 3 (level 1), 6 (level 5), 8 (level 9: no page).
  const std::vector<ResearchSpell> researchable = {{ResearchSpellId(5), 5},
                                                   {ResearchSpellId(2), 1},
                                                   {ResearchSpellId(4), 4},
                                                   {ResearchSpellId(1), 1},
                                                   {ResearchSpellId(7), 3}};
  const std::vector<ResearchSpell> known = {
      {ResearchSpellId(6), 5}, {ResearchSpellId(3), 1}, {ResearchSpellId(8), 9}};
  // The expected pages are indexed by level minus one, so the empty second entry is level 2. Both
  // limits hold back researchable spells alone: with highestAllowed 4, spell 5 leaves the last
  // page and the known spell 6 stays; with levelLimit 3, spells 4 and 5 both go, which empties the
  // fourth page.
  const struct
  {
    const char* name;
    int levelLimit;
    int highestAllowed;
    std::vector<std::vector<CKelmoraID>> pages;
  } cases[] = {
      {"all levels granted",
       5,
       5,
       {ResearchIds({1, 2, 3}), {}, ResearchIds({7}), ResearchIds({4}), ResearchIds({5, 6})}},
      {"a lord that is no mage: no level 5 to research, the known one stays",
       5,
       4,
       {ResearchIds({1, 2, 3}), {}, ResearchIds({7}), ResearchIds({4}), ResearchIds({6})}},
      {"a scenario limit of 3 keeps higher spells off but the known ones on",
       3,
       5,
       {ResearchIds({1, 2, 3}), {}, ResearchIds({7}), {}, ResearchIds({6})}},
  };
  for (const auto& c : cases)
  {
    // A plain local can be captured by value, which a member of c cannot be by its name alone.
    const int highest = c.highestAllowed;
    const ResearchPages pages = BuildResearchPages(researchable, known, c.levelLimit,
                                                   [highest](int level) { return level <= highest; });
    // The index into the expected pages is not checked, so each case must list an entry for every
    // page, empty ones included.
    for (int page = 0; page < kResearchPageCount; ++page)
      EXPECT_EQ(pages[static_cast<std::size_t>(page)], c.pages[static_cast<std::size_t>(page)])
          << c.name << ": page " << page;
  }
}

TEST(ResearchPages, WhatAPageShowsAndWhenTheResearchButtonIsOpen)
{
  // Pages count from 0 while the limit is a level: with a limit of 3, page 2 is level 3 and still
  // shows its list, while page 3 is level 4 and lies above it. Where the limit and the missing
  // grant both apply, the limit decides the text.
  const struct
  {
    const char* name;
    int page;
    int levelLimit;
    bool levelAllowed;
    bool hasSelection;
    bool selectedKnown;
    ResearchPageShow show;
    const char* text;
    bool open;
  } cases[] = {
      {"a spell to research", 0, 5, true, true, false, ResearchPageShow::kList, nullptr, true},
      {"a known spell", 0, 5, true, true, true, ResearchPageShow::kList, nullptr, false},
      {"an empty page", 2, 5, true, false, false, ResearchPageShow::kList, nullptr, false},
      {"above the scenario's limit", 3, 3, true, true, false, ResearchPageShow::kAboveLimit, "X005TA0287",
       false},
      {"above the limit, even when not granted", 4, 3, false, true, false, ResearchPageShow::kAboveLimit,
       "X005TA0287", false},
      // The hidden list still holds its first spell as selected: the button
      // stays closed all the same.
      {"a level the lord is not granted", 4, 5, false, true, false, ResearchPageShow::kNotAllowed,
       "X005TA0444", false},
      {"the last level within the limit", 2, 3, true, true, false, ResearchPageShow::kList, nullptr, true},
  };
  for (const auto& c : cases)
  {
    const ResearchPageShow show = DecideResearchPage(c.page, c.levelLimit, c.levelAllowed);
    EXPECT_EQ(show, c.show) << c.name;
    const char* text = GetResearchPageText(show);
    // A null text in a case means that the lookup has to return null as well, so that an empty
    // string would not pass.
    if (c.text == nullptr)
      EXPECT_EQ(text, nullptr) << c.name;
    else
      EXPECT_STREQ(text, c.text) << c.name;
    // Research opens only when the list is shown, a spell is selected and that spell is not known
    // yet; the cases close it by each of these in turn.
    EXPECT_EQ(IsResearchOpen(show, c.hasSelection, c.selectedKnown), c.open) << c.name;
  }
}

TEST(ResearchOrder, TheChecksComeInOrder)
{
  // The first row also fails the later checks, so it shows that the missing building wins over
  // them. The row without a price cannot be paid either, and still gets kNoPrice rather than
  // kCannotPay.
  const struct
  {
    const char* name;
    bool magic;
    bool researchedThisTurn;
    bool hasPrice;
    bool canPay;
    ResearchOrderAnswer answer;
    // Null for kNoPrice, the one refusal here that comes without a message.
    const char* text;
  } cases[] = {
      {"no magic building before anything else", false, true, false, false,
       ResearchOrderAnswer::kNoMagicBuilding, "X005TA0074"},
      {"a second research this turn, even with the mana", true, true, true, true,
       ResearchOrderAnswer::kResearchedThisTurn, "X005TA0252"},
      {"no price: nothing", true, false, false, false, ResearchOrderAnswer::kNoPrice, nullptr},
      {"too poor", true, false, true, false, ResearchOrderAnswer::kCannotPay, "X005TA0251"},
      {"the question", true, false, true, true, ResearchOrderAnswer::kAsk, "X005TA0269"},
  };
  for (const auto& c : cases)
  {
    const ResearchOrderAnswer answer =
        DecideResearchOrder(c.magic, c.researchedThisTurn, c.hasPrice, c.canPay);
    EXPECT_EQ(answer, c.answer) << c.name;
    const char* text = GetResearchOrderText(answer);
    if (c.text == nullptr)
      EXPECT_EQ(text, nullptr) << c.name;
    else
      EXPECT_STREQ(text, c.text) << c.name;
  }
}

class ResearchTextsTest : public ::testing::Test
{
protected:
  // The expected strings contain the ids, so a wrong id shows up even between entries with the
  // same placeholder, such as those with %QTY%. A new table is built for each test.
  zvtest::IdTextTable m_texts{{{"X005TA0425", "%WHITEAMOUNT%"},
                               {"X005TA0426", "%REDAMOUNT%"},
                               {"X005TA0427", "%ORANGEAMOUNT%"},
                               {"X005TA0428", "%YELLOWAMOUNT%"},
                               {"X005TA0286", ""},
                               {"X005TA0207", ""},
                               {"X005TA0055", "%QTY%"},
                               {"X005TA0056", "%QTY%"},
                               {"X005TA0057", "%QTY%"},
                               {"X005TA0058", "%QTY%"},
                               {"X005TA0059", "%QTY%"}}};
};

// The bank holds gold at 0, then red, yellow, orange and white.
CCurrency ResearchAmounts(int gold, int red, int yellow, int orange, int white)
{
  CCurrency amounts;
  // The position in this array is the index handed to Set, so its order must stay that of the
  // bank.
  const int values[] = {gold, red, yellow, orange, white};
  for (int index = 0; index < 5; ++index)
    amounts.Set(index, values[index]);
  return amounts;
}

TEST_F(ResearchTextsTest, PricesNameEachManaAboveZeroWhiteFirstAndNeverGold)
{
  // Stops here with the table's own error, since without the texts the comparisons below would
  // fail for an unrelated reason.
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  // The amounts in the first case rise in the order of writing: white 1, yellow 2, red 3, orange
  // 4. That differs from the order of the arguments, so a text in bank order would not match. Each
  // part brings its own leading space.
  const struct
  {
    const char* name;
    CCurrency amounts;
    const char* text;
  } cases[] = {
      {"every mana", ResearchAmounts(0, 3, 2, 4, 1), " X005TA0425 1 X005TA0428 2 X005TA0426 3 X005TA0427 4"},
      {"gold is no mana", ResearchAmounts(50, 0, 0, 0, 7), " X005TA0425 7"},
      {"orange alone", ResearchAmounts(0, 0, 0, 9, 0), " X005TA0427 9"},
      {"nothing", ResearchAmounts(0, 0, 0, 0, 0), ""},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(ManaPartsText(c.amounts).c_str(), c.text) << c.name;
}

TEST_F(ResearchTextsTest, TheCostTextHasTheResearchPriceThenTheCastingCostEachWrittenAsEveryPrice)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const CCurrency price = ResearchAmounts(0, 0, 0, 0, 2);
  const CCurrency casting = ResearchAmounts(0, 1, 0, 0, 0);
  const CCurrency golden = ResearchAmounts(50, 12, 0, 0, 0);
  const CCurrency gold = ResearchAmounts(20, 0, 0, 0, 0);
  const CCurrency every = ResearchAmounts(150, 2, 3, 4, 25);
  // The cases point to the amounts above, and a null pointer stands for a price that does not
  // exist. Its line is then left out together with the line break, which appears only between two
  // lines. Within a line the parts are joined by commas, gold first, then white, orange, yellow
  // and red: 150, 25, 4, 3, 2. This is not the order ManaPartsText uses.
  const struct
  {
    const char* name;
    const CCurrency* price;
    const CCurrency* casting;
    const char* text;
  } cases[] = {
      {"both", &price, &casting, "X005TA0286 X005TA0056 2\nX005TA0207 X005TA0059 1"},
      {"no research price", nullptr, &casting, "X005TA0207 X005TA0059 1"},
      {"no casting cost for the lord", &price, nullptr, "X005TA0286 X005TA0056 2"},
      {"neither", nullptr, nullptr, ""},
      {"a price in gold and mana", &golden, nullptr, "X005TA0286 X005TA0055 50, X005TA0059 12"},
      {"a casting cost in gold and mana", nullptr, &golden, "X005TA0207 X005TA0055 50, X005TA0059 12"},
      {"a casting cost in gold alone", &price, &gold, "X005TA0286 X005TA0056 2\nX005TA0207 X005TA0055 20"},
      {"every mana after the gold", &every, nullptr,
       "X005TA0286 X005TA0055 150, X005TA0056 25, X005TA0057 4, X005TA0058 3, X005TA0059 2"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(ResearchCostText(c.price, c.casting).c_str(), c.text) << c.name;
}
} // namespace
