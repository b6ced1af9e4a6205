// What the spell books and the wand screen show and decide: the pages of a
// player's spells, which icons are dimmed, which casts are refused with
// which text, the costs as the screens write them, and the spell items of a
// stack in the order the wand screen lists them.
#include "CheckFixture.h"
#include "IdTextTable.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Popups/Spells/Rules/SpellPages.h"
#include "Popups/Spells/Rules/WandEntries.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CastCheckCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Spells of the sample game data, with their levels.
const CKelmoraID kSpellMend("G000SS0001");      // level 1
const CKelmoraID kSpellStrength("G000SS0002");  // level 2
const CKelmoraID kSpellWeaken("G000SS0030");    // level 1
const CKelmoraID kSpellDeathBolt("G000SS0032"); // level 3
const CKelmoraID kSpellRaiseDead("G000SS0033"); // level 4
// Spell items of the sample game data: scrolls of levels 1, 1 and 3, wands
// of levels 2 and 1 (the wands pay red 20 and yellow 15), and an armour.
const CKelmoraID kScrollOfMend("G000IG0027");  // G000SS0001, level 1
const CKelmoraID kScrollOfFirst("G000IG0026"); // G000SS0045, level 1
const CKelmoraID kScrollOfThird("G000IG0028"); // G000SS0040, level 3
const CKelmoraID kWandOfSecond("G000IG0029");  // G000SS0046, level 2, G0050
const CKelmoraID kWandOfFirst("G000IG0030");   // G000SS0042, level 1, G0030
const CKelmoraID kArmour("G000IG0001");
// A leader that may use wands and scrolls.
const CKelmoraID kSpellRulesWandLeader("G000UU4103");

CCurrency Gold(int gold)
{
  CCurrency amount;
  amount.Clear();
  amount.Set(0, gold);
  return amount;
}

CCurrency Mana(int red, int yellow, int orange, int white)
{
  CCurrency amount;
  amount.Clear();
  amount.Set(1, red);
  amount.Set(2, yellow);
  amount.Set(3, orange);
  amount.Set(4, white);
  return amount;
}

std::string PageText(const std::vector<SpellPageEntry>& page)
{
  std::string text;
  for (const SpellPageEntry& entry : page)
    text += (text.empty() ? "" : " ") + zvtest::IdText(entry.spell) + (entry.castable ? "" : "*");
  return text;
}

class SpellRules : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  zvtest::IdTextTable m_texts{{{"X005TA0207", ""},
                               {"X005TA0425", "%WHITEAMOUNT%"},
                               {"X005TA0426", "%REDAMOUNT%"},
                               {"X005TA0427", "%ORANGEAMOUNT%"},
                               {"X005TA0428", "%YELLOWAMOUNT%"},
                               {"X005TA0055", "%QTY%"}}};
};
}

// Each known spell lands on the page of its level, in the order the player
// learnt them; a player that knows none has five empty pages.
TEST_F(SpellRules, PagesHoldTheKnownSpellsByLevelInTheOrderLearnt)
{
  for (const CKelmoraID& spell : {kSpellDeathBolt, kSpellWeaken, kSpellStrength, kSpellMend, kSpellRaiseDead})
    zvtest::AddKnownSpell(*m_map, 1, zvtest::IdText(spell).c_str());
  const SpellPages pages = BuildSpellPages(m_map.get(), zvtest::VisitorPlayer(1));
  EXPECT_EQ(PageText(pages[0]), "G000SS0030 G000SS0001");
  EXPECT_EQ(PageText(pages[1]), "G000SS0002");
  EXPECT_EQ(PageText(pages[2]), "G000SS0032");
  EXPECT_EQ(PageText(pages[3]), "G000SS0033");
  EXPECT_EQ(PageText(pages[4]), "");
  const SpellPages none = BuildSpellPages(m_map.get(), zvtest::VisitorPlayer(2));
  for (const auto& page : none)
    EXPECT_TRUE(page.empty());
  const SpellPages stranger = BuildSpellPages(m_map.get(), CKelmoraID("S001PL0077"));
  for (const auto& page : stranger)
    EXPECT_TRUE(page.empty());
}

