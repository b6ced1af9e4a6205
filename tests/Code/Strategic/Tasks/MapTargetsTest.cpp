/*
 * Checks what the map shows and offers for a cell: the cursor and whether a click has a target,
 * the object aimed at, the cells the marker takes, and the object the right button tells about.
 * SetUp builds one scenario with an alliance, two fogged cells and a stack with known movement;
 * each test then adds what it needs and compares a table of cells with the expected answers. Most
 * questions go through View(), which reads the player and the busy set of the fixture, while the
 * right button's question takes the map and the player directly.
 */
#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Strategic/Tasks/MapObjectInfo.h"
#include "Strategic/Tasks/MapTargets.h"
#include "Strategic/Tasks/StratCursors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// The site scenario seen by player 1 (undead): its stack 1 at (15, 15)
// aims; stack 2 of player 2 (human) at (30, 30); player 3 (dwarf), allied,
// gets a stack at (17, 17); player 1's village 1 (8, 8) holds stack 3, its
// village 3 (24, 8) is empty, village 2 (20, 20) is neutral; bag 1 at
// (40, 40); merchant 1 at (36, 36); ruin 1 at (36, 44), ruin 2 at (40, 44)
// looted; player 1's rod at (44, 44). Cells (2, 40) and (3, 40) lie under
// the fog.
class MapTargetsTest : public ::testing::Test
{
protected:
  // Given to ChooseTargetCursor as its last argument; getting 99 back shows that it chose no
  // cursor of its own. It must differ from the StratCursor values in the tables, or the two cases
  // would look alike.
  static constexpr int kUnchanged = 99;

  // A fatal failure here, even inside a helper, makes gtest skip the test body, so the tests can
  // rely on the whole setup.
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSiteVisitorScenario();
    ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(3), true, m_map.get(), 1));
    AddFog({{2, 40}, {3, 40}});
    AddStackAt(4, 3, {17, 17}, zvtest::VisitorLeaderType());
    // A fixed number of points keeps the results from hanging on what the leader type starts with.
    SetMovement(*Stack(1), 20);
  }

  void AddFog(std::initializer_list<MapPosition> covered)
  {
    const CKelmoraID fogId = zvtest::ScenarioId(zvtest::kVisitorScenario, "FG", 1);
    const CKelmoraID playerId = VisitorPlayer(1);
    auto fog = std::make_unique<CKelmoraMapFog>(&fogId);
    fog->SetPlayerId(&playerId);
    // The side is set before the cells are covered.
    ASSERT_TRUE(fog->SetSide(48));
    for (const MapPosition& cell : covered)
      ASSERT_TRUE(fog->SetFogCell(true, cell, nullptr));
    ASSERT_TRUE(m_map->InsertObject(fog.get()));
    // The pointer is given up only after the insert has succeeded. Until then the unique_ptr owns
    // the fog and frees it when an ASSERT returns early.
    fog.release();
  }

  // The id is made from the cell, so two rods on one cell would get the same id.
  void AddRod(int owner, MapPosition cell)
  {
    const CKelmoraID id = zvtest::VisitorRod(cell);
    auto rod = std::make_unique<CKelRod>(&id);
    ASSERT_TRUE(rod->Setup(m_map.get(), VisitorPlayer(owner), cell));
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(rod.get()));
    ASSERT_TRUE(m_map->InsertObject(rod.release()));
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }

  void SetMovement(CKelStack& stack, int points)
  {
    // ChangeMovement adds to the present points, so the difference is passed: from 12 points to 20
    // it is 8, and to 0 it is -12.
    ASSERT_TRUE(stack.ChangeMovement(m_map.get(), points - stack.GetMovement()));
  }

  // Owner 0 makes a stack without an owner, by passing null for the owner id. The stack is entered
  // in the plan before its visibility is set, and visibility is set in both cases, so false is
  // stated outright too.
  CKelStack* AddStackAt(int number, int owner, MapPosition cell, const CKelmoraID& leaderType,
                        bool invisible = false)
  {
    const CKelmoraID ownerId = VisitorPlayer(owner);
    CKelStack* stack = zvtest::AddStack(*m_map, number, leaderType, owner != 0 ? &ownerId : nullptr, cell);
    EXPECT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(stack));
    EXPECT_TRUE(stack->SetInvisible(m_map.get(), nullptr, invisible));
    return stack;
  }

  MapTargetView View() const
  {
    // The callback captures the fixture and looks in m_busy when it is called, so an id inserted
    // later counts even for a view made before.
    return MapTargetView{m_map.get(), &m_player,
                         [this](const CKelmoraID& id) { return m_busy.count(id) > 0; }};
  }

  // Aims from the stack's own position. A stack in a city needs another starting cell and calls
  // ChooseTargetCursor directly.
  TargetCursor Cursor(const CKelStack& stack, MapPosition cell) const
  {
    return ChooseTargetCursor(View(), stack, *stack.GetPosition(), cell, kUnchanged);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_player = VisitorPlayer(1);
  std::set<CKelmoraID> m_busy;
};

