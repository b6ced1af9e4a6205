#include "BattleScene.h"

#include "../Rules/MapObjectsFixture.h"
#include "StackFixtures.h"
#include "ai/Battle/BattleAi.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Server/Battle/Results/BattleParticipants.h"

#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Rules/CBattleState.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using zvtest::BattleScene;

// A battle whose round can be set, and the AI's choice for a unit on what
// the battle logic offers it.
class BattleAi : public ::testing::Test
{
protected:
  void Begin(const CKelmoraID& attacker, const CKelmoraID& defender, int round)
  {
    m_state = CBattleState(m_scene.Map(), attacker, defender);
    for (int i = 0; i < round; ++i)
    {
      m_state.NextRound();
    }
  }
  BattleChoice Choose(const CKelmoraID& unit, BattleOffer* offer = nullptr)
  {
    const BattleOffer offered = OfferBattleActions(m_scene.Map(), &m_state, unit);
    return ChooseAiBattleAction(m_scene.Map(), m_state, unit, offer != nullptr ? *offer : offered);
  }
  BattleOffer Offer(const CKelmoraID& unit) const
  {
    return OfferBattleActions(m_scene.Map(), &m_state, unit);
  }
  // A sword leader with five mages.
  CKelmoraID StrongStack(int player, MapPosition cell)
  {
    const CKelmoraID stack = m_scene.AddStack("G000UU1101", player, cell, 0);
    for (int position : {1, 2, 3, 4, 5})
    {
      m_scene.AddUnit(stack, "G000UU2023", position);
    }
    return stack;
  }

  BattleScene m_scene;
  CBattleState m_state;
};

// A lone archer against a full stack: it leaves from the second round on
// when its side is a player's, never in the first round and never when its
// side has no owner.
TEST_F(BattleAi, RetreatNeedsARoundPastTheFirstAnOwnerAndTheOdds)
{
  const CKelmoraID strong = StrongStack(2, {20, 20});
  const struct
  {
    const char* name;
    int owner;
    int round;
    int action;
  } cases[] = {
      {"round one", 1, 1, kBattleAttack},
      {"round two", 1, 2, kBattleRetreat},
      {"no owner", 0, 2, kBattleAttack},
  };
  int cell = 0;
  for (const auto& c : cases)
  {
    const CKelmoraID weak = m_scene.AddStack("G000UU1102", c.owner, {10 + cell, 10});
    cell += 2;
    Begin(weak, strong, c.round);
    BattleOffer offer = Offer(m_scene.LeaderOf(weak));
    // Offered as if it could leave, to see the AI's own rule.
    offer.actions.push_back(kBattleRetreat);
    EXPECT_EQ(Choose(m_scene.LeaderOf(weak), &offer).action, c.action) << c.name;
  }
}

// A company storming a capital held by its guardian alone. In the battle
// the capital's protection stands in the guardian's armour (counted twice,
// the guardian looked four times its strength and the company left a fight
// it was winning); the company stays while it is the stronger and leaves
// once it is worn below half of the guardian.
TEST_F(BattleAi, ACompanyStaysBeforeACapitalsGuardianWhileItIsTheStronger)
{
  const CKelmoraID capital = zvtest::AddCapital(*m_scene.Map(), 2);
  CFortification* city = FindObjectAs<CFortification>(m_scene.Map(), &capital);
  ASSERT_NE(city, nullptr);
  const CKelmoraID guardian = zvtest::AddListedUnit(*m_scene.Map(), 900, CKelmoraID("G000UU2301"));
  ASSERT_TRUE(city->GetGroup()->AddUnit(nullptr, guardian, 2, m_scene.Map()));
  const struct
  {
    const char* name;
    int woundPercent;
    int action;
  } cases[] = {
      {"whole", 0, kBattleAttack},
      {"worn", 80, kBattleRetreat},
  };
  int cell = 0;
  for (const auto& c : cases)
  {
    const CKelmoraID company = StrongStack(1, {10 + cell, 10});
    cell += 2;
    const CKelUnitGroup* group = FindObjectAs<CKelStack>(m_scene.Map(), &company)->GetGroup();
    for (int i = 0; i < group->GetUnitCount(m_scene.Map()); ++i)
    {
      const CKelmoraID unit = *group->GetUnitId(i);
      m_scene.Wound(unit, m_scene.Hp(unit) * c.woundPercent / 100);
    }
    Begin(company, capital, 2);
    ApplyCityProtection(m_scene.Map(), &m_state, capital, capital);
    ASSERT_FALSE(m_state.GetProtectionModifiers().empty());
    EXPECT_EQ(Choose(m_scene.LeaderOf(company)).action, c.action) << c.name;
    RemoveCityProtection(m_scene.Map(), m_state, capital);
  }
}

