// What the noble's screens show and decide: the list of missions (offered
// first, the rest of the target's kind after them, only offered ones to be
// chosen), the texts of a result from both sides, the boxes of a noble with
// nothing to do, and the cells of the grids a noble steals from.
#include "CheckFixture.h"
#include "IdTextTable.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "ScenarioFixture.h"
#include "VisitorFixture.h"

#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TNobleAction.h"
#include "Data/Races/TNobleActionList.h"
#include "Popups/Nobles/Rules/NobleActionRows.h"
#include "Popups/Nobles/Rules/NobleResultTexts.h"
#include "Popups/Nobles/Rules/StealCells.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Cat = LNobleActionCat;

// Joins the category names with single blanks and none at the end, so that one string comparison
// checks a list's members, order and duplicates at once.
std::string RowNames(const std::vector<const TNobleAction*>& rows)
{
  std::string text;
  for (const TNobleAction* row : rows)
    text += std::string(text.empty() ? "" : " ") + row->GetCategory().GetText();
  return text;
}

// Writes each cell as its id, an "x", its count and a closing blank, which is why the expected
// strings end in a blank. The value stands in where the item type is not valid, so cells without
// an item type can be compared in the same way.
std::string CellText(const std::vector<StealCell>& cells)
{
  std::string text;
  for (const StealCell& cell : cells)
    text += zvtest::IdText(cell.itemType.IsValid() ? cell.itemType : cell.value) + "x" +
            std::to_string(cell.count) + " ";
  return text;
}

// The text table is a member, so it exists before SetUp runs and lasts until the test has ended.
// Tests that compare filled-in texts check that it loaded before they use it; those that compare
// bare ids do not need to.
class NobleRules : public ::testing::Test
{
protected:
  // A fatal failure here makes gtest skip the test's body, so the tests can rely on the game's
  // tables having been loaded.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // Each id is paired with little more than its placeholders, so an expected string shows both
  // which text was picked and which values were filled in: the count 3 put into "%NUM%" reads
  // "X005TA0323 3".
  zvtest::IdTextTable m_texts{{{"X005TA0531", "%NAME%|%DESCRIPTION%|%CHANCE%"},
                               {"X005TA0545", "%NAME%|%DESCRIPTION%"},
                               {"X005TA0323", "%NUM%"},
                               {"X005TA0630", "%PLAYER%"},
                               {"X005TA0565", ""},
                               {"X005TA0563", "%PARTYNAME%"},
                               {"X005TA0546", "%CITYNAME%"},
                               {"X005TA0557", "%UNITNAME%"},
                               {"X005TA0559", "%AMOUNT%"},
                               {"X005TA0629", "%PLAYER%"},
                               {"X005TA0626", "%PLAYER%"}}};
};
}

// The offered missions come first in their order and can be chosen; the
// other missions of the target's kind follow and cannot; a mission offered
// and of the kind is listed once, one offered twice once, and a category
// the mission table lacks not at all.
TEST_F(NobleRules, OfferedMissionsComeFirstAndAloneCanBeChosen)
{
  const TNobleActionList* table = LoadedTable(&CGlobalData::GetNobleActions);
  ASSERT_NE(table, nullptr);
  ky_vector<LNobleActionCat> offered;
  // The spy mission is offered twice on purpose: the second one must not add a row.
  for (const LNobleActionCat* action : {&Cat::L_STEAL_ITEM, &Cat::L_SPY, &Cat::L_SPY})
    offered.push_back(*action);
  // A default category stands for one without an entry in the mission table. It has to be dropped,
  // because RowNames dereferences each row and a null row would crash it.
  offered.push_back(LNobleActionCat());
  // The spy mission is in this list as well as among the offered ones; it must keep its offered
  // place and not appear again further down.
  const std::vector<LNobleActionCat> kind = {Cat::L_SPY, Cat::L_POISON_STACK, Cat::L_ASSASSINATE};
  // The four offered entries shrink to two allowed rows, and the target's kind then adds its two
  // remaining missions, which makes four shown rows. As the shown rows begin with the allowed
  // ones, a row number below the allowed count means the same mission in both lists.
  const NobleActionRows rows = BuildNobleActionRows(offered, kind, table);
  EXPECT_EQ(RowNames(rows.allowed), "L_STEAL_ITEM L_SPY");
  EXPECT_EQ(RowNames(rows.shown), "L_STEAL_ITEM L_SPY L_POISON_STACK L_ASSASSINATE");
  // Rows 0 and 1 are the offered ones, 2 and 3 are shown but refused, 4 lies one past the end, and
  // -1 is below the first row.
  const struct
  {
    int row;
    bool selectable;
  } cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}, {3, false}, {4, false}};
  for (const auto& c : cases)
    EXPECT_EQ(rows.CanSelect(c.row), c.selectable) << "row " << c.row;
  // With nothing offered the kind's missions are still listed, in their own order, yet even the
  // first row is refused.
  const NobleActionRows nothing = BuildNobleActionRows({}, kind, table);
  EXPECT_TRUE(nothing.allowed.empty());
  EXPECT_EQ(RowNames(nothing.shown), "L_SPY L_POISON_STACK L_ASSASSINATE");
  EXPECT_FALSE(nothing.CanSelect(0));
  // Without a mission table no category can be turned into a row, so the result is empty although
  // missions were passed in.
  EXPECT_TRUE(BuildNobleActionRows(offered, kind, nullptr).shown.empty());
}