struct SMapTargetsCase
{
  const char* what;
  MapPosition cell;
  int cursor;
  bool target;
};

// Makes the failure message from the case's name and the answer received: a bag answered with 99
// and no target reads "a bag: cursor 99 none".
std::string MapTargetsDescribe(const SMapTargetsCase& c, const TargetCursor& got)
{
  return std::string(c.what) + ": cursor " + std::to_string(got.cursor) + (got.target ? " target" : " none");
}

TEST_F(MapTargetsTest, TheCursorOfAFightingLeaderTellsWhatAClickOnEachCellDoes)
{
  // This foreign stack is invisible, so its cell must answer just like open plain, with kMove; any
  // other cursor would give the stack away.
  AddStackAt(5, 2, {12, 12}, zvtest::VisitorLeaderType(), true);
  // The village cells are one step in from the village's position, as (25, 9) for the one at (24,
  // 8), so the whole area must count and not just its first cell. Fog and an occupied own village
  // both give no target, but fog leaves the cursor as it was while the village sets kPlain.
  const SMapTargetsCase cases[] = {
      {"open plain", {18, 15}, StratCursor::kMove, true},
      {"a cell under the fog", {2, 40}, kUnchanged, false},
      {"a foreign stack", {30, 30}, StratCursor::kAttack, true},
      {"an allied stack", {17, 17}, StratCursor::kAlliedTarget, true},
      {"an invisible foreign stack", {12, 12}, StratCursor::kMove, true},
      {"a neutral village", {21, 21}, StratCursor::kAttack, true},
      {"an own empty village", {25, 9}, StratCursor::kEnterOwnCity, true},
      {"an own village holding a stack", {9, 9}, StratCursor::kPlain, false},
      {"a bag", {40, 40}, StratCursor::kPickUpBag, true},
      {"a merchant", {36, 36}, StratCursor::kVisitSite, true},
      {"a ruin not looted", {36, 44}, StratCursor::kAttack, true},
  };
  for (const SMapTargetsCase& c : cases)
  {
    const TargetCursor got = Cursor(*Stack(1), c.cell);
    EXPECT_EQ(got.cursor, c.cursor) << MapTargetsDescribe(c, got);
    EXPECT_EQ(got.target, c.target) << MapTargetsDescribe(c, got);
  }
}

