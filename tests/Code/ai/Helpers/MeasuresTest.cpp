#include "BattleScene.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "ai/Helpers/AiStackMeasures.h"

#include <gtest/gtest.h>

using namespace zvtest;

// The measures of a stack the computer player weighs its stacks by: how
// badly it needs healing, the hit points it misses and the items it could
// still carry.
namespace
{
// A unit alone in the front line that lost more than half its hit points
// needs healing most urgently; beside another front unit it counts what it
// lost, and a unit behind never stands alone in front.
TEST(AiMeasures, HealingNeedOfTheFrontLine)
{
  struct Case
  {
    const char* name;
    int frontMate;  // the place of a second front unit, -1 for none
    bool woundBack; // a unit at place 1 is hurt instead of the leader at 0
    double lost;    // the share of its hit points the hurt unit loses
    double need;
  };
  const Case cases[] = {
      {"alone in front, badly", -1, false, 0.6, 0.99},
      {"alone in front, lightly", -1, false, 0.4, 0.4},
      {"beside another in front", 2, false, 0.6, 0.6},
      {"behind the front", -1, true, 0.6, 0.6},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    BattleScene scene;
    const CKelmoraID stack = scene.AddStack("G000UU1101", 1, {10, 10}, 0);
    if (c.frontMate >= 0)
      scene.AddUnit(stack, "G000UU2023", c.frontMate);
    const CKelmoraID hurt = c.woundBack ? scene.AddUnit(stack, "G000UU2023", 1) : scene.LeaderOf(stack);
    const int most = scene.Hp(hurt);
    scene.Wound(hurt, static_cast<int>(c.lost * most));
    const CKelUnitGroup* group = GetUnitGroup(scene.Map(), stack);
    EXPECT_NEAR(HealingNeed(scene.Map(), group), c.need, 0.02);
    EXPECT_EQ(MissingHitPoints(scene.Map(), group), static_cast<int>(c.lost * most));
  }
}

// Each unit of a stack may carry one item: the spare slots are the units
// less the items.
TEST(AiMeasures, SpareItemSlotsAreUnitsLessItems)
{
  BattleScene scene;
  const CKelmoraID stack = scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  scene.AddUnit(stack, "G000UU2023", 2);
  const CKelStack* own = FindObjectAs<CKelStack>(scene.Map(), &stack);
  EXPECT_EQ(SpareItemSlots(*own, scene.Map()), 2);
  ASSERT_TRUE(ApplyCreateItem(stack, CKelmoraID("G000IG0006"), scene.Map(), CScenarioVisitor::kChange));
  EXPECT_EQ(SpareItemSlots(*own, scene.Map()), 1);
  ASSERT_TRUE(ApplyCreateItem(stack, CKelmoraID("G000IG0006"), scene.Map(), CScenarioVisitor::kChange));
  ASSERT_TRUE(ApplyCreateItem(stack, CKelmoraID("G000IG0006"), scene.Map(), CScenarioVisitor::kChange));
  EXPECT_EQ(SpareItemSlots(*own, scene.Map()), -1);
}
}