// An offered mission shows its chance, one that cannot be chosen does not.
TEST_F(NobleRules, OnlyOfferedRowsShowTheirChance)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  // The table is used without a null check here, which relies on SetUp having loaded it.
  const TNobleAction* spy = LoadedTable(&CGlobalData::GetNobleActions)->Find(Cat::L_SPY);
  ASSERT_NE(spy, nullptr);
  // Name and description are read from the mission itself, so the expected text follows the game
  // data and does not repeat it.
  const std::string name = spy->GetName();
  const std::string description = spy->GetDescription();
  // Both calls pass the chance 42; what differs is the flag, which picks another text id, one
  // whose pattern has no place for the chance.
  EXPECT_EQ(NobleActionRowText(*spy, true, 42),
            "\\c000;000;000;X005TA0531 " + name + "|" + description + "|42");
  EXPECT_EQ(NobleActionRowText(*spy, false, 42), "\\c000;000;000;X005TA0545 " + name + "|" + description);
}

// The description of a result by the mission, its outcome, the target's
// kind and the side it is seen from.
TEST_F(NobleRules, TheResultIsToldByMissionOutcomeTargetAndSide)
{
  constexpr int kStack = CKelStack::kIdType;
  constexpr int kCity = CFortification::kIdType;
  // The stack and city types come from their classes, but these two are plain numbers and have to
  // agree with the id types the description is chosen by.
  constexpr int kRuin = 44;
  constexpr int kSite = 42;
  // A failure is told alike whatever the mission: the failed duel and the failed gold theft give
  // the victim the same id. After a success the mission counts, and for spying the target's type
  // too: a stack, a city and a site give three different answers.
  const struct
  {
    const LNobleActionCat& action;
    bool success;
    int target;
    bool victim;
    const char* text; // null: nothing is said
  } cases[] = {
      {Cat::L_SPY, true, kStack, false, "X005TA0554"},
      {Cat::L_SPY, true, kCity, false, "X005TA0548"},
      {Cat::L_SPY_RUIN, true, kRuin, false, "X005TA0562"},
      {Cat::L_SPY, true, kSite, false, nullptr},
      {Cat::L_SPY, true, kStack, true, "X005TA0621"},
      {Cat::L_SPY, true, kCity, true, "X005TA0620"},
      {Cat::L_SPY_RUIN, true, kRuin, true, nullptr},
      {Cat::L_STEAL_ITEM, true, kStack, false, "X005TA0549"},
      {Cat::L_STEAL_ITEM, true, kStack, true, "X005TA0622"},
      {Cat::L_STEAL_SPELL, true, kCity, false, "X005TA0555"},
      {Cat::L_STEAL_SPELL, true, kCity, true, "X005TA0623"},
      {Cat::L_MISFIT, true, kStack, false, "X005TA0558"},
      {Cat::L_MISFIT, true, kStack, true, "X005TA0624"},
      {Cat::L_DUEL, true, kStack, false, "X005TA0552"},
      {Cat::L_DUEL, true, kStack, true, "X005TA0625"},
      {Cat::L_POISON_STACK, true, kStack, false, "X005TA0563"},
      {Cat::L_POISON_CITY, true, kCity, false, "X005TA0546"},
      {Cat::L_POISON_STACK, true, kStack, true, "X005TA0626"},
      {Cat::L_POISON_CITY, true, kCity, true, "X005TA0627"},
      {Cat::L_POISON_CITY, true, kRuin, false, nullptr},
      {Cat::L_ASSASSINATE, true, kStack, false, "X005TA0557"},
      {Cat::L_ASSASSINATE, true, kStack, true, "X005TA0628"},
      {Cat::L_BRIBE, true, kCity, false, "X005TA0556"},
      {Cat::L_BRIBE, true, kCity, true, "X005TA0556"},
      {Cat::L_STEAL_GOLD, true, kCity, false, "X005TA0559"},
      {Cat::L_STEAL_GOLD, true, kCity, true, "X005TA0629"},
      {Cat::L_STEAL_MERCHANT, true, kSite, false, "X005TA0564"},
      {Cat::L_STEAL_MAGE, true, kSite, false, "X005TA0561"},
      {Cat::L_DUEL, false, kStack, false, "X005TA0565"},
      {Cat::L_DUEL, false, kStack, true, "X005TA0630"},
      {Cat::L_STEAL_GOLD, false, kCity, true, "X005TA0630"},
  };
  for (const auto& c : cases)
  {
    // The facts are made anew for each row, so nothing carries over from the row before. No map or
    // names are needed, since just the choice of the id is tested.
    NobleResultFacts facts;
    facts.action = c.action;
    facts.success = c.success;
    facts.targetType = c.target;
    facts.victimView = c.victim;
    const char* text = NobleResultDescriptionId(facts);
    // A null id is replaced by a marker, so that silence is compared and printed like the other
    // answers.
    EXPECT_STREQ(text != nullptr ? text : "<nothing>", c.text != nullptr ? c.text : "<nothing>")
        << c.action.GetText() << (c.success ? " done" : " failed") << " on " << c.target
        << (c.victim ? " for the victim" : " for the noble's owner");
  }
  // The success flag alone is not enough: facts without a known mission get the same id as the
  // owner's failed duel above.
  NobleResultFacts unknown;
  unknown.success = true;
  EXPECT_STREQ(NobleResultDescriptionId(unknown), "X005TA0565");
  EXPECT_STREQ(NobleResultTitleId(true), "X005TA0032");
  EXPECT_STREQ(NobleResultTitleId(false), "X005TA0031");
}