TEST_F(MapTargetsTest, AStackInsideACityWalksOutOntoOpenCells)
{
  const CKelStack& inside = *Stack(3);
  ASSERT_NE(inside.GetInsideId(), nullptr);
  // The village at (8, 8) is four cells wide and high, so (11, 11) is its last cell: 8 + 4 - 1.
  // The walk is reckoned from there, and not from the position Cursor() would use.
  const MapPosition corner{11, 11};
  const TargetCursor open = ChooseTargetCursor(View(), inside, corner, {13, 12}, kUnchanged);
  EXPECT_EQ(open.cursor, StratCursor::kMove);
  EXPECT_TRUE(open.target);
  const TargetCursor foe = ChooseTargetCursor(View(), inside, corner, {30, 30}, kUnchanged);
  EXPECT_EQ(foe.cursor, StratCursor::kAttack);
}

TEST_F(MapTargetsTest, ANobleActsWhereAFighterAttacksAndADeadLeaderOnlyWalksAndPicksUp)
{
  // The type is searched for in the game data by what it can do, so the test depends on no
  // particular id.
  const CKelmoraID nobleType =
      zvtest::FindLeaderType([](IUsUnit* unit, IUsStackLeader*) { return CastToNoble(unit) != nullptr; });
  CKelStack* noble = AddStackAt(6, 1, {33, 33}, nobleType);
  SetMovement(*noble, 20);
  CKelStack* fallen = AddStackAt(7, 1, {34, 38}, zvtest::VisitorLeaderType());
  CKelUnit* leader = fallen->FindLeader(m_map.get());
  ASSERT_NE(leader, nullptr);
  // ChangeHp takes a change as well, so minus the present hit points brings the leader to 0. The
  // next line makes sure that this counts as dead.
  ASSERT_TRUE(leader->ChangeHp(nullptr, -leader->GetHp()));
  ASSERT_FALSE(leader->IsAlive());
  const struct
  {
    CKelStack* mover;
    SMapTargetsCase c;
  } cases[] = {
      {noble, {"a noble at a foreign stack", {30, 30}, StratCursor::kNobleAction, true}},
      {noble, {"a noble at a neutral village", {21, 21}, StratCursor::kNobleAction, true}},
      {noble, {"a noble at a merchant", {36, 36}, StratCursor::kNobleAction, true}},
      {noble, {"a noble at a ruin", {36, 44}, StratCursor::kNobleAction, true}},
      {noble, {"a noble at a bag", {40, 40}, StratCursor::kPickUpBag, true}},
      {fallen, {"a dead leader at a foreign stack", {30, 30}, StratCursor::kAttack, true}},
      {fallen, {"a dead leader at a neutral village", {21, 21}, StratCursor::kPlain, false}},
      {fallen, {"a dead leader at a merchant", {36, 36}, StratCursor::kPlain, false}},
      {fallen, {"a dead leader at a ruin", {36, 44}, StratCursor::kPlain, false}},
      {fallen, {"a dead leader at a bag", {40, 40}, StratCursor::kPickUpBag, true}},
  };
  // The same cells are asked for both movers, so the rows differ by leader alone. The bag gives
  // both the same cursor; village, merchant and ruin give the noble an action and the dead leader
  // nothing, while a foreign stack still gives the dead leader kAttack.
  for (const auto& row : cases)
  {
    const TargetCursor got = Cursor(*row.mover, row.c.cell);
    EXPECT_EQ(got.cursor, row.c.cursor) << MapTargetsDescribe(row.c, got);
    EXPECT_EQ(got.target, row.c.target) << MapTargetsDescribe(row.c, got);
  }
}

TEST_F(MapTargetsTest, ObjectsWithCommandsToComeAndLootedRuinsAreNoTargets)
{
  const CKelStack& stack = *Stack(1);
  // Shows first that stack 2 is a target while idle; without this the refusal after the insert
  // would prove nothing about the busy mark.
  ASSERT_TRUE(FindTargetObject(View(), stack, {30, 30}).has_value());
  m_busy.insert(VisitorStack(2));
  EXPECT_FALSE(FindTargetObject(View(), stack, {30, 30}).has_value());
  // Ruin 2 is looted and ruin 1 is not, so the two calls differ by the state of the ruin.
  EXPECT_FALSE(FindTargetObject(View(), stack, {40, 44}).has_value());
  const std::optional<CKelmoraID> ruin = FindTargetObject(View(), stack, {36, 44});
  ASSERT_TRUE(ruin.has_value());
  EXPECT_TRUE(*ruin == zvtest::VisitorRuin(1));
}

