/*
 * Checks how the computer player values a unit, a group and an attack when it weighs fighting
 * power. Each test puts stacks on its own battle scene, adds units by type id, looks them up again
 * by the returned id and compares the result with a hand-made number or with the value of a
 * plainer case.
 */
#include "BattleScene.h"

#include "ai/Evaluation/Strength.h"

#include "Data/Units/IUsSoldier.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/UnitLookups.h"

#include <gtest/gtest.h>

namespace
{
class Strength : public ::testing::Test
{
protected:
  const CKelUnit* Unit(const CKelmoraID& id) const { return FindObjectAs<CKelUnit>(m_scene.Map(), &id); }
  // The id must name a stack of this scene, since the found stack is dereferenced at once.
  const CKelUnitGroup* Group(const CKelmoraID& stackId) const
  {
    return FindObjectAs<CKelStack>(m_scene.Map(), &stackId)->GetGroup();
  }

  zvtest::BattleScene m_scene;
};

// Armour and protection together count at most 90 %: a tenth of the damage
// gets through, so the unit is ten times as tough.
TEST_F(Strength, ArmourAndProtectionStopAtNinety)
{
  const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelUnit* sword = Unit(m_scene.AddUnit(stack, "G000UU1011", 2));
  const double bare = UnitStrength(sword, 0, 1.0);
  ASSERT_GT(bare, 0.0);
  EXPECT_NEAR(UnitStrength(sword, 90, 1.0), 10.0 * bare, 1e-9);
  EXPECT_NEAR(UnitStrength(sword, 100, 1.0), 10.0 * bare, 1e-9);
  // Half the damage gets through: 1 / (1 - 0.5) = 2. The 100 above is cut to 90 and so gives 10 as
  // well.
  EXPECT_NEAR(UnitStrength(sword, 50, 1.0), 2.0 * bare, 1e-9);
}

TEST_F(Strength, ImmunitiesWeighTheHitPoints)
{
  const struct
  {
    const char* type;
    double factor;
  } cases[] = {
      {"G000UU1011", 1.0},  // none
      {"G000UU4402", 1.15}, // death always (10), mind once (10 / 2)
      {"G000UU4022", 1.65}, // death always (10), weapons once (100 / 2), mind once (10 / 2)
  };
  // The three stacks share one scene, so each gets its own cell, at x 10, 12 and 14.
  int cell = 10;
  for (const auto& c : cases)
  {
    const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {cell, 10}, 0);
    cell += 2;
    const IUsSoldier* soldier = GetUnitSoldier(Unit(m_scene.AddUnit(stack, c.type, 2)));
    // The weights add up as percent: 10 + 50 + 5 = 65 turns 100 hit points into 165 for the last
    // type.
    EXPECT_NEAR(ImmunityFactor(soldier, 100.0), 100.0 * c.factor, 1e-9) << c.type;
  }
}

TEST_F(Strength, AGroupSumsItsLivingUnits)
{
  const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const double leader = UnitStrength(Unit(m_scene.LeaderOf(stack)), 0, 1.0);
  const CKelmoraID sword = m_scene.AddUnit(stack, "G000UU1011", 2);
  const double both = GroupStrength(m_scene.Map(), stack, Group(stack), 1.0, false);
  EXPECT_NEAR(both, leader + UnitStrength(Unit(sword), 0, 1.0), 1e-9);
  // A wound this large kills the unit, which then counts 0 alone and in the sum.
  m_scene.Wound(sword, 1000);
  EXPECT_NEAR(GroupStrength(m_scene.Map(), stack, Group(stack), 1.0, false), leader, 1e-9);
  EXPECT_EQ(UnitStrength(Unit(sword), 0, 1.0), 0.0);
  EXPECT_EQ(GroupStrength(m_scene.Map(), stack, nullptr, 1.0, false), 0.0);
}

// An attack on all enemies counts once per enemy it reaches.
TEST_F(Strength, ReachAndClassSetTheAttackValue)
{
  const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const IUsSoldier* mage = GetUnitSoldier(Unit(m_scene.AddUnit(stack, "G000UU2023", 2)));
  EXPECT_NEAR(AttackValue(mage, 3.0), 3.0 * AttackValue(mage, 1.0), 1e-9);
  // The 5 enemies passed below do not multiply a healer's value, which stays 14 * 3.5 = 49.
  const IUsSoldier* healer = GetUnitSoldier(Unit(m_scene.AddUnit(stack, "G000UU1031", 3)));
  // Heal 14, full accuracy, factor 3.5; its initiative is below the mean.
  EXPECT_NEAR(AttackValue(healer, 5.0), 14 * 3.5, 1e-9);
  EXPECT_EQ(DamageOf(healer), 0);
  EXPECT_EQ(DamageOf(mage), 17);
  EXPECT_GT(AverageAttackDamage(), 0.0);
  EXPECT_GT(AverageInitiative(), 0.0);
}
}