// The side is the player the command names: the noble may be dead by the
// time its result shows. The victim's popup names the noble's owner, the
// owner's names the party, city or unit struck and the gold stolen.
TEST_F(NobleRules, TheResultNamesWhoWasStruckAndWhoStruck)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  // The player, stack, unit and city found below are looked up in this map, so it has to outlive
  // the loop that uses them.
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  const CKelmoraID owner = zvtest::VisitorPlayer(1);
  const CKelmoraID victim = zvtest::VisitorPlayer(2);
  const CKelPlayer* ownerPlayer = FindObjectAs<CKelPlayer>(map.get(), &owner);
  ASSERT_NE(ownerPlayer, nullptr);
  const CKelmoraID victimStack = zvtest::VisitorStack(2);
  const CKelStack* struck = FindObjectAs<CKelStack>(map.get(), &victimStack);
  ASSERT_NE(struck, nullptr);
  // The leader serves twice: a poisoned party is told by its leader's name, and the leader is also
  // the unit killed in the assassination row.
  const CKelUnit* leader = struck->FindLeader(map.get());
  ASSERT_NE(leader, nullptr);
  // An id the map does not hold. Every command below gives it as the noble, so the side cannot be
  // worked out from the noble and must come from the player in the command.
  const CKelmoraID gone("S005KC0099");
  const CKelmoraID village = zvtest::VisitorVillage(1);
  const CFortification* city = FindObjectAs<CFortification>(map.get(), &village);
  ASSERT_NE(city, nullptr);
  const struct
  {
    const char* what;
    const LNobleActionCat& action;
    CKelmoraID target;
    // The object whose name is told, which can differ from the target: an assassination has the
    // stack as its target but names the unit that was killed.
    CKelmoraID named;
    // The amount of gold. The same theft of 120 reads "X005TA0559 120" for the thief's side, while
    // the victim's text names the thief's owner and leaves the amount out.
    int value;
    bool success;
    // The player looking at the result; it refers to the owner or the victim declared above.
    const CKelmoraID& local;
    std::string text;
  } cases[] = {
      {"a party poisoned", Cat::L_POISON_STACK, victimStack, victimStack, 0, true, owner,
       std::string("X005TA0563 ") + leader->GetName()},
      {"a city poisoned", Cat::L_POISON_CITY, village, village, 0, true, owner,
       std::string("X005TA0546 ") + city->GetName()},
      {"a unit killed", Cat::L_ASSASSINATE, victimStack, *leader->GetId(), 0, true, owner,
       std::string("X005TA0557 ") + leader->GetName()},
      {"gold stolen", Cat::L_STEAL_GOLD, village, village, 120, true, owner, "X005TA0559 120"},
      {"gold lost", Cat::L_STEAL_GOLD, village, village, 120, true, victim,
       std::string("X005TA0629 ") + ownerPlayer->GetName()},
      {"a party poisoned, seen by its owner", Cat::L_POISON_STACK, victimStack, victimStack, 0, true, victim,
       std::string("X005TA0626 ") + ownerPlayer->GetName()},
      {"a noble caught, seen by its victim", Cat::L_DUEL, victimStack, victimStack, 0, false, victim,
       std::string("X005TA0630 ") + ownerPlayer->GetName()},
      {"a noble that died failing", Cat::L_DUEL, victimStack, gone, 0, false, owner, "X005TA0565"},
      {"a victim the map no longer holds", Cat::L_ASSASSINATE, victimStack, gone, 0, true, owner,
       "X005TA0557 "},
  };
  for (const auto& c : cases)
  {
    // The mission travels as its numeric id and the outcome as 1 or 0, so building the facts also
    // tests that the mission is recovered from that id.
    const CCmdNobleResultMsg command(gone, owner, c.target, c.named, c.value, c.action.GetId(),
                                     c.success ? 1 : 0);
    const NobleResultFacts facts = MakeNobleResultFacts(command, map.get(), &c.local);
    // The expected side follows from the viewer: whoever is not the noble's owner sees the result
    // as the victim.
    EXPECT_EQ(facts.victimView, !(c.local == owner)) << c.what;
    // A named object that the map lacks leaves its name empty, so that row expects the id and a
    // bare blank; the failed duel with a lost target needs no name at all.
    EXPECT_EQ(NobleResultDescription(facts), c.text) << c.what;
  }
}