TEST_F(MapTargetsTest, RodsAreTargetsOnlyOfALeaderWhoPlantsRodsAndCanStillMove)
{
  const CKelmoraID planterType = zvtest::FindLeaderType(
      [](IUsUnit*, IUsStackLeader* leader) { return leader->HasLeaderAbility(&LLeaderAbility::L_ROD); });
  CKelStack* planter = AddStackAt(6, 1, {42, 42}, planterType);
  SetMovement(*planter, 20);
  // Player 3 is the ally from SetUp and player 2 is not. With the scenario's own rod this gives
  // one rod for each relation to player 1.
  AddRod(3, {44, 40});
  AddRod(2, {40, 46});
  // An own rod is no ally's: it shows the rod cursor (the click asks first).
  const struct
  {
    const char* what;
    MapPosition cell;
    int cursor;
  } cases[] = {{"an own rod", {44, 44}, StratCursor::kRod},
               {"an ally's rod", {44, 40}, StratCursor::kAlliedTarget},
               {"a foe's rod", {40, 46}, StratCursor::kRod}};
  for (const auto& c : cases)
  {
    const TargetCursor got = Cursor(*planter, c.cell);
    EXPECT_EQ(got.cursor, c.cursor) << c.what;
    EXPECT_TRUE(got.target) << c.what;
  }
  // Another leader, or the planter without movement, finds no rod there.
  EXPECT_FALSE(FindTargetObject(View(), *Stack(1), {44, 44}).has_value());
  // The same planter found this rod with 20 points, so the missing movement alone takes the target
  // away.
  SetMovement(*planter, 0);
  EXPECT_FALSE(FindTargetObject(View(), *planter, {44, 44}).has_value());
}

TEST_F(MapTargetsTest, TheMarkerTakesStacksInTheOpenBagsAndTheCornersOfHeldCities)
{
  AddStackAt(5, 2, {12, 12}, zvtest::VisitorLeaderType(), true);
  // The two corners are worked out alike: (8, 8) plus 3 is (11, 11), and (24, 8) plus 3 is (27,
  // 11). Only the first village holds a stack, so only its corner is marked. The merchant is a
  // target for a click but still gets no mark.
  const struct
  {
    const char* what;
    MapPosition cell;
    bool marked;
  } cases[] = {
      {"a foreign stack", {30, 30}, true},
      {"an invisible stack", {12, 12}, false},
      {"a bag", {40, 40}, true},
      {"open plain", {18, 15}, false},
      {"a merchant", {36, 36}, false},
      {"a held village's corner", {11, 11}, true},
      {"a held village's inside", {9, 9}, false},
      {"an empty village's corner", {27, 11}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CanMarkTarget(View(), *Stack(1), c.cell), c.marked) << c.what;
}
}

