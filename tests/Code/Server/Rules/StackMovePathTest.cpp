#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/ClientPathCheck.h"
#include "Server/Rules/StackPathCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

using Points = CStackMovePath::Points;

std::string Text(const MapPosition& cell)
{
  // Appended piece by piece: g++ 12 at -O3 takes "(" + std::string for an
  // overlapping copy.
  std::string text = "(";
  text += std::to_string(cell.x);
  text += ',';
  text += std::to_string(cell.y);
  text += ')';
  return text;
}

std::string Text(const Points& points)
{
  std::string text;
  for (const CPathPoint& point : points)
  {
    text += Text({point.x, point.y}) + "=" + std::to_string(point.cost) + " ";
  }
  return text;
}

bool Contains(const Points& points, const MapPosition& cell)
{
  return std::any_of(points.begin(), points.end(),
                     [&](const CPathPoint& point) { return point.x == cell.x && point.y == cell.y; });
}

bool IsNextTo(const MapPosition& a, const MapPosition& b)
{
  return !(a == b) && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

// The rules scenario (48 cells of plain, entered for 2 points each): stack 1
// of player 1 (undead) at (15, 15) with 20 movement points, stack 2 of
// player 2 (human) at (30, 30), stack 3 of player 1 inside village 1 (4 x 4
// cells from (8, 8)), neutral village 2 (4 x 4 from (20, 20)), player 1's
// empty village 3 (4 x 4 from (24, 8)). Player 3 (dwarf) is allied with
// player 1.
class StackPath : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(3), true, m_map.get(), 1));
    SetMovement(1, 20);
    SetMovement(3, 20);
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }

  void SetMovement(int number, int points)
  {
    CKelStack* stack = Stack(number);
    ASSERT_TRUE(stack->ChangeMovement(m_map.get(), points - stack->GetMovement()));
    ASSERT_EQ(stack->GetMovement(), points) << "the leader's allowance is too small";
  }

  // A new stack (number 4 and up) of the player on the cell.
  void AddStackAt(int number, int owner, MapPosition cell, bool invisible = false)
  {
    const CKelmoraID ownerId = VisitorPlayer(owner);
    CKelStack* stack = zvtest::AddStack(*m_map, number, zvtest::VisitorLeaderType(), &ownerId, cell);
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(stack));
    ASSERT_TRUE(stack->SetInvisible(m_map.get(), nullptr, invisible));
  }

  // An element of the tests (a bag, a ruin, a site ...) covering the cells.
  void AddElement(const char* typeCode, int number, MapPosition cell, MapSize size = {1, 1})
  {
    const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, typeCode, number);
    auto* element = new zvtest::CTestMapElement(id, cell, size);
    ASSERT_TRUE(m_map->InsertObject(element));
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(element));
  }

  void SetGround(MapPosition cell, const LGroundCategory& ground)
  {
    zvtest::SetCellWord(m_map.get(), cell, zvtest::CellWord(LTerrainCategory::L_NE, ground));
  }

  Points AllPoints(const CStackMovePath& path) const
  {
    Points points;
    path.GetPoints(&points, true);
    return points;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(StackPath, OpenGroundGivesTheStraightPathWithRunningCosts)
{
  const CStackMovePath path(m_map.get(), VisitorStack(1), {19, 15}, false, true, false);
  ASSERT_TRUE(path.HasPath());
  EXPECT_TRUE(path.CanMove());
  const Points expected{{15, 15, 0}, {16, 15, 2}, {17, 15, 4}, {18, 15, 6}, {19, 15, 8}};
  EXPECT_EQ(AllPoints(path), expected) << Text(AllPoints(path));
  EXPECT_TRUE(path.GetLastPoint() == (MapPosition{19, 15}));
  EXPECT_TRUE(path.EndsAtReachable());
  EXPECT_EQ(path.GetEndObject(), nullptr);
  EXPECT_EQ(path.GetMetObject(), nullptr);
  EXPECT_EQ(path.GetTargetObject(false), nullptr);
  // The same cell, and a cell no stack can enter, give no path.
  EXPECT_FALSE(CStackMovePath(m_map.get(), VisitorStack(1), {15, 15}, false, true, false).HasPath());
  for (const MapPosition& cell : {MapPosition{29, 15}, MapPosition{30, 14}, MapPosition{30, 15},
                                  MapPosition{31, 15}, MapPosition{30, 16}, MapPosition{29, 14},
                                  MapPosition{31, 14}, MapPosition{29, 16}, MapPosition{31, 16}})
  {
    SetGround(cell, LGroundCategory::L_MOUNTAIN);
  }
  EXPECT_FALSE(CStackMovePath(m_map.get(), VisitorStack(1), {30, 15}, false, true, false).HasPath());
}

// The walk ends on the first point whose running cost reaches the movement
// points: that last step may cost more than what is left.
TEST_F(StackPath, TheWalkEndsWhereTheMovementRunsOutEvenWhenTheLastStepOverspends)
{
  const struct
  {
    int movement;
    MapPosition reachableEnd;
    int movementAfter;
  } cases[] = {
      {20, {20, 15}, 10},                   // 10 points for the whole path
      {10, {20, 15}, 0},                    // exactly enough
      {5, {18, 15}, 0},                     // the third step costs 6 of the 5 points
      {4, {17, 15}, 0},   {1, {16, 15}, 0}, // one point still buys a step of 2
      {0, {15, 15}, 0},                     // a path, but no step
  };
  for (const auto& c : cases)
  {
    SetMovement(1, c.movement);
    CStackMovePath path(m_map.get(), VisitorStack(1), {20, 15}, false, true, false);
    ASSERT_TRUE(path.HasPath()) << c.movement;
    EXPECT_EQ(path.CanMove(), c.movement > 0);
    EXPECT_TRUE(path.GetReachableEnd() == c.reachableEnd)
        << c.movement << ": " << Text(path.GetReachableEnd()) << " " << Text(AllPoints(path));
    EXPECT_EQ(path.EndsAtReachable(), c.reachableEnd == (MapPosition{20, 15})) << c.movement;
    Points walked;
    path.GetPoints(&walked, false);
    ASSERT_FALSE(walked.empty());
    EXPECT_TRUE((MapPosition{walked.back().x, walked.back().y}) == c.reachableEnd) << c.movement;
    EXPECT_EQ(walked.size(), static_cast<std::size_t>(c.reachableEnd.x - 15 + 1));
    // The whole path is paid for, down to 0 at most.
    EXPECT_TRUE(path.SpendMovement());
    EXPECT_EQ(Stack(1)->GetMovement(), c.movementAfter) << c.movement;
  }
  // AppendPoints adds behind what the list holds.
  SetMovement(1, 5);
  const CStackMovePath path(m_map.get(), VisitorStack(1), {20, 15}, false, true, false);
  Points points{{1, 1, 0}};
  path.AppendPoints(&points, false);
  EXPECT_EQ(points.size(), 5u);
  path.AppendPoints(&points, true);
  EXPECT_EQ(points.size(), 11u);
}

// An enemy stack (player 2) at (18, 14) stands beside the straight way from
// (15, 15) to (21, 15).
TEST_F(StackPath, ZonesOfControlCloseTheCellsAroundForeignStacks)
{
  AddStackAt(4, 2, {18, 14});
  const CKelmoraID enemy = VisitorStack(4);
  const struct
  {
    const char* name;
    MapPosition target;
    bool zoneOfControl;
    bool throughZone;
    MapPosition reachableEnd; // {-1, -1}: the path's last point
    bool endsAtEnemy;
  } cases[] = {
      // Without zones the stack walks the straight way and stops beside the enemy.
      {"no zones", {21, 15}, false, true, {17, 15}, true},
      // With zones it walks round below them and gets to the goal.
      {"zones", {21, 15}, true, false, {-1, -1}, false},
      // The enemy's own cell as the target: its zone stays open, the walk
      // ends beside it, and the enemy is the stack to attack.
      {"attack", {18, 14}, true, true, {-1, -1}, true},
  };
  for (const auto& c : cases)
  {
    const CStackMovePath path(m_map.get(), VisitorStack(1), c.target, false, c.zoneOfControl, false);
    ASSERT_TRUE(path.HasPath()) << c.name;
    const Points points = AllPoints(path);
    bool inZone = false;
    for (const CPathPoint& point : points)
    {
      inZone = inZone || std::max(std::abs(point.x - 18), std::abs(point.y - 14)) <= 1;
    }
    EXPECT_EQ(inZone, c.throughZone) << c.name << ": " << Text(points);
    EXPECT_FALSE(Contains(points, {18, 14})) << c.name;
    const MapPosition end = c.reachableEnd.x < 0 ? path.GetLastPoint() : c.reachableEnd;
    EXPECT_TRUE(path.GetReachableEnd() == end) << c.name << ": " << Text(path.GetReachableEnd());
    if (c.endsAtEnemy)
    {
      ASSERT_NE(path.GetEndObject(), nullptr) << c.name;
      EXPECT_EQ(*path.GetEndObject(), enemy) << c.name;
    }
    else
    {
      EXPECT_EQ(path.GetEndObject(), nullptr) << c.name;
    }
    EXPECT_EQ(path.GetMetObject(), nullptr) << c.name;
  }
}

// A stack that already stands beside an enemy is held by it: it does not
// leave along the enemy's side, but a first step away from it is free.
TEST_F(StackPath, AStackBesideAnEnemyStaysUnlessItStepsAway)
{
  AddStackAt(4, 2, {16, 14});
  const struct
  {
    MapPosition target;
    MapPosition reachableEnd;
  } cases[] = {
      {{18, 15}, {15, 15}}, // (16, 15) and (17, 15) are still beside the enemy
      {{13, 17}, {13, 17}}, // away from it
  };
  for (const auto& c : cases)
  {
    const CStackMovePath path(m_map.get(), VisitorStack(1), c.target, false, false, false);
    ASSERT_TRUE(path.HasPath()) << Text(c.target);
    EXPECT_TRUE(path.GetReachableEnd() == c.reachableEnd)
        << Text(c.target) << ": " << Text(path.GetReachableEnd()) << " " << Text(AllPoints(path));
  }
}

// Invisible stacks on the straight way at (18, 15): an enemy's, and an
// ally's (player 3).
TEST_F(StackPath, InvisibleStacksBlockOnlyMoversThatKnowOfThem)
{
  const struct
  {
    const char* name;
    int owner;
    bool seesInvisible;
    bool throughStack;
    MapPosition reachableEnd; // {-1, -1}: the path's last point
    bool endObject, metObject;
  } cases[] = {
      // Unseen, it neither closes a zone nor blocks the search.
      {"unseen enemy", 2, false, true, {-1, -1}, false, false},
      // Seen, the search goes round its cell and the walk stops beside it;
      // it is the stack to attack and the one met.
      {"seen enemy", 2, true, false, {17, 14}, true, true},
      {"unseen ally", 3, false, true, {-1, -1}, false, false},
      // A seen invisible ally blocks too, but is only met.
      {"seen ally", 3, true, false, {17, 14}, false, true},
  };
  int number = 4;
  for (const auto& c : cases)
  {
    SetUp();
    AddStackAt(number, c.owner, {18, 15}, true);
    const CKelmoraID hidden = VisitorStack(number++);
    const CStackMovePath path(m_map.get(), VisitorStack(1), {21, 15}, c.seesInvisible, true, false);
    ASSERT_TRUE(path.HasPath()) << c.name;
    const Points points = AllPoints(path);
    EXPECT_EQ(Contains(points, {18, 15}), c.throughStack) << c.name << ": " << Text(points);
    const MapPosition end = c.reachableEnd.x < 0 ? path.GetLastPoint() : c.reachableEnd;
    if (!c.throughStack)
    {
      // The way round passes (17, 14) or (17, 16); both lie beside it.
      EXPECT_TRUE(IsNextTo(path.GetReachableEnd(), {18, 15})) << c.name;
      EXPECT_EQ(path.GetReachableEnd().x, 17) << c.name;
    }
    else
    {
      EXPECT_TRUE(path.GetReachableEnd() == end) << c.name << ": " << Text(path.GetReachableEnd());
    }
    EXPECT_EQ(path.GetEndObject() != nullptr, c.endObject) << c.name;
    ASSERT_EQ(path.GetMetObject() != nullptr, c.metObject) << c.name;
    if (c.metObject)
    {
      EXPECT_EQ(*path.GetMetObject(), hidden) << c.name;
    }
  }
}

TEST_F(StackPath, GoalsOnCitiesRuinsAndSitesAreTheirFarCorners)
{
  AddElement("RU", 91, {34, 20}, {2, 2});
  AddElement("SI", 91, {36, 24}, {2, 2});
  AddStackAt(4, 2, {40, 40});
  const struct
  {
    MapPosition target;
    MapPosition goal;
  } cases[] = {
      {{12, 12}, {12, 12}},                                                                  // open ground
      {{24, 8}, {27, 11}},  {{27, 8}, {27, 11}}, {{24, 11}, {27, 11}}, {{27, 11}, {27, 11}}, // village 3
      {{9, 10}, {11, 11}},  // village 1, with a stack inside
      {{20, 20}, {23, 23}}, // village 2
      {{34, 21}, {35, 21}}, // ruin
      {{36, 24}, {37, 25}}, // site
      {{40, 40}, {40, 40}}, // a stack's cell
  };
  for (const auto& c : cases)
  {
    EXPECT_TRUE(GetPathGoalCell(m_map.get(), c.target) == c.goal)
        << Text(c.target) << " -> " << Text(GetPathGoalCell(m_map.get(), c.target));
  }
}

TEST_F(StackPath, ACityAsTargetIsReachedBesideItsFarCorner)
{
  const struct
  {
    const char* name;
    MapPosition from;
    MapPosition target;
    MapPosition corner;
    CKelmoraID targetObject; // invalid: none
  } cases[] = {
      {"own village 3", {30, 14}, {24, 8}, {27, 11}, CKelmoraID()},
      {"neutral village 2", {26, 26}, {21, 20}, {23, 23}, VisitorVillage(2)},
  };
  for (const auto& c : cases)
  {
    SetUp();
    AddStackAt(4, 1, c.from);
    const CStackMovePath path(m_map.get(), VisitorStack(4), c.target, false, true, true);
    ASSERT_TRUE(path.HasPath()) << c.name;
    EXPECT_TRUE(IsNextTo(path.GetLastPoint(), c.corner)) << c.name << ": " << Text(AllPoints(path));
    EXPECT_TRUE(path.EndsAtReachable()) << c.name;
    EXPECT_EQ(path.GetEndObject(), nullptr) << c.name;
    const CKelmoraID* object = path.GetTargetObject(false);
    if (c.targetObject.IsValid())
    {
      ASSERT_NE(object, nullptr) << c.name;
      EXPECT_EQ(*object, c.targetObject) << c.name;
    }
    else
    {
      EXPECT_EQ(object, nullptr) << c.name;
    }
  }
  // Player 2 toward player 1's village 1, which holds stack 3: that stack
  // is the one to attack.
  AddStackAt(5, 2, {13, 13});
  const CStackMovePath path(m_map.get(), VisitorStack(5), {8, 8}, false, true, true);
  ASSERT_TRUE(path.HasPath());
  EXPECT_TRUE(path.GetLastPoint() == (MapPosition{12, 12})) << Text(AllPoints(path));
  ASSERT_NE(path.GetEndObject(), nullptr);
  EXPECT_EQ(*path.GetEndObject(), VisitorStack(3));
  ASSERT_NE(path.GetTargetObject(false), nullptr);
  EXPECT_EQ(*path.GetTargetObject(false), VisitorStack(3));
}

TEST_F(StackPath, AStackLeavesItsCityFromTheFarCorner)
{
  const CStackMovePath path(m_map.get(), VisitorStack(3), {14, 11}, false, true, false);
  ASSERT_TRUE(path.HasPath());
  const Points points = AllPoints(path);
  // The corner (11, 11) itself is left out: the walk begins on the cell
  // after it, which the search counts as free.
  const Points expected{{12, 11, 0}, {13, 11, 2}, {14, 11, 4}};
  EXPECT_EQ(points, expected) << Text(points);
  EXPECT_TRUE(path.EndsAtReachable());
}
}