// A noble with nothing to do is told why, by what it reached.
TEST_F(NobleRules, ANobleWithoutMissionIsToldWhyByItsTarget)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeSiteVisitorScenario();
  // A stack of its own is placed for the dead leader, so that the stack in the living leader's row
  // stays untouched.
  CKelStack* dead = zvtest::AddPlacedStack(*map, 10, zvtest::VisitorLeaderType(), 2, MapPosition{3, 3});
  ASSERT_NE(dead, nullptr);
  CKelUnit* deadLeader = dead->FindLeader(map.get());
  ASSERT_NE(deadLeader, nullptr);
  // Takes away exactly the hit points the leader has. It is asserted because otherwise the row for
  // a dead leader could pass with a living one.
  ASSERT_TRUE(deadLeader->ChangeHp(nullptr, -deadLeader->GetHp()));
  const struct
  {
    const char* what;
    CKelmoraID target;
    // Null when no text fits: the unit is on the map, but it is not a stack, city, ruin or site.
    const char* text;
  } cases[] = {
      {"a living leader", zvtest::VisitorStack(2), "X005TA0655"},
      {"a dead leader", *dead->GetId(), "X005TA0655"},
      {"a city", zvtest::VisitorVillage(2), "X005TA0526"},
      {"a ruin", zvtest::VisitorRuin(1), "X005TA0527"},
      {"a site", zvtest::VisitorSite(1), "X005TA0528"},
      {"a unit", *deadLeader->GetId(), nullptr},
  };
  for (const auto& c : cases)
  {
    const char* text = NobleNoActionTextId(map.get(), c.target);
    EXPECT_STREQ(text != nullptr ? text : "<none>", c.text != nullptr ? c.text : "<none>") << c.what;
  }
}