namespace
{
// The right button tells about a stack before anything else on its cell,
// else about the first object of a kind it knows; never about what the fog
// hides, nor about another player's invisible stack (the player's own is
// told about).
TEST_F(MapTargetsTest, TheRightButtonTellsAboutWhatThePlayerCanSee)
{
  // Each of the three stacks tests one reason: 5 is foreign and invisible, 6 is invisible but the
  // player's own, and 7 is visible but stands on a fogged cell.
  AddStackAt(5, 2, {12, 12}, zvtest::VisitorLeaderType(), true);
  AddStackAt(6, 1, {14, 12}, zvtest::VisitorLeaderType(), true);
  AddStackAt(7, 2, {2, 40}, zvtest::VisitorLeaderType());
  const std::optional<CKelmoraID> none;
  const struct
  {
    const char* what;
    MapPosition cell;
    std::optional<CKelmoraID> subject;
  } cases[] = {
      {"a foreign stack", {30, 30}, VisitorStack(2)},
      {"the player's own stack", {15, 15}, VisitorStack(1)},
      {"another player's invisible stack", {12, 12}, none},
      {"the player's own invisible stack", {14, 12}, VisitorStack(6)},
      {"a stack under the fog", {2, 40}, none},
      {"a bag", {40, 40}, zvtest::VisitorBag(1)},
      {"a merchant", {36, 36}, zvtest::VisitorSite(1)},
      {"a ruin", {36, 44}, zvtest::VisitorRuin(1)},
      {"a neutral village", {20, 20}, zvtest::VisitorVillage(2)},
      {"open plain", {18, 15}, none},
      {"off the map", {60, 60}, none},
  };
  for (const auto& c : cases)
  {
    const std::optional<CKelmoraID> got = PickInfoObject(m_map.get(), &m_player, c.cell);
    EXPECT_EQ(got.has_value(), c.subject.has_value()) << c.what;
    // Both sides are checked before being read, since reading an empty optional is undefined; a
    // mismatch has already been reported by the line above.
    if (got && c.subject)
    {
      EXPECT_TRUE(*got == *c.subject) << c.what;
    }
  }
}

// A fortification of which the player sees a cell is drawn whole, so the
// right button tells about it from any of its cells, fogged or not; one
// wholly under the fog stays unknown.
TEST_F(MapTargetsTest, TheRightButtonTellsAboutAFortificationThePlayerSeesInPart)
{
  // This is the fog SetUp inserted, found again through its player; the cells covered below add to
  // the two it already hides.
  CKelmoraMapFog* fog = GetPlayerFog(m_map.get(), VisitorPlayer(1));
  ASSERT_NE(fog, nullptr);
  // An ASSERT inside the lambda leaves only the lambda, which must therefore return nothing.
  const auto cover = [&](const CKelmoraID& id, bool leaveLast)
  {
    const CFortification* city = FindObjectAs<CFortification>(m_map.get(), &id);
    ASSERT_NE(city, nullptr);
    const MapPosition at = *city->GetPosition();
    const MapSize size = *city->GetSize();
    // With leaveLast a cell is skipped only when both its coordinates are the last ones. For the
    // village at (20, 20), four by four, that is (23, 23), so 15 of its 16 cells are covered.
    for (int y = at.y; y < at.y + size.height; ++y)
      for (int x = at.x; x < at.x + size.width; ++x)
        if (!leaveLast || x != at.x + size.width - 1 || y != at.y + size.height - 1)
          ASSERT_TRUE(fog->SetFogCell(true, MapPosition{x, y}, nullptr));
  };
  // Village 2 (20, 20) under the fog but for its last cell, village 3
  // (24, 8) wholly.
  cover(zvtest::VisitorVillage(2), true);
  cover(zvtest::VisitorVillage(3), false);
  const std::optional<CKelmoraID> none;
  // (20, 20) is itself fogged, so finding the village there shows that the answer depends on the
  // whole area and not on the clicked cell.
  const struct
  {
    const char* what;
    MapPosition cell;
    std::optional<CKelmoraID> subject;
  } cases[] = {
      {"a fogged cell of a village seen in part", {20, 20}, zvtest::VisitorVillage(2)},
      {"its seen cell", {23, 23}, zvtest::VisitorVillage(2)},
      {"a village wholly under the fog", {25, 9}, none},
      {"a stack under the fog", {2, 40}, none},
  };
  for (const auto& c : cases)
  {
    const std::optional<CKelmoraID> got = PickInfoObject(m_map.get(), &m_player, c.cell);
    EXPECT_EQ(got.has_value(), c.subject.has_value()) << c.what;
    if (got && c.subject)
    {
      EXPECT_TRUE(*got == *c.subject) << c.what;
    }
  }
}
}
