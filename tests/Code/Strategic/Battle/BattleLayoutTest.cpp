#include "Strategic/Battle/Layout/BattleLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace BattleLayout;

bool Same(const RECT& a, const RECT& b)
{
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Two columns of three slots each, 60 x 72, as the attacker's panel lies:
// back column (1, 3, 5) left of the front column (0, 2, 4).
void AttackerSlots(RECT* slots)
{
  for (int p = 0; p < kPositions; ++p)
  {
    const int left = p % 2 == 1 ? 8 : 72;
    const int top = 24 + (p / 2) * 92;
    slots[p] = RECT{left, top, left + 60, top + 72};
  }
}

// The defender's: front column (0, 2, 4) left of the back column.
void DefenderSlots(RECT* slots)
{
  for (int p = 0; p < kPositions; ++p)
  {
    const int left = p % 2 == 0 ? 508 : 572;
    const int top = 24 + (p / 2) * 92;
    slots[p] = RECT{left, top, left + 60, top + 72};
  }
}

TEST(BattleLayout, FootPointsStandBelowTheAnchorsAndBetweenThemForLargeUnits)
{
  const struct
  {
    bool attacker;
    int position;
    bool large;
    POINT foot;
  } cases[] = {
      {true, 0, false, {170, 125}},  {true, 5, false, {35, 175}},  {false, 0, false, {240, 140}},
      {false, 5, false, {240, 250}}, {true, 0, true, {147, 112}},  {true, 2, true, {100, 142}},
      {true, 4, true, {60, 185}},    {false, 0, true, {270, 145}}, {false, 2, true, {247, 202}},
      {false, 4, true, {203, 241}},
  };
  for (const auto& c : cases)
  {
    const POINT foot = FootPoint(c.attacker, c.position, c.large);
    EXPECT_EQ(foot.x, c.foot.x) << (c.attacker ? "attacker " : "defender ") << c.position << " large "
                                << c.large;
    EXPECT_EQ(foot.y, c.foot.y) << (c.attacker ? "attacker " : "defender ") << c.position << " large "
                                << c.large;
  }
  const POINT placed = PlaceOnFoot(POINT{147, 112}, 51, 80);
  EXPECT_EQ(placed.x, 122);
  EXPECT_EQ(placed.y, 32);
}

TEST(BattleLayout, ALargeUnitSpansItsTwoSlotsOnTheSideItFaces)
{
  RECT attacker[kPositions], defender[kPositions];
  AttackerSlots(attacker);
  DefenderSlots(defender);
  EXPECT_TRUE(Same(UnitRect(attacker, true, 3, false), attacker[3]));
  // The attacker's back slot lies left of the front one.
  EXPECT_TRUE(Same(UnitRect(attacker, true, 2, true), RECT{8, 116, 132, 188}));
  EXPECT_TRUE(Same(UnitRect(defender, false, 0, true), RECT{508, 24, 632, 96}));
  EXPECT_TRUE(Same(HitPointRect(attacker, true, 2, true), RECT{8, 116, 132, 188}));
  EXPECT_TRUE(Same(HitPointRect(defender, false, 4, true), RECT{508, 208, 632, 280}));
  EXPECT_EQ(MarkSlot(false, 2, true), 3);
  EXPECT_EQ(MarkSlot(true, 2, true), 2);
  EXPECT_EQ(CornerSlot(true, 2, true), 3);
  EXPECT_EQ(CornerSlot(false, 2, true), 2);
  EXPECT_TRUE(Same(PanelRect(attacker, true), RECT{8, 24, 132, 280}));
  EXPECT_TRUE(Same(PanelRect(defender, false), RECT{508, 24, 632, 280}));
}

TEST(BattleLayout, RectanglesHoldTheirLeftAndTopEdgesButNotTheOthers)
{
  const RECT rect{10, 20, 30, 40};
  EXPECT_TRUE(Contains(rect, POINT{10, 20}));
  EXPECT_TRUE(Contains(rect, POINT{29, 39}));
  EXPECT_FALSE(Contains(rect, POINT{30, 25}));
  EXPECT_FALSE(Contains(rect, POINT{15, 40}));
  EXPECT_FALSE(Contains(rect, POINT{9, 25}));
}

TEST(BattleLayout, DepthsDrawTheBackColumnFirstAndTheMarksOverTheUnits)
{
  const int attackerOrder[kPositions] = {10, 5, 20, 15, 30, 25};
  for (int p = 0; p < kPositions; ++p)
  {
    EXPECT_EQ(UnitDepth(true, p), attackerOrder[p]) << p;
    EXPECT_EQ(UnitDepth(false, p), 50 + 5 * p) << p;
    EXPECT_EQ(MarkerDepth(true, p), 140 + p);
    EXPECT_EQ(MarkerDepth(false, p), 150 + p);
    EXPECT_EQ(HitPointDepth(true, p), 202 + 3 * p);
    EXPECT_EQ(HitPointDepth(false, p), 222 + 3 * p);
    EXPECT_EQ(WaitingMarkDepth(true, p), 176 + p);
    EXPECT_EQ(WaitingMarkDepth(false, p), 182 + p);
    EXPECT_EQ(EffectMarkDepth(false, p, 2), 312 + 3 * p);
  }
  // A large attacker at position 2 shows its face by index 3.
  EXPECT_EQ(FaceIndex(true, 2, true), 3);
  EXPECT_EQ(FaceDepth(true, 2, true), 123);
  EXPECT_EQ(EffectTextDepth(true, 2, true), 191);
  EXPECT_EQ(FaceDepth(false, 2, true), 132);
  EXPECT_EQ(EffectTextDepth(false, 4, false), 198);
  // Everything of the units lies between the background and the foreground.
  EXPECT_LT(kBackgroundDepth, UnitDepth(true, 1));
  EXPECT_LT(EffectMarkDepth(false, 5, 2), kForegroundDepth);
}

TEST(BattleLayout, WoundPercentStaysWithinZeroAndAHundred)
{
  const struct
  {
    int current, maximum, percent;
  } cases[] = {{50, 100, 50}, {33, 90, 36},    {0, 0, 0},    {12, 0, 0},
               {5, -3, 0},    {140, 100, 100}, {-20, 100, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(WoundPercent(c.current, c.maximum), c.percent) << c.current << "/" << c.maximum;
}

TEST(BattleLayout, TheSpellOverASideStandsAtTheMiddleOfItsAnchors)
{
  const POINT attacker = SideCentre(true);
  EXPECT_EQ(attacker.x, 35 + (170 - 35) / 2);
  EXPECT_EQ(attacker.y, 60 + (155 - 60) / 2);
  const POINT defender = SideCentre(false);
  EXPECT_EQ(defender.x, 167 + (300 - 167) / 2);
  EXPECT_EQ(defender.y, 100 + (210 - 100) / 2);
}

TEST(BattleLayout, AFewUnitsStandInTheMiddleOfTheFieldAndAFullBattleWhereItsPlacesAre)
{
  // Each side's small units at the positions given; the feet of all twelve
  // places reach from 100 to 250, their middle is 175. A field taller than
  // the places' 276 pixels takes everybody half of its extra height down.
  const struct
  {
    const char* what;
    std::vector<int> attackers, defenders;
    int fieldHeight;
    int drop;
  } cases[] = {
      {"nobody", {}, {}, 276, 0},
      {"nobody on a tall field", {}, {}, 392, 0},
      {"every place", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 276, 0},
      {"every place on a tall field", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 392, 58},
      // Feet at 125, 100 and 140, 150: the strip at the top comes down.
      {"the first lane", {0, 1}, {0, 1}, 276, 50},
      {"the first lane on a tall field", {0, 1}, {0, 1}, 392, 108},
      {"one unit", {0}, {}, 276, 50},
      // Feet at 195, 175 and 232, 250: the last lane goes up.
      {"the last lane", {4, 5}, {4, 5}, 276, -37},
      // Feet from 100 to 250 already.
      {"the first lane against the last", {1}, {5}, 276, 0},
      // A shorter field than the places' is no reason to go up.
      {"every place on a short field", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 200, 0},
  };
  for (const auto& c : cases)
  {
    std::vector<POINT> feet;
    for (const int p : c.attackers)
      feet.push_back(FootPoint(true, p, false));
    for (const int p : c.defenders)
      feet.push_back(FootPoint(false, p, false));
    EXPECT_EQ(FormationDrop(feet, c.fieldHeight), c.drop) << c.what;
  }
}

TEST(BattleLayout, CityWallsFollowTheVillagesSizeAndACapitalShowsAll)
{
  const struct
  {
    bool capital;
    int size;
    int walls;
  } cases[] = {{true, 0, 6},  {true, 3, 6},  {false, 1, 1}, {false, 2, 2},
               {false, 5, 5}, {false, 0, 1}, {false, 9, 5}, {false, -4, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(BattleLayout::CityWallCount(c.capital, c.size), c.walls)
        << (c.capital ? "capital" : "village") << " of size " << c.size;
}
}