// The grids: a stack's items grouped by type with their counts, a
// merchant's goods with theirs, the spells of a city's owner that the thief
// lacks (summons aside), and nothing for a target of another kind.
TEST_F(NobleRules, StealGridsHoldOneCellAKindWithItsCount)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeSiteVisitorScenario();
  CKelStack* carrier = zvtest::AddPlacedStack(*map, 10, zvtest::VisitorLeaderType(), 2, MapPosition{3, 3});
  ASSERT_NE(carrier, nullptr);
  const CKelmoraID potion = zvtest::VisitorItemOf(LItemCategory::L_POTION_HEAL);
  const CKelmoraID sword = zvtest::VisitorItemOf(LItemCategory::L_WEAPON);
  // The sword sits between the potions, so counting neighbours of the same type would not do: the
  // three potions must still end up in one cell.
  for (const CKelmoraID& type : {potion, sword, potion, potion})
    zvtest::AddCarriedItem(*map, *carrier, type);
  const std::string potionText = zvtest::IdText(potion);
  const std::string swordText = zvtest::IdText(sword);
  EXPECT_EQ(CellText(BuildStealItemCells(map.get(), *carrier->GetId())),
            potionText + "x3 " + swordText + "x1 ");
  // A ruin's id is no stack, so the item grid stays empty; the merchant grid is given a stack's id
  // further down for the same reason.
  EXPECT_EQ(CellText(BuildStealItemCells(map.get(), zvtest::VisitorRuin(1))), "");
  EXPECT_EQ(CellText(BuildStealMerchantCells(map.get(), zvtest::VisitorSite(1))),
            zvtest::IdText(zvtest::VisitorItemType()) + "x2 ");
  EXPECT_EQ(CellText(BuildStealMerchantCells(map.get(), *carrier->GetId())), "");

  const CKelmoraID summon = zvtest::VisitorSpell(LSpellCategory::L_SUMMON);
  const CKelmoraID boost = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID heal = zvtest::VisitorSpell(LSpellCategory::L_HEAL);
  // The summon is added first and checked alone, before the other spells. Added together with
  // them, it could not show that a city whose owner knows nothing but summons gives an empty grid.
  zvtest::AddKnownSpell(*map, 1, zvtest::IdText(summon).c_str());
  const CKelmoraID village = zvtest::VisitorVillage(1);
  EXPECT_EQ(CellText(BuildStealSpellCells(map.get(), village, zvtest::VisitorPlayer(2))), "")
      << "summons only";
  zvtest::AddKnownSpell(*map, 1, zvtest::IdText(heal).c_str());
  zvtest::AddKnownSpell(*map, 1, zvtest::IdText(boost).c_str());
  zvtest::AddKnownSpell(*map, 2, zvtest::IdText(boost).c_str());
  // The owner now knows all three spells: the summon is left out, the boost is known to the thief
  // as well, and the heal remains as the one cell, with a count of 1.
  EXPECT_EQ(CellText(BuildStealSpellCells(map.get(), village, zvtest::VisitorPlayer(2))),
            zvtest::IdText(heal) + "x1 ")
      << "a spell the thief knows is no cell";
  EXPECT_EQ(CellText(BuildStealSpellCells(map.get(), zvtest::VisitorRuin(1), zvtest::VisitorPlayer(2))), "");
}

// The label under an item cell, and which selections name a cell.
TEST_F(NobleRules, AConfirmationNeedsACell)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  // The two blanks at the end are part of the label and are compared too.
  EXPECT_EQ(StealCellLabel(3), "X005TA0323 3  ");
  const std::vector<StealCell> none;
  // Two default cells will do, because the check looks at how many cells there are and not at what
  // they hold.
  const std::vector<StealCell> two(2);
  // A selection names a cell from 0 up to one below the cell count: with two cells 0 and 1 do,
  // while 2 and -1 do not, and with no cells even 0 fails.
  const struct
  {
    const std::vector<StealCell>& cells;
    int selected;
    bool chosen;
  } cases[] = {{none, 0, false}, {none, -1, false}, {two, -1, false},
               {two, 0, true},   {two, 1, true},    {two, 2, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsStealCellChosen(c.cells, c.selected), c.chosen) << c.cells.size() << " cells, " << c.selected;
}
