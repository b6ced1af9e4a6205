/*
 * Checks the step costs that CKelPathFinder gives for single cells, the routes that CPathSearch
 * builds from them, and the enterable check for new stacks. The fixture loads the global data and
 * makes a fresh map with two cleared masks before each test. A test then paints ground, places
 * elements and stacks, and builds a finder for one stack or for none. A cost of 0 means that the
 * cell cannot be entered. Changes to the map or masks must come before a finder is first asked
 * about a cell, because it keeps the answer.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "StackFixtures.h"

#include "Base/CPathSearch.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kPathFinderScenario = 11;

// Mountain is not asked for: it costs 0 in each case below, with the abilities or without.
bool HasAll(IUsStackLeader* leader)
{
  return leader->HasMoveAbility(&LGroundCategory::L_PLAIN) &&
         leader->HasMoveAbility(&LGroundCategory::L_FOREST) &&
         leader->HasMoveAbility(&LGroundCategory::L_WATER);
}

// Not the opposite of HasAll: a leader with one or two of the three abilities passes neither, so
// the tests get the two extremes.
bool HasNone(IUsStackLeader* leader)
{
  return !leader->HasMoveAbility(&LGroundCategory::L_PLAIN) &&
         !leader->HasMoveAbility(&LGroundCategory::L_FOREST) &&
         !leader->HasMoveAbility(&LGroundCategory::L_WATER);
}

class PathFinder : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeStackScenario(kPathFinderScenario);
    ClearCellMask(m_forbidden);
    ClearCellMask(m_passable);
  }

  // Writes the whole cell word, so the terrain becomes L_NE along with the new ground.
  void SetGround(MapPosition cell, const LGroundCategory& ground)
  {
    zvtest::SetCellWord(m_map.get(), cell, zvtest::CellWord(LTerrainCategory::L_NE, ground));
  }
  // An element of the plan at the cell that stands for a map object.
  void Place(int type, MapPosition cell)
  {
    const CKelmoraID id = CKelmoraID::FromMapPosition(kPathFinderScenario, type, cell.x, cell.y);
    // Nothing here deletes the element: the map receives it first, then the plan is given the same
    // pointer. A failing ASSERT leaves only this helper, not the test that called it.
    auto* element = new zvtest::CTestMapElement(id, cell);
    ASSERT_TRUE(m_map->InsertObject(element));
    ASSERT_TRUE(zvtest::PlanOf(*m_map)->AddElement(element));
  }
  CKelStack* AddStack(int number, const CKelmoraID& leaderType, MapPosition cell)
  {
    CKelStack* stack = zvtest::AddStack(*m_map, number, leaderType, nullptr, cell);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this method has to return
    // the stack.
    EXPECT_TRUE(zvtest::PlanOf(*m_map)->AddElement(stack));
    return stack;
  }
  // Takes 1048576 hit points at once, so the leader's current number need not be read. The stack
  // must still have its leader, as the unit found is used directly.
  void Kill(CKelStack* stack)
  {
    FindObjectAs<CKelUnit>(m_map.get(), stack->GetLeaderId())->ChangeHp(nullptr, -(1 << 20));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CellMask m_forbidden;
  CellMask m_passable;
};

// On plain, road, forest and water a living leader without abilities pays 2, 1, 4 and 6. A dead
// one pays twice the ground cost, 4, 8 and 12, and gains nothing from the road, which costs 4 like
// plain. The abilities bring forest and water down to 2, but then the road costs 2 as well. Death
// cancels the abilities, so the last two rows are equal.
TEST_F(PathFinder, CostsFollowGroundRoadsAbilitiesAndTheLeadersLife)
{
  // Row 5 of the map: plain, plain with a road, forest, water, mountain.
  SetGround({2, 5}, LGroundCategory::L_FOREST);
  SetGround({3, 5}, LGroundCategory::L_WATER);
  SetGround({4, 5}, LGroundCategory::L_MOUNTAIN);
  Place(CKelRoad::kIdType, {1, 5});
  const CKelmoraID able =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return HasAll(leader); });
  const CKelmoraID unable =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return HasNone(leader); });
  struct Case
  {
    const char* leader;
    const CKelmoraID* type;
    bool alive;
    int costs[5];
  };
  const Case cases[] = {
      {"with the abilities", &able, true, {2, 2, 2, 2, 0}},
      {"without them", &unable, true, {2, 1, 4, 6, 0}},
      {"dead, without them", &unable, false, {4, 4, 8, 12, 0}},
      {"dead, with them", &able, false, {4, 4, 8, 12, 0}},
  };
  int number = 1;
  for (const Case& c : cases)
  {
    // The number is also the column, so the four stacks stand apart at (1, 20) to (4, 20), away
    // from the measured row.
    CKelStack* stack = AddStack(number, *c.type, {number, 20});
    if (!c.alive)
    {
      Kill(stack);
    }
    CKelPathFinder finder(m_map.get(), *stack->GetId(), nullptr, nullptr);
    for (int x = 0; x < 5; ++x)
    {
      EXPECT_EQ(finder.GetCellCost({x, 5}), c.costs[x]) << c.leader << ", cell " << x;
      // Asked twice, so that a kept cost must equal the one first worked out, the 0 of the
      // mountain included.
      EXPECT_EQ(finder.GetCellCost({x, 5}), c.costs[x]) << c.leader << ", cell " << x << " again";
    }
    ++number;
  }
}

TEST_F(PathFinder, ObjectsOtherStacksAndTheCallersMasksBlockCells)
{
  const CKelmoraID unable =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return HasNone(leader); });
  CKelStack* moving = AddStack(1, unable, {10, 10});
  AddStack(2, unable, {12, 10});
  AddStack(3, unable, {13, 10});
  // Stacks 2 and 3 differ only in this bit: it lifts the block at (13, 10), while (12, 10) stays
  // closed.
  SetCellMaskBit(m_passable, {13, 10}, true);
  SetCellMaskBit(m_forbidden, {14, 10}, true);
  struct Case
  {
    const char* what;
    int type;
    int cost;
  };
  // All but the tomb close their cell; under the tomb the plain keeps its cost of 2.
  const Case objects[] = {{"fortification", CFortification::kIdType, 0},
                          {"landmark", 36, 0},
                          {"bag", CKelBag::kIdType, 0},
                          {"site", 42, 0},
                          {"ruin", 44, 0},
                          {"rod", 48, 0},
                          {"crystal", 50, 0},
                          {"tomb", CKelTomb::kIdType, 2}};
  // Each element gets its own cell in row 3, from x = 20 to 27. The loop after the finder is built
  // walks the same cells in the same order, which ties each cost to its element.
  int x = 20;
  for (const Case& c : objects)
  {
    Place(c.type, {x++, 3});
  }
  CKelPathFinder finder(m_map.get(), *moving->GetId(), m_forbidden, m_passable);
  x = 20;
  for (const Case& c : objects)
  {
    EXPECT_EQ(finder.GetCellCost({x++, 3}), c.cost) << c.what;
  }
  // The moving stack does not block itself; any other stack does unless the passable mask has its
  // cell.
  EXPECT_EQ(finder.GetCellCost({10, 10}), 2) << "its own cell";
  EXPECT_EQ(finder.GetCellCost({12, 10}), 0) << "another stack";
  EXPECT_EQ(finder.GetCellCost({13, 10}), 2) << "another stack, passable";
  EXPECT_EQ(finder.GetCellCost({14, 10}), 0) << "forbidden";
  EXPECT_EQ(finder.GetCellCost({15, 10}), 2);
  // Valid coordinates run from 0 to 47, so 48 is the first one outside on either axis.
  for (MapPosition outside :
       {MapPosition{-1, 0}, MapPosition{48, 0}, MapPosition{0, 48}, MapPosition{200, 5}})
  {
    EXPECT_EQ(finder.GetCellCost(outside), 0);
  }

  // A cost once found is kept, an impassable one too.
  ClearCellMask(m_forbidden);
  SetCellMaskBit(m_forbidden, {15, 10}, true);
  EXPECT_EQ(finder.GetCellCost({14, 10}), 0);
  EXPECT_EQ(finder.GetCellCost({15, 10}), 2);
  SetGround({16, 10}, LGroundCategory::L_WATER);
  // A new finder starts with nothing kept and sees the changed mask: (14, 10) is open and (15, 10)
  // closed. It gets no passable mask, so the stack at (13, 10) blocks again.
  CKelPathFinder fresh(m_map.get(), *moving->GetId(), m_forbidden, nullptr);
  EXPECT_EQ(fresh.GetCellCost({14, 10}), 2);
  EXPECT_EQ(fresh.GetCellCost({15, 10}), 0);
  EXPECT_EQ(fresh.GetCellCost({16, 10}), 6);
  EXPECT_EQ(fresh.GetCellCost({13, 10}), 0);
}

TEST_F(PathFinder, AStackWithoutLeaderFindsNoPath)
{
  const CKelmoraID unable =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return HasNone(leader); });
  CKelStack* stack = AddStack(1, unable, {5, 5});
  ASSERT_TRUE(stack->SetLeaderId(m_map.get(), nullptr));
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  // Two ways to have no leader: a stack in the map whose leader was cleared, and number 9, which
  // was never added. Even free plain costs 0 for both.
  for (const CKelmoraID& id : {*stack->GetId(), zvtest::StackId(kPathFinderScenario, 9)})
  {
    CKelPathFinder finder(m_map.get(), id, nullptr, nullptr);
    EXPECT_EQ(finder.GetCellCost({6, 6}), 0);
    EXPECT_FALSE(search.FindPath(path, finder, {5, 5}, {9, 9}, true, true));
    EXPECT_TRUE(path.empty());
  }
}

// A 48-cell map with a mountain ridge across it (one pass), a lake and a
// road: the stack goes round the lake, through the pass, along the road.
TEST_F(PathFinder, AStackFindsItsWayOverRoadsWaterAndMountains)
{
  for (int y = 0; y < 48; ++y)
  {
    // Row 30 is left plain, the only gap in the ridge at x = 24.
    if (y != 30)
    {
      SetGround({24, y}, LGroundCategory::L_MOUNTAIN);
    }
  }
  for (int y = 5; y < 25; ++y)
  {
    for (int x = 8; x < 16; ++x)
    {
      SetGround({x, y}, LGroundCategory::L_WATER);
    }
  }
  // The road fills x = 25 to 44, that is 20 cells, from just behind the pass to the goal.
  for (int x = 25; x < 45; ++x)
  {
    Place(CKelRoad::kIdType, {x, 30});
  }
  const CKelmoraID unable =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return HasNone(leader); });
  CKelStack* stack = AddStack(1, unable, {4, 14});
  CKelPathFinder finder(m_map.get(), *stack->GetId(), nullptr, nullptr);
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  ASSERT_TRUE(search.FindPath(path, finder, {4, 14}, {44, 30}, true, true));
  // From x = 4 to 44 there are 40 columns to cross, at most one per step, so the path has at least
  // 41 cells with the start counted.
  ASSERT_GE(path.size(), 41u);
  EXPECT_EQ(path.front().x, 4);
  EXPECT_EQ(path.back().x, 44);
  bool throughThePass = false;
  int onTheRoad = 0;
  // Begins at 1 because each cell is compared with the one before it.
  for (std::size_t i = 1; i < path.size(); ++i)
  {
    const MapPosition cell{path[i].x, path[i].y};
    EXPECT_GT(finder.GetCellCost(cell), 0) << cell.x << "," << cell.y;
    EXPECT_FALSE(cell.x >= 8 && cell.x < 16 && cell.y >= 5 && cell.y < 25) << "through the lake";
    EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1);
    EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1);
    throughThePass = throughThePass || (cell.x == 24 && cell.y == 30);
    onTheRoad += cell.y == 30 && cell.x > 24 ? 1 : 0;
  }
  EXPECT_TRUE(throughThePass);
  // One entry for each road cell: from the pass on, the path stays in row 30.
  EXPECT_EQ(onTheRoad, 20);

  // A leader who swims takes the lake.
  const CKelmoraID swimmer = zvtest::FindLeaderType(
      [](IUsUnit*, IUsStackLeader* leader) { return leader->HasMoveAbility(&LGroundCategory::L_WATER); });
  CKelStack* boat = AddStack(2, swimmer, {4, 15});
  CKelPathFinder boatFinder(m_map.get(), *boat->GetId(), nullptr, nullptr);
  ASSERT_TRUE(search.FindPath(path, boatFinder, {4, 15}, {20, 15}, true, true));
  // Straight along row 15 it is 16 steps, so 17 cells. Going round the lake means reaching row 4
  // or row 25 and coming back, at least 20 steps.
  EXPECT_EQ(path.size(), 17u);
}
}

namespace
{
// Where a new stack may be made: any stack blocks, and the ground costs are
// those of a living leader without abilities.
TEST_F(PathFinder, ANewStackEntersFreeCellsOfPassableGround)
{
  SetGround({2, 5}, LGroundCategory::L_FOREST);
  SetGround({3, 5}, LGroundCategory::L_WATER);
  SetGround({4, 5}, LGroundCategory::L_MOUNTAIN);
  Place(CKelRoad::kIdType, {1, 5});
  Place(CKelBag::kIdType, {5, 5});
  const CKelmoraID unable =
      zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return HasNone(leader); });
  CKelStack* stack = AddStack(1, unable, {6, 5});
  CKelPathFinder finder(m_map.get(), nullptr, nullptr);
  // In order of x: plain, road, forest, water, mountain, bag, stack, plain. The bag and the stack
  // close their cells, so both give 0.
  const int costs[] = {2, 1, 4, 6, 0, 0, 0, 2};
  for (int x = 0; x < 8; ++x)
  {
    EXPECT_EQ(finder.GetCellCost({x, 5}), costs[x]) << x;
    // Without a stack identifier the check must agree with the finder made without one: enterable
    // exactly where the cost is not 0.
    EXPECT_EQ(IsCellEnterable(m_map.get(), nullptr, {x, 5}), costs[x] != 0) << x;
  }
  // Given its own identifier, the stack may enter the cell that it closes to a new stack; the
  // mountain stays closed to it.
  EXPECT_TRUE(IsCellEnterable(m_map.get(), stack->GetId(), {6, 5}));
  EXPECT_FALSE(IsCellEnterable(m_map.get(), stack->GetId(), {4, 5}));
  // An identifier that names no stack in the map is refused even on free plain, unlike a null one.
  const CKelmoraID missing = zvtest::StackId(kPathFinderScenario, 9);
  EXPECT_FALSE(IsCellEnterable(m_map.get(), &missing, {0, 5}));
}
}
