#include "BattleScene.h"
#include "VisitorFixture.h"

#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Server/Rules/SpellChecks.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Player/CAiContext.h"

#include <gtest/gtest.h>

#include <cstdio>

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
// The spells the player knows against the average of all players: below
// it when the computer player knows more than the others, above it when
// the others know more.
TEST(AiMeasures, SpellGapAgainstTheAverage)
{
  BattleScene scene;
  const CKelmoraID own = VisitorPlayer(1);
  CAiContext context(scene.Map(), own, nullptr);
  const CKelPlayerList* players = GetPlayerList(scene.Map());
  ASSERT_NE(players, nullptr);
  // Teaches the player the first `count` spells of the game data it did not know.
  auto teach = [&](const CKelmoraID& player, int count)
  {
    for (int i = 1; i < 200 && count > 0; ++i)
    {
      char text[24];
      std::snprintf(text, sizeof text, "G000SS%04d", i);
      if (GetGlobalSpell(CKelmoraID(text)) != nullptr &&
          ApplyPlayerAddKnownSpell(player, CKelmoraID(text), CTurnNumber(), scene.Map(),
                                   CScenarioVisitor::kChange))
        --count;
    }
    EXPECT_EQ(count, 0) << "spells enough to teach";
  };
  teach(own, 8);
  EXPECT_LT(SpellGap(context), 0);
  for (const CKelmoraID& player : *players)
  {
    if (!(player == own))
      teach(player, 16);
  }
  EXPECT_GT(SpellGap(context), 0);
}
}
