/*
 * Tests the rules that find an object's owner, tell whether two players are allied and move
 * diplomacy relations after attacks, gifts, alliances and noble acts. The fixture builds a new
 * scenario for each test. The relation tests write known values through Set, call a rule and read
 * the outcome back through UndeadHuman and UndeadDwarf. Some expected values are plain numbers;
 * others are computed from the loaded global variables and so follow the game data.
 */
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Relations.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

class RuleRelations : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Must come first: MakeRulesScenario loads the global data that the next line takes its table
    // from.
    m_map = zvtest::MakeRulesScenario();
    m_vars = LoadedTable(&CGlobalData::GetGlobalVariables);
    // A fatal failure in SetUp keeps the test body from running, so the tests use m_vars without a
    // check of their own.
    ASSERT_NE(m_vars, nullptr);
  }

  // The relations of undead with human (players 1 and 2) and with dwarves
  // (players 1 and 3): the fixture's two diplomacy entries.
  int UndeadHuman() const { return GetPlayersRelation(m_map.get(), VisitorPlayer(1), VisitorPlayer(2)); }
  // Asked as (3, 1) while Set writes (1, 3), so the tests also rely on a relation reading the same
  // from both sides.
  int UndeadDwarf() const { return GetPlayersRelation(m_map.get(), VisitorPlayer(3), VisitorPlayer(1)); }
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
  void Set(int undeadHuman, int undeadDwarf)
  {
    ASSERT_TRUE(ApplyDiploCurrent(VisitorPlayer(1), VisitorPlayer(2), undeadHuman, m_map.get(), 1));
    ASSERT_TRUE(ApplyDiploCurrent(VisitorPlayer(1), VisitorPlayer(3), undeadDwarf, m_map.get(), 1));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  const CGlobalVariables* m_vars = nullptr;
};

TEST_F(RuleRelations, OwnersAreThoseOfStacksAndCitiesOnly)
{
  const CKelmoraID p1 = VisitorPlayer(1);
  const CKelmoraID p2 = VisitorPlayer(2);
  // A null owner means that none is expected. Village 2 belongs to nobody, and a player object has
  // no owner, not even itself.
  const struct
  {
    CKelmoraID object;
    const CKelmoraID* owner;
  } cases[] = {
      {VisitorStack(1), &p1},           {VisitorStack(2), &p2},       {VisitorStack(3), &p1},
      {VisitorVillage(1), &p1},         {VisitorVillage(2), nullptr}, {VisitorPlayer(1), nullptr},
      {CKelmoraID::Invalid(), nullptr},
  };
  for (const auto& c : cases)
  {
    const CKelmoraID* owner = GetObjectOwner(m_map.get(), &c.object);
    // Comparing the null states first, and stopping on a mismatch, lets the branch below
    // dereference c.owner.
    ASSERT_EQ(owner == nullptr, c.owner == nullptr) << zvtest::IdText(c.object);
    if (owner != nullptr)
    {
      EXPECT_EQ(*owner, *c.owner);
      const CKelPlayer* player = GetObjectOwnerPlayer(m_map.get(), &c.object);
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(*player->GetId(), *c.owner);
    }
    else
    {
      EXPECT_EQ(GetObjectOwnerPlayer(m_map.get(), &c.object), nullptr);
    }
  }
  EXPECT_EQ(GetObjectOwner(m_map.get(), nullptr), nullptr);
}

TEST_F(RuleRelations, AllianceIsThatOfTheRacesAndNeverOfOnePlayerWithItself)
{
  const CKelmoraID p1 = VisitorPlayer(1);
  const CKelmoraID p2 = VisitorPlayer(2);
  const CKelmoraID stack2 = VisitorStack(2);
  EXPECT_FALSE(ArePlayersAllied(m_map.get(), &p1, &p2));
  ASSERT_TRUE(ApplyDiploAlliance(p1, p2, true, m_map.get(), 1));
  EXPECT_TRUE(ArePlayersAllied(m_map.get(), &p1, &p2));
  EXPECT_TRUE(ArePlayersAllied(m_map.get(), &p2, &p1));
  // Stack 2 belongs to player 2, so the answer comes from the alliance just made.
  EXPECT_TRUE(IsAlliedWithOwner(m_map.get(), &p1, &stack2));
  EXPECT_FALSE(ArePlayersAllied(m_map.get(), &p1, &p1));
  EXPECT_FALSE(ArePlayersAllied(m_map.get(), &p1, nullptr));
  EXPECT_FALSE(ArePlayersAllied(m_map.get(), nullptr, &p2));
  const CKelmoraID village2 = VisitorVillage(2);
  // Village 2 has no owner, so there is nobody to be allied with.
  EXPECT_FALSE(IsAlliedWithOwner(m_map.get(), &p1, &village2));
}