TEST_F(BattleAi, EvenSidesStayAndFight)
{
  const CKelmoraID a = StrongStack(1, {10, 10});
  const CKelmoraID b = StrongStack(2, {20, 20});
  Begin(a, b, 3);
  const BattleChoice choice = Choose(m_scene.LeaderOf(a));
  EXPECT_EQ(choice.action, kBattleAttack);
  EXPECT_EQ(m_state.IsAttackerUnit(choice.target), false);
}

// A healer left alone (its leader fell) leaves the field.
TEST_F(BattleAi, ALoneHealerLeaves)
{
  const CKelmoraID own = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID healer = m_scene.AddUnit(own, "G000UU1031", 1);
  m_scene.Wound(m_scene.LeaderOf(own), 1000);
  const CKelmoraID enemy = m_scene.AddStack("G000UU1102", 2, {20, 20});
  Begin(own, enemy, 2);
  const BattleChoice choice = Choose(healer);
  EXPECT_EQ(choice.action, kBattleRetreat);
  EXPECT_EQ(choice.target, healer);
}

// A blow that kills comes first, the richer kill before the poorer; a more
// wounded target that survives the blow comes after.
TEST_F(BattleAi, AKillingBlowIsPreferred)
{
  const CKelmoraID archers = m_scene.AddStack("G000UU1102", 1, {10, 10});
  const CKelmoraID enemy = m_scene.AddStack("G000UU1101", 2, {20, 20}, 0);
  const CKelmoraID sword = m_scene.AddUnit(enemy, "G000UU1011", 2);
  const CKelmoraID archer = m_scene.AddUnit(enemy, "G000UU1021", 1);
  m_scene.Wound(m_scene.LeaderOf(enemy), m_scene.Hp(m_scene.LeaderOf(enemy)) - 20); // 20 left, worth 40
  m_scene.Wound(sword, 110 - 25);                                                   // 25 left, worth 25
  m_scene.Wound(archer, 40);                                                        // 30 left
  Begin(archers, enemy, 1);
  for (int draw = 0; draw < 20; ++draw)
  {
    EXPECT_EQ(Choose(m_scene.LeaderOf(archers)).target, m_scene.LeaderOf(enemy));
  }
  m_scene.Wound(m_scene.LeaderOf(enemy), 20);
  Begin(archers, enemy, 1);
  EXPECT_EQ(Choose(m_scene.LeaderOf(archers)).target, sword);
}

// Against targets that all resist its source, a fighter still strikes one
// of them.
TEST_F(BattleAi, ResistingTargetsAreStillStruck)
{
  const CKelmoraID archers = m_scene.AddStack("G000UU1102", 1, {10, 10});
  const CKelmoraID warded = m_scene.AddStack("G000UU1101", 2, {20, 20}, 0);
  m_scene.Wound(m_scene.LeaderOf(warded), 1000);
  m_scene.AddUnit(warded, "G000UU4022", 2);
  m_scene.AddUnit(warded, "G000UU4022", 4);
  Begin(archers, warded, 1);
  std::set<CKelmoraID> struck;
  for (int draw = 0; draw < 40; ++draw)
  {
    const BattleChoice choice = Choose(m_scene.LeaderOf(archers));
    EXPECT_EQ(choice.action, kBattleAttack);
    struck.insert(choice.target);
  }
  EXPECT_EQ(struck.size(), 2u);
}

