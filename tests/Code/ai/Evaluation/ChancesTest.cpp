#include "BattleScene.h"
#include "VisitorFixture.h"

#include "ai/Evaluation/Chances.h"
#include "ai/Evaluation/DangerLists.h"
#include "ai/Evaluation/Strength.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
class Chances : public ::testing::Test
{
protected:
  const CKelUnitGroup* Group(const CKelmoraID& stack) const
  {
    return FindObjectAs<CKelStack>(m_scene.Map(), &stack)->GetGroup();
  }
  double Chance(const CKelmoraID& a, const CKelmoraID& b) const
  {
    return BattleChance(m_scene.Map(), zvtest::VisitorPlayer(1), a, Group(a), b, Group(b), {30, 30}, false);
  }

  zvtest::BattleScene m_scene;
};

TEST_F(Chances, EvenIsAHalfTwiceAsStrongIsCertain)
{
  const CKelmoraID a = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID b = m_scene.AddStack("G000UU1101", 2, {20, 20}, 0);
  EXPECT_NEAR(Chance(a, b), 0.5, 1e-9);
  for (int position : {1, 2, 3, 4, 5})
  {
    m_scene.AddUnit(a, "G000UU1011", position);
  }
  const double strong = FightingStrength(m_scene.Map(), a, Group(a), 1.0, true);
  const double weak = FightingStrength(m_scene.Map(), b, Group(b), 3.0, false);
  ASSERT_GE(strong, 2 * weak);
  EXPECT_NEAR(Chance(a, b), 1.0, 1e-9);
  EXPECT_NEAR(Chance(b, a),
              FightingStrength(m_scene.Map(), b, Group(b), 3.0, true) /
                  FightingStrength(m_scene.Map(), a, Group(a), 1.0, false) * 0.5,
              1e-9);
  // Units fighting together count for more than the sum of each alone: a
  // lone unit's fighting strength is its strength, six units' more than
  // their sum.
  EXPECT_NEAR(FightingStrength(m_scene.Map(), b, Group(b), 3.0, false),
              GroupStrength(m_scene.Map(), b, Group(b), 3.0, false), 1e-9);
  EXPECT_GT(FightingStrength(m_scene.Map(), a, Group(a), 1.0, true),
            GroupStrength(m_scene.Map(), a, Group(a), 1.0, true) * 2);
}

TEST_F(Chances, AnEnemyImmuneToEverySourceLeavesNoChance)
{
  // The warded unit resists death always and weapons once: only when every
  // living attacker strikes with death is it out of reach.
  const CKelmoraID a = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID b = m_scene.AddStack("G000UU1101", 2, {20, 20}, 0);
  m_scene.AddUnit(b, "G000UU4022", 2);
  EXPECT_FALSE(HasUnitImmuneToAllSources(m_scene.Map(), Group(b), Group(a)));
  m_scene.Wound(m_scene.LeaderOf(a), 1000);
  m_scene.AddUnit(a, "G000UU4401", 2); // drains with death, which the warded unit always resists
  EXPECT_TRUE(HasUnitImmuneToAllSources(m_scene.Map(), Group(b), Group(a)));
  EXPECT_EQ(Chance(a, b), 0.0);
}

TEST_F(Chances, DangerListsWeighTheirObjects)
{
  const CKelmoraID own = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelmoraID foreign = m_scene.AddStack("G000UU1101", 2, {20, 20}, 0);
  m_scene.AddUnit(foreign, "G000UU1011", 2);
  EnemyStackList enemies;
  RebuildEnemyStackList(m_scene.Map(), zvtest::VisitorPlayer(1), &enemies);
  bool found = false;
  for (const ObjectDanger& entry : enemies)
  {
    EXPECT_FALSE(entry.id == own);
    if (entry.id == foreign)
    {
      found = true;
      EXPECT_EQ(entry.value,
                static_cast<int>(GroupStrength(m_scene.Map(), foreign, Group(foreign), 3.0, false)));
    }
  }
  EXPECT_TRUE(found);
  SortByDanger(&enemies);
  EXPECT_TRUE(std::is_sorted(enemies.begin(), enemies.end(),
                             [](const ObjectDanger& a, const ObjectDanger& b) { return a.value < b.value; }));
  EXPECT_TRUE(HasDamageDealer(m_scene.Map(), foreign));
}
// Companies storm a capital one after another, so a strong company is worth
// more than weak ones of the same summed strength: the strengths combine by
// their squares. One company of 100 against a defence of 100 stands even;
// four of 50 stand as one of 100, not as one of 200.
TEST(SiegeChances, AStrongCompanyOutweighsWeakOnesOfTheSameSum)
{
  struct Case
  {
    std::vector<double> strengths;
    double chance;
  };
  const Case cases[] = {{{100}, 0.5},
                        {{200}, 1.0},
                        {{50, 50, 50, 50}, 0.5},
                        {{25, 25, 25, 25}, 0.25},
                        {{60, 80}, 0.5},
                        {{100, 10, 10, 10}, 0.5 * std::sqrt(1.03)},
                        {{400}, 1.0}};
  for (const Case& c : cases)
  {
    SiegeForces forces;
    forces.defence = 100;
    for (double strength : c.strengths)
    {
      forces.attacks.push_back({strength, 3});
    }
    EXPECT_NEAR(SiegeForcesChance(forces), c.chance, 1e-9) << c.strengths.size() << " companies";
  }
  SiegeForces none;
  none.attacks.push_back({10, 3});
  EXPECT_EQ(SiegeForcesChance(none), 1.0) << "an undefended city";
  EXPECT_EQ(SiegeForcesChance(SiegeForces{}), 0.0) << "no stack";
  EXPECT_EQ(SiegeChance(nullptr, CKelmoraID(), CKelmoraID(), 7), 0.0) << "no stack on no map";
}
}
