/*
 * Tests the checks that tell whether a player may train, heal or revive a unit, put up a building,
 * research a spell, or pass on and buy spells. The fixture gives each test a scenario with its
 * limits at 4, and Soldier adds units to player 1's stack with chosen experience and wounds. The
 * cases then set the bank, buildings and limits and call the checks directly. Loops whose rows add
 * units or buildings call SetUp again, so that no row sees what an earlier one left.
 */
#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/Construction.h"
#include "Server/Rules/Healing.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Rules/Training.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using zvtest::VisitorPlayer;

// Sample game data: an undead fighter of level 1 (100 hit points, 90
// experience to the next level, one gold a point, heal 2 gold, revive 30)
// and the top of its line; the undead healer's hall and the undead mage
// lord's research list.
const CKelmoraID kFighter("G000UU4011");
const CKelmoraID kTopFighter("G000UU4014");
const char* const kUndeadHealHall = "G000BB0067";
const char* const kUndeadMagicHall = "G000BB0068";

// Each id is followed by a space, so expected texts end in one too. The ids come in the set's
// sorted order, not in the order they were added.
std::string Texts(const std::set<CKelmoraID>& ids)
{
  std::string text;
  for (const CKelmoraID& id : ids)
  {
    text += zvtest::IdText(id) + " ";
  }
  return text;
}

class RuleChecks : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    // The first limit is the highest spell level and the second the highest unit level; the tests
    // below vary these two.
    zvtest::SetLimits(*m_map, 4, 4, 4);
  }

  // A unit of stack 1 (player 1) with that much experience and that wound
  // (the whole hit points kill it).
  CKelmoraID Soldier(const CKelmoraID& type, int xp, int wound)
  {
    // Small units at the places around the leader's.
    const int positions[] = {0, 1, 4, 5};
    // The running number keeps unit ids distinct, and the places repeat after four units.
    const CKelmoraID id = zvtest::AddSoldier(*m_map, 1, m_units + 1, type, positions[m_units % 4]);
    ++m_units;
    CKelUnit* unit = FindObjectAs<CKelUnit>(m_map.get(), &id);
    EXPECT_TRUE(unit->ChangeXp(nullptr, xp));
    EXPECT_TRUE(unit->ChangeHp(nullptr, -wound));
    // Read after the wound, so this also shows that a unit killed by it keeps its experience; the
    // dead training case counts on that.
    EXPECT_EQ(unit->GetXp(), xp);
    return id;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  // SetUp does not reset this. In the loops that rebuild the scenario the numbers run on: the
  // fifth unit is number 5 and takes place 0 again, which is free in the new stack.
  int m_units = 0;
};