// A book opens on the page it was closed on, else on the first page with a
// spell, else on the first page.
TEST_F(SpellRules, TheBookOpensOnTheRememberedOrFirstFilledPage)
{
  zvtest::AddKnownSpell(*m_map, 1, zvtest::IdText(kSpellDeathBolt).c_str());
  const SpellPages third = BuildSpellPages(m_map.get(), zvtest::VisitorPlayer(1));
  const SpellPages empty = BuildSpellPages(m_map.get(), zvtest::VisitorPlayer(2));
  const struct
  {
    const char* what;
    const SpellPages& pages;
    int remembered;
    int page;
  } cases[] = {
      {"nothing remembered, a level-3 spell", third, -1, 2},
      {"a remembered empty page", third, 4, 4},
      {"a remembered first page", third, 0, 0},
      {"nothing remembered, no spell", empty, -1, 0},
      {"a page out of range", third, 7, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseSpellPage(c.pages, c.remembered), c.page) << c.what;
}

// Only a book that dims at all dims, and never for the bank alone.
TEST(SpellIcons, AreDimmedForEveryRefusalButTheBanks)
{
  const struct
  {
    int code;
    bool fade;
    bool dimmed;
  } cases[] = {
      {kCastAllowed, true, false},      {kCastCannotPay, true, false}, {kCastOncePerTurn, true, true},
      {kCastTwicePerTurn, true, true},  {kCastNoPrice, true, true},    {kCastInvalid, true, true},
      {kCastOncePerTurn, false, false}, {kCastNoPrice, false, false},  {kCastCannotPay, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSpellIconDimmed(c.code, c.fade), c.dimmed) << c.code << (c.fade ? " dimming" : " plain");
}

// The cast button refuses a spell without a price for the lord, the casts
// of the turn used up, and a price the bank cannot pay; any other answer of
// the check goes on to the target on the map, where the map decides.
TEST(SpellCasts, AreRefusedWithTheTextOfTheFirstRuleThatFails)
{
  const CCurrency price = Mana(0, 0, 15, 0);
  const CCurrency rich = Mana(50, 50, 50, 50);
  const CCurrency poor = Mana(50, 50, 14, 50);
  const SpellPageEntry priced{CKelmoraID("G000SS0030"), &price, true};
  const SpellPageEntry unpriced{CKelmoraID("G000SS0030"), nullptr, false};
  const struct
  {
    const char* what;
    const SpellPageEntry& entry;
    int code;
    const CCurrency& bank;
    const char* text;
  } cases[] = {
      {"a castable spell", priced, kCastAllowed, rich, nullptr},
      {"no price for the lord", unpriced, kCastNoPrice, rich, "X005TA0213"},
      {"no price comes before the casts", unpriced, kCastOncePerTurn, rich, "X005TA0213"},
      {"cast once by a lord of one cast", priced, kCastOncePerTurn, rich, "X005TA0445"},
      {"cast twice by a mage", priced, kCastTwicePerTurn, poor, "X005TA0446"},
      {"one orange short", priced, kCastCannotPay, poor, "X005TA0215"},
      {"the bank is checked whatever the code", priced, kCastAllowed, poor, "X005TA0215"},
      {"a target to be found on the map", priced, kCastNoStack, rich, nullptr},
  };
  for (const auto& c : cases)
  {
    const char* text = SpellCastRefusalId(c.entry, c.code, c.bank);
    EXPECT_STREQ(text != nullptr ? text : "<cast>", c.text != nullptr ? c.text : "<cast>") << c.what;
  }
}

// The book names gold, then white, yellow, red and orange mana; the wand
// screen gold, then white, orange, yellow and red; kinds of no amount are
// left out; each part stands a space apart.
TEST_F(SpellRules, CostsNameTheirManaInTheScreensOrder)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const struct
  {
    const char* what;
    CCurrency cost;
    ManaOrder order;
    const char* text;
  } cases[] = {
      {"all four in the book", Mana(1, 2, 3, 4), ManaOrder::kBook,
       "X005TA0207 X005TA0425 4 X005TA0428 2 X005TA0426 1 X005TA0427 3"},
      {"all four on a wand", Mana(1, 2, 3, 4), ManaOrder::kWand,
       "X005TA0207 X005TA0425 4 X005TA0427 3 X005TA0428 2 X005TA0426 1"},
      {"gold on a wand", Gold(30), ManaOrder::kWand, "X005TA0207 X005TA0055 30"},
      {"gold in the book", Gold(30), ManaOrder::kBook, "X005TA0207 X005TA0055 30"},
      {"orange alone", Mana(0, 0, 15, 0), ManaOrder::kBook, "X005TA0207 X005TA0427 15"},
      {"nothing", Mana(0, 0, 0, 0), ManaOrder::kWand, "X005TA0207"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpellCostText(c.cost, c.order), c.text) << c.what;
}

// The wand screen lists a stack's spell items by the level of their spell,
// then by the spell's id, whatever the inventory's order; two scrolls of
// one spell are two rows, and items without a spell are not listed.
TEST_F(SpellRules, SpellItemsAreListedByLevelThenSpell)
{
  CKelStack* stack = zvtest::AddPlacedStack(*m_map, 10, kSpellRulesWandLeader, 1, MapPosition{12, 12});
  ASSERT_NE(stack, nullptr);
  std::vector<CKelmoraID> items;
  for (const CKelmoraID& type :
       {kScrollOfThird, kWandOfSecond, kArmour, kScrollOfMend, kWandOfFirst, kScrollOfFirst, kScrollOfMend})
    items.push_back(zvtest::AddCarriedItem(*m_map, *stack, type));
  const std::vector<WandEntry> entries = BuildWandEntries(m_map.get(), *stack->GetId());
  std::string listed;
  for (const WandEntry& entry : entries)
    listed += std::to_string(entry.level) + ":" + zvtest::IdText(entry.spell) + " ";
  EXPECT_EQ(listed, "1:G000SS0001 1:G000SS0001 1:G000SS0042 1:G000SS0045 2:G000SS0046 3:G000SS0040 ");
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[4].item, items[1]);
  EXPECT_EQ(entries[5].item, items[0]);
  EXPECT_TRUE(BuildWandEntries(m_map.get(), CKelmoraID("S005KC0077")).empty());
}

// A wand shows its own price under its label; a scroll its label and no
// price.
TEST_F(SpellRules, AWandShowsItsOwnPriceAndAScrollNone)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  CKelStack* stack = zvtest::AddPlacedStack(*m_map, 10, kSpellRulesWandLeader, 1, MapPosition{12, 12});
  ASSERT_NE(stack, nullptr);
  const struct
  {
    CKelmoraID type;
    bool wand;
    const char* cost;
  } cases[] = {
      {kWandOfSecond, true, "X005TA0207 X005TA0055 50"},
      {kWandOfFirst, true, "X005TA0207 X005TA0055 30"},
      {kScrollOfMend, false, ""},
  };
  for (const auto& c : cases)
  {
    const CKelmoraID item = zvtest::AddCarriedItem(*m_map, *stack, c.type);
    EXPECT_EQ(IsWandItem(m_map.get(), item), c.wand) << zvtest::IdText(c.type);
    EXPECT_EQ(WandCostText(m_map.get(), item), c.cost) << zvtest::IdText(c.type);
    EXPECT_STREQ(WandLabelId(c.wand), c.wand ? "X005TA0448" : "X005TA0447");
  }
}

// Every refusal of a wand or scroll has a text: the bank, the casts of the
// turn, a leader that may not use the item (dead, or without the gift), and
// a general one for the rest.
TEST(WandRefusals, EveryCodeHasAText)
{
  const struct
  {
    int code;
    bool wand;
    bool alive;
    const char* text;
  } cases[] = {
      {kCastAllowed, true, true, nullptr},
      {kCastCannotPay, true, true, "X005TA0214"},
      {kCastOncePerTurn, false, true, "X005TA0579"},
      {kCastTwicePerTurn, true, true, "X005TA0580"},
      {kCastCannotUseItem, true, true, "X005TA0591"},
      {kCastCannotUseItem, false, true, "X005TA0592"},
      {kCastCannotUseItem, true, false, "X005TA0644"},
      {kCastCannotUseItem, false, false, "X005TA0645"},
      {kCastInvalid, true, true, "X005TA0697"},
      {kCastUnknownSpell, false, true, "X005TA0697"},
  };
  for (const auto& c : cases)
  {
    const char* text = WandRefusalId(c.code, c.wand, c.alive);
    EXPECT_STREQ(text != nullptr ? text : "<used>", c.text != nullptr ? c.text : "<used>") << c.code;
  }
}