namespace
{
// Around stack 1 at (15, 15): its player's stack 4 at (17, 16), a bag at
// (16, 17), a rod at (13, 16), a mountain at (14, 16), an invisible enemy
// (stack 5) at (14, 14), a visible allied stack 6 at (13, 15), player 1's
// stack 7 on the map's corner and its invisible stack 8 at (15, 14).
class ClientPath : public StackPath
{
protected:
  void SetUp() override
  {
    StackPath::SetUp();
    AddStackAt(4, 1, {17, 16});
    AddElement("BG", 91, {16, 17});
    AddElement("RD", 91, {13, 16});
    SetGround({14, 16}, LGroundCategory::L_MOUNTAIN);
    AddStackAt(5, 2, {14, 14}, true);
    AddStackAt(6, 3, {13, 15});
    AddStackAt(7, 1, {0, 0});
    AddStackAt(8, 1, {15, 14}, true);
  }
};

TEST_F(ClientPath, APathMustBeWalkableFromTheStacksCell)
{
  const struct
  {
    const char* name;
    int stack;
    Points points;
    bool seesInvisible;
    bool accepted;
    std::vector<int> costs; // of an accepted path
  } cases[] = {
      {"straight", 1, {{15, 15, 99}, {16, 15, 99}, {17, 15, 99}}, false, true, {0, 2, 4}},
      {"empty", 1, {}, false, false, {}},
      {"not from the stack's cell", 1, {{16, 15, 0}, {17, 15, 2}}, false, false, {}},
      {"a gap", 1, {{15, 15, 0}, {17, 15, 2}}, false, false, {}},
      {"a cell twice", 1, {{15, 15, 0}, {15, 15, 0}, {16, 15, 2}}, false, false, {}},
      {"onto a mountain", 1, {{15, 15, 0}, {14, 16, 0}}, false, false, {}},
      {"through its own stack", 1, {{15, 15, 0}, {16, 16, 2}, {17, 16, 4}}, false, false, {}},
      {"onto its own invisible stack", 1, {{15, 15, 0}, {15, 14, 2}}, false, false, {}},
      {"through a bag", 1, {{15, 15, 0}, {16, 16, 2}, {16, 17, 4}}, false, false, {}},
      {"onto a rod", 1, {{15, 15, 0}, {14, 15, 2}, {13, 16, 4}}, false, false, {}},
      {"through a visible ally", 1, {{15, 15, 0}, {14, 15, 2}, {13, 15, 4}}, false, false, {}},
      // A stack the mover does not know of costs its ground.
      {"into an unseen enemy", 1, {{15, 15, 0}, {14, 14, 0}}, false, true, {0, 2}},
      {"into a seen enemy", 1, {{15, 15, 0}, {14, 14, 0}}, true, false, {}},
      {"off the map", 7, {{0, 0, 0}, {-1, 0, 0}}, false, false, {}},
      {"far off the map", 7, {{0, 0, 0}, {-2147483647, 0, 0}}, false, false, {}},
      // Stack 3 is inside village 1, whose far corner is (11, 11).
      {"from the city's corner", 3, {{11, 11, 0}, {12, 12, 0}, {13, 13, 0}}, false, true, {0, 2, 4}},
      {"out of the city", 3, {{12, 12, 0}, {13, 13, 0}}, false, true, {2, 4}},
      {"from another city cell", 3, {{10, 10, 0}, {11, 11, 0}, {12, 12, 0}}, false, false, {}},
      {"from the city's first cell", 3, {{8, 8, 0}, {7, 7, 0}}, false, false, {}},
      {"not beside the corner", 3, {{12, 13, 0}, {13, 13, 0}}, false, false, {}},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(CheckClientPath(m_map.get(), VisitorStack(c.stack), c.points, c.seesInvisible), c.accepted)
        << c.name;
    const CStackMovePath path(m_map.get(), c.points, VisitorStack(c.stack), {20, 20}, c.seesInvisible);
    ASSERT_EQ(path.HasPath(), c.accepted) << c.name;
    std::vector<int> costs;
    for (const CPathPoint& point : AllPoints(path))
    {
      costs.push_back(point.cost);
    }
    EXPECT_EQ(costs, c.costs) << c.name;
  }
  EXPECT_FALSE(CheckClientPath(m_map.get(), VisitorPlayer(1), Points{{15, 15, 0}}, false));
}

TEST_F(ClientPath, AnAcceptedPathIsWalkedLikeASearchedOne)
{
  SetMovement(1, 3);
  const Points sent{{15, 15, 0}, {15, 16, 0}, {15, 17, 0}, {15, 18, 0}};
  CStackMovePath path(m_map.get(), sent, VisitorStack(1), {15, 18}, false);
  ASSERT_TRUE(path.HasPath());
  EXPECT_TRUE(path.GetReachableEnd() == (MapPosition{15, 17}));
  EXPECT_FALSE(path.EndsAtReachable());
  EXPECT_TRUE(path.SpendMovement());
  EXPECT_EQ(Stack(1)->GetMovement(), 0);
}
}