// Training stops one point short of the next level; codes 4 (cannot pay),
// 2 (cannot advance), 3 (one point short), 5 (dead), in that order.
TEST_F(RuleChecks, TrainingCodesAndAffordablePoints)
{
  // The points are the smaller of what the gold buys and what is left up to 89: at 85 experience
  // 100 gold still buys only 4. The count ignores death, so the dead unit at 10 shows 79 points
  // although its code refuses training. Where a unit is both poor and one point short, code 4 wins
  // over 3.
  const struct
  {
    const char* name;
    CKelmoraID type;
    int xp, wound;
    const char* bank;
    int code, points;
  } cases[] = {
      {"fresh, ten gold", kFighter, 0, 0, "G0010", 0, 10},
      {"near the level, rich", kFighter, 85, 0, "G0100", 0, 4},
      {"one point short", kFighter, 89, 0, "G0100", 3, 0},
      {"one point short and poor", kFighter, 89, 0, "G0000", 4, 0},
      {"dead", kFighter, 10, 100, "G0100", 5, 79},
      {"top of the line", kTopFighter, 0, 0, "G0100", 2, 0},
      {"poor", kFighter, 0, 0, "G0000:R0100", 4, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Replaces the scenario that the framework's own SetUp call made, so each row has a fresh
    // stack and bank.
    SetUp();
    zvtest::SetBank(*m_map, 1, c.bank);
    const CKelmoraID unit = Soldier(c.type, c.xp, c.wound);
    EXPECT_EQ(CheckCanTrainUnit(m_map.get(), VisitorPlayer(1), unit), c.code);
    EXPECT_EQ(CountAffordableLevels(m_map.get(), VisitorPlayer(1), unit), c.points);
  }
  // Code 1 answers an id that is not a unit, here a player's, and the count for it is 0.
  EXPECT_EQ(CheckCanTrainUnit(m_map.get(), VisitorPlayer(1), VisitorPlayer(2)), 1);
  EXPECT_EQ(CheckTrainingLevel(m_map.get(), VisitorPlayer(2)), 1);
  EXPECT_EQ(CountAffordableLevels(m_map.get(), VisitorPlayer(1), VisitorPlayer(2)), 0);
}

// Healing asks a live, wounded unit; reviving a dead one; both a price the
// player can pay and a healer's hall.
TEST_F(RuleChecks, HealingAndRevivingNeedTheHallAndThePrice)
{
  // The prices are tested at their edges: 2 gold is enough for healing and 1 is not, 30 is enough
  // for reviving and 29 is not. A wound of 100 takes all the fighter's hit points, which makes the
  // row a dead unit.
  const struct
  {
    const char* name;
    int wound;
    bool hall;
    const char* bank;
    bool heal, revive;
  } cases[] = {
      {"wounded", 10, true, "G0002", true, false},
      {"wounded, too poor", 10, true, "G0001", false, false},
      {"wounded, no hall", 10, false, "G0100", false, false},
      {"unhurt", 0, true, "G0100", false, false},
      {"dead", 100, true, "G0030", false, true},
      {"dead, too poor", 100, true, "G0029", false, false},
      {"dead, no hall", 100, false, "G0100", false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    zvtest::SetBank(*m_map, 1, c.bank);
    if (c.hall)
    {
      zvtest::AddBuilding(*m_map, 1, kUndeadHealHall);
    }
    const CKelmoraID unit = Soldier(kFighter, 0, c.wound);
    // Checked by itself, so that a wrong answer about the hall is not mistaken for a wrong healing
    // rule.
    EXPECT_EQ(PlayerHasHealBuilding(m_map.get(), VisitorPlayer(1)), c.hall);
    EXPECT_EQ(CanHealUnit(m_map.get(), unit, VisitorPlayer(1)), c.heal);
    EXPECT_EQ(CanReviveUnit(m_map.get(), unit, VisitorPlayer(1)), c.revive);
  }
  EXPECT_FALSE(PlayerHasHealBuilding(m_map.get(), zvtest::VisitorStack(1)));
  EXPECT_FALSE(CanHealUnit(m_map.get(), VisitorPlayer(1), VisitorPlayer(1)));
}

TEST_F(RuleChecks, BuildingNeedsThePriceAndUnitBuildingsTheScenariosLevel)
{
  // Both limits are inclusive: a price equal to the bank passes, and so does a level 2 building
  // with units up to 2. The healer's hall passes with units up to 1, since the unit limit binds
  // unit buildings only.
  const struct
  {
    const char* name;
    const char* building;
    int maxUnit;
    bool buildable;
  } cases[] = {
      {"healer's hall at its price", kUndeadHealHall, 1, true},
      {"guild above the bank", "G000BB0066", 4, false},
      {"unit building of level 2, units up to 2", "G000BB0052", 2, true},
      {"unit building of level 2, units up to 1", "G000BB0052", 1, false},
      {"no building", "G000UU4011", 4, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each row overwrites the limits and the bank, which are all it depends on, so the scenario
    // need not be rebuilt.
    zvtest::SetLimits(*m_map, 4, c.maxUnit, 4);
    zvtest::SetBank(*m_map, 1, "G0500");
    EXPECT_EQ(CanBuildStructure(m_map.get(), VisitorPlayer(1), CKelmoraID(c.building)), c.buildable);
  }
}

// Player 1's lord is a mage, player 2's a warrior.
TEST_F(RuleChecks, SpellLevelsAboveFourOnlyForMageLords)
{
  // Two rules must both hold: the level may not exceed the scenario's limit, and level 5 needs a
  // mage lord. Player 1 at limit 4 fails the first for level 5; player 2 at limit 5 fails the
  // second, yet may have level 4.
  const struct
  {
    int player, maxSpell, level;
    bool allowed;
  } cases[] = {
      {1, 5, 5, true},  {2, 5, 5, false}, {2, 5, 4, true}, {1, 4, 5, false},
      {1, 3, 4, false}, {2, 3, 3, true},  {3, 5, 1, true},
  };
  for (const auto& c : cases)
  {
    zvtest::SetLimits(*m_map, c.maxSpell, 4, 4);
    EXPECT_EQ(CheckSpellLevelAllowed(m_map.get(), VisitorPlayer(c.player), c.level), c.allowed)
        << c.player << " " << c.maxSpell << " " << c.level;
  }
}

// The undead mage lord researches the level 1 lowering spell G000SS0030 at
// half its list price, 50 gold and 12 mana of earth.
TEST_F(RuleChecks, ResearchNeedsTheMagicHallTheListAndWithTheCostCheckThePrice)
{
  // One mana short fails only when the cost is checked. The later rows have a full bank, so their
  // refusals cannot come from the price.
  const struct
  {
    const char* name;
    const char* spell;
    bool hall;
    const char* bank;
    int maxSpell;
    bool withoutCost, withCost;
  } cases[] = {
      {"affordable", "G000SS0030", true, "G0050:E0012", 4, true, true},
      {"too poor", "G000SS0030", true, "G0050:E0011", 4, true, false},
      {"no magic hall", "G000SS0030", false, "G0500:E0500", 4, false, false},
      {"known already", "G000SS0031", true, "G0500:E0500", 4, false, false},
      {"not on the lord's list", "G000SS0001", true, "G0500:E0500", 4, false, false},
      {"above the scenario's level", "G000SS0032", true, "G0500:E0500", 2, false, false},
      {"no spell", "G000UU4011", true, "G0500:E0500", 4, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    zvtest::SetLimits(*m_map, c.maxSpell, 4, 4);
    zvtest::SetBank(*m_map, 1, c.bank);
    // Given in every row, though only the row that asks for this same spell is refused because of
    // it.
    zvtest::AddKnownSpell(*m_map, 1, "G000SS0031");
    if (c.hall)
    {
      zvtest::AddBuilding(*m_map, 1, kUndeadMagicHall);
    }
    EXPECT_EQ(CanResearchSpell(m_map.get(), VisitorPlayer(1), CKelmoraID(c.spell), false), c.withoutCost);
    EXPECT_EQ(CanResearchSpell(m_map.get(), VisitorPlayer(1), CKelmoraID(c.spell), true), c.withCost);
  }
}

// Summons never change hands; spells the receiver knows are left out.
TEST_F(RuleChecks, TransferableAndUnknownSiteSpells)
{
  for (const char* spell : {"G000SS0030", "G000SS0031", "G000SS0033"})
  {
    zvtest::AddKnownSpell(*m_map, 1, spell);
  }
  zvtest::AddKnownSpell(*m_map, 2, "G000SS0031");
  // Starts with an id that is no spell, to show that the call replaces the set's content instead
  // of adding to it.
  std::set<CKelmoraID> spells = {VisitorPlayer(3)};
  const CKelmoraID p2 = VisitorPlayer(2);
  const CKelmoraID p3 = VisitorPlayer(3);
  // Player 1 knows three spells, one of them a summon. Player 2 already has G000SS0031, which
  // leaves one; player 3 knows none of them and could get two. Without a receiver nothing is
  // filtered but the summon.
  EXPECT_TRUE(GetTransferableSpells(m_map.get(), VisitorPlayer(1), &p2, &spells));
  EXPECT_EQ(Texts(spells), "G000SS0030 ");
  EXPECT_TRUE(GetTransferableSpells(m_map.get(), VisitorPlayer(1), &p3, &spells));
  EXPECT_EQ(Texts(spells), "G000SS0030 G000SS0031 ");
  EXPECT_TRUE(GetTransferableSpells(m_map.get(), VisitorPlayer(1), nullptr, &spells));
  EXPECT_EQ(Texts(spells), "G000SS0030 G000SS0031 ");
  // Giver and receiver are the same player, so every spell is known already: the result is false
  // and the set is emptied.
  EXPECT_FALSE(GetTransferableSpells(m_map.get(), VisitorPlayer(2), &p2, &spells));
  EXPECT_TRUE(spells.empty());
  EXPECT_FALSE(IsSpellTransferable(CKelmoraID("G000SS0033")));

  const CKelmoraID siteId = zvtest::ScenarioId(zvtest::kVisitorScenario, "SI", 1);
  auto* site = new CKelSiteMage(&siteId);
  ASSERT_TRUE(site->Setup(m_map.get(), "SITEISO", "SITEINTF", {5, 5}));
  // A successful insert hands the site over to the map, so the test does not delete it.
  ASSERT_TRUE(m_map->InsertObject(site));
  for (const char* spell : {"G000SS0031", "G000SS0002", "G000SS0001"})
  {
    ASSERT_TRUE(site->AddSpell(nullptr, CKelmoraID(spell)));
  }
  // Player 1 knows G000SS0031, so the two others remain, in sorted order and not in the order the
  // site got them.
  EXPECT_TRUE(GetUnknownSiteSpells(m_map.get(), siteId, VisitorPlayer(1), &spells));
  EXPECT_EQ(Texts(spells), "G000SS0001 G000SS0002 ");
  // A stack is no site: the call returns false and also clears the two spells left from the call
  // before.
  EXPECT_FALSE(GetUnknownSiteSpells(m_map.get(), zvtest::VisitorStack(1), VisitorPlayer(1), &spells));
  EXPECT_TRUE(spells.empty());
}
}