// The actor's own relation moves by (or is set to) the amount; a third
// player at war with the target moves the actor's relation with it by half
// the amount the other way, truncated toward zero. Human and dwarf have no
// diplomacy entry: their relation reads 0, which is war.
TEST_F(RuleRelations, ActsMoveTheActorsRelationAndThoseWithTheTargetsEnemies)
{
  // Row 1: 50 - 25 = 25, and dwarves, at war with humans, gain 25 / 2 = 12, so 30 becomes 42. Row
  // 2: the relation is set to 80 and the third moves by -40, from 30 to a clamped 0. In row 4 the
  // undead are the third player: 10 with the dwarves counts as war, so undead and human rise from
  // 50 to 62. In row 5 a value of 30 is no longer war and nothing visible moves.
  const struct
  {
    const char* name;
    int actor, target, amount;
    bool set;
    int undeadDwarfBefore;
    int undeadHuman, undeadDwarf;
  } cases[] = {
      {"added; dwarves at war with humans", 1, 2, -25, false, 30, 25, 42},
      {"set; the third relation clamps at 0", 1, 2, 80, true, 30, 80, 0},
      {"added; the own relation clamps at 100", 1, 2, 70, false, 30, 100, 0},
      {"undead at war with dwarves", 2, 3, -25, false, 10, 62, 10},
      {"undead not at war with dwarves", 2, 3, -25, false, 30, 50, 30},
      {"the same player", 1, 1, -25, false, 30, 50, 30},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The scenario is shared by all rows, so both relations are written anew before each act.
    Set(50, c.undeadDwarfBefore);
    EXPECT_TRUE(ChangeRelationsAfterAct(m_map.get(), VisitorPlayer(c.actor), VisitorPlayer(c.target),
                                        c.amount, c.set));
    EXPECT_EQ(UndeadHuman(), c.undeadHuman);
    EXPECT_EQ(UndeadDwarf(), c.undeadDwarf);
  }
}

TEST_F(RuleRelations, AttacksAtPeaceSetTheRelationAndOtherwiseAddTheirKind)
{
  const int neutral = m_vars->GetDiplomacyNeutral();
  // Player 2 attacks in every row. Exactly neutral is not yet peace, so the amount for a stack or
  // city is added; one point above neutral is peace, and the relation is set outright. An
  // ownerless target changes nothing, yet the call succeeds.
  const struct
  {
    const char* name;
    CKelmoraID target;
    int before, after;
  } cases[] = {
      {"stack, neutral", VisitorStack(1), neutral, neutral + m_vars->GetDiplomacyAttackStack()},
      {"city, neutral", VisitorVillage(1), neutral, neutral + m_vars->GetDiplomacyAttackFort()},
      {"stack, at peace", VisitorStack(1), neutral + 1, m_vars->GetDiplomacyAttackPeace()},
      {"city, at peace, below the set value", VisitorVillage(1), neutral + 1,
       m_vars->GetDiplomacyAttackPeace()},
      {"ownerless city", VisitorVillage(2), neutral + 1, neutral + 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Set(c.before, 40);
    EXPECT_TRUE(ChangeRelationsForAttack(m_map.get(), VisitorPlayer(2), c.target));
    // The table holds raw sums, while the stored relation stays within 0 to 100.
    EXPECT_EQ(UndeadHuman(), std::clamp(c.after, 0, 100));
  }
}

TEST_F(RuleRelations, GiftsAlliancesAndNobleActsUseTheirConstants)
{
  Set(40, 40);
  // One gold more than three full shares, to show the integer division: with a constant of 10, 31
  // gold would give 3 points and move 40 to 43.
  const int gold = 3 * m_vars->GetDiplomacyGold() + 1;
  ASSERT_TRUE(ChangeRelationsForGift(m_map.get(), VisitorPlayer(2), VisitorPlayer(1), gold));
  EXPECT_EQ(UndeadHuman(), std::clamp(40 + gold / m_vars->GetDiplomacyGold(), 0, 100));
  // This act and the next two set the relation instead of adding to it, so no reset to 40 is
  // needed between them.
  ASSERT_TRUE(ChangeRelationsForAlliance(m_map.get(), VisitorPlayer(2), VisitorPlayer(1)));
  EXPECT_EQ(UndeadHuman(), m_vars->GetDiplomacyMakeAlly());
  ASSERT_TRUE(ChangeRelationsForBreakAlliance(m_map.get(), VisitorPlayer(2), VisitorPlayer(1)));
  EXPECT_EQ(UndeadHuman(), m_vars->GetDiplomacyBreakAlly());
  ASSERT_TRUE(ChangeRelationsForRefusedAlliance(m_map.get(), VisitorPlayer(2), VisitorPlayer(1)));
  EXPECT_EQ(UndeadHuman(), m_vars->GetDiplomacyRefuseAlly());
  Set(40, 40);
  ASSERT_TRUE(ChangeRelationsForNobleAction(m_map.get(), VisitorPlayer(2), VisitorStack(1)));
  EXPECT_EQ(UndeadHuman(), std::clamp(40 + m_vars->GetDiplomacyNoble(), 0, 100));
  Set(40, 40);
  // With no owner to please, the act succeeds and leaves the relation at 40.
  ASSERT_TRUE(ChangeRelationsForNobleAction(m_map.get(), VisitorPlayer(2), VisitorVillage(2)));
  EXPECT_EQ(UndeadHuman(), 40);
}
}