TEST_F(BattleAi, WithoutATargetTheUnitWaits)
{
  const CKelmoraID own = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID back = m_scene.AddUnit(own, "G000UU1011", 1);
  const CKelmoraID enemy = m_scene.AddStack("G000UU1101", 2, {20, 20});
  Begin(own, enemy, 1);
  const BattleChoice choice = Choose(back);
  EXPECT_EQ(choice.action, kBattleSkip);
  EXPECT_EQ(choice.target, back);
}

// Paralysis goes to the richest enemy that could still strike back.
TEST_F(BattleAi, HoldsGoToTheRichestEnemyThatCanStrike)
{
  const CKelmoraID own = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID paralyser = m_scene.AddUnit(own, "G000UU3032", 3);
  const CKelmoraID enemy = m_scene.AddStack("G000UU1101", 2, {20, 20}, 0);
  m_scene.AddUnit(enemy, "G000UU4013", 1);                           // worth 65, blocked by its front
  const CKelmoraID archer = m_scene.AddUnit(enemy, "G000UU1021", 3); // worth 30
  Begin(own, enemy, 1);
  EXPECT_EQ(Choose(paralyser).target, m_scene.LeaderOf(enemy));
  m_state.SetUnitStatus(m_scene.LeaderOf(enemy), BattleStatus::Retreating, true);
  EXPECT_EQ(Choose(paralyser).target, archer);
}

// A ward that holds once stops one blow, not every blow: once it is spent
// the warded unit is a killing blow like any other; while it holds, the
// blow that would kill goes elsewhere.
TEST_F(BattleAi, AWardThatHoldsOnceIsNoWardWhenSpent)
{
  const struct
  {
    const char* name;
    bool spent;
    bool wardedStruck;
  } cases[] = {
      {"ward spent", true, true},
      {"ward whole", false, false},
  };
  int cell = 0;
  for (const auto& c : cases)
  {
    const CKelmoraID archers = m_scene.AddStack("G000UU1102", 1, {10 + cell, 10});
    const CKelmoraID enemy = m_scene.AddStack("G000UU1101", 2, {20 + cell, 20}, 0);
    cell += 2;
    m_scene.Wound(m_scene.LeaderOf(enemy), 1000);
    const CKelmoraID sword = m_scene.AddUnit(enemy, "G000UU1011", 2);
    const CKelmoraID warded = m_scene.AddUnit(enemy, "G000UU4022", 1); // warded once against weapons
    m_scene.Wound(sword, 110 - 10);
    m_scene.Wound(warded, 90 - 10);
    Begin(archers, enemy, 1);
    if (c.spent)
    {
      m_state.SetSourceFlag(warded, *GetUnitAttack(m_scene.Map(), m_scene.LeaderOf(archers)));
    }
    for (int draw = 0; draw < 10; ++draw)
    {
      EXPECT_EQ(Choose(m_scene.LeaderOf(archers)).target, c.wardedStruck ? warded : sword) << c.name;
    }
  }
}

// A hold is not cast on a unit always warded against its source: the
// Holds' warlord shrugs off the mind.
TEST_F(BattleAi, HoldsPassOverUnitsAlwaysWardedAgainstThem)
{
  const CKelmoraID own = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID paralyser = m_scene.AddUnit(own, "G000UU3032", 3);
  const CKelmoraID enemy = m_scene.AddStack("G000UU2101", 2, {20, 20}, 0);
  const CKelmoraID archer = m_scene.AddUnit(enemy, "G000UU1021", 1);
  Begin(own, enemy, 1);
  EXPECT_EQ(Choose(paralyser).target, archer);
}
}