namespace
{
// A noble whose leader has lost its life may not end its walk on a stack:
// the zone of the enemy it heads for stays closed, so it finds no way
// there; a living noble does.
TEST_F(StackPath, ANobleWithoutLifeCannotWalkUpToAStack)
{
  const CKelmoraID nobleType =
      zvtest::FindLeaderType([](IUsUnit* type, IUsStackLeader*) { return CastToNoble(type) != nullptr; });
  AddStackAt(4, 2, {20, 15});
  const struct
  {
    bool lifeLost;
    bool hasPath;
  } cases[] = {{false, true}, {true, false}};
  int number = 5;
  for (const auto& c : cases)
  {
    const CKelmoraID owner = VisitorPlayer(1);
    CKelStack* noble = zvtest::AddStack(*m_map, number, nobleType, &owner, {15, 15 + number});
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(noble));
    if (c.lifeLost)
    {
      CKelUnit* leader = noble->FindLeader(m_map.get());
      ASSERT_TRUE(leader->ChangeHp(nullptr, -leader->GetHp()));
      ASSERT_FALSE(leader->IsAlive());
    }
    const CStackMovePath path(m_map.get(), VisitorStack(number++), {20, 15}, false, false, false);
    EXPECT_EQ(path.HasPath(), c.hasPath) << c.lifeLost;
  }
}

// Targets and points far off the map find no path and break nothing.
TEST_F(StackPath, TargetsFarOffTheMapGiveNoPath)
{
  for (const MapPosition target :
       {MapPosition{-2147483647, 5}, MapPosition{5, 2147483647}, MapPosition{48, 48}})
  {
    EXPECT_FALSE(CStackMovePath(m_map.get(), VisitorStack(1), target, true, true, true).HasPath());
    EXPECT_FALSE(CStackMovePath(m_map.get(), VisitorStack(1), target, false, false, false).HasPath());
    const Points sent{{15, 15, 0}, {target.x, target.y, 0}};
    EXPECT_FALSE(CStackMovePath(m_map.get(), sent, VisitorStack(1), target, false).HasPath());
  }
  const Points sent{{15, 15, 0}, {16, 15, 0}};
  const CStackMovePath path(m_map.get(), sent, VisitorStack(1), {-2147483647, -2147483647}, false);
  EXPECT_TRUE(path.HasPath());
  EXPECT_EQ(path.GetTargetObject(true), nullptr);
}
}
