/*
 * Checks how a stack's walk is planned, marked on the map, confirmed by a second click and taken
 * up again from stored points. The fixture builds a fresh scenario for each test; where a walk is
 * planned, the stack's movement is set first, because the reachable end and the marks depend on
 * it. Costs and markers are turned into short strings, so that one comparison covers a whole walk
 * and a failure prints it in readable form. One test skips the planner and feeds hand-made points
 * straight to the choice of markers.
 */
#include "RulesFixture.h"
#include "StackFixtures.h"
#include "VisitorFixture.h"

#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Paths/MovePlans.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// Markers as text: the cell, then T (this turn), L (later), A (later, after
// an encounter), E (encounter) or N (a noble's encounter).
std::string MovePlansMarkerText(const std::vector<MovePathMarker>& markers)
{
  std::string text;
  for (const MovePathMarker& marker : markers)
  {
    // Held as a string, the image's name is compared by its characters. A name outside the five
    // known ones becomes '?', which no expected text contains, so it shows up as a failure.
    const std::string image = marker.image;
    const char kind = image == MovePathImage::kThisTurn              ? 'T'
                      : image == MovePathImage::kLater               ? 'L'
                      : image == MovePathImage::kLaterAfterEncounter ? 'A'
                      : image == MovePathImage::kEncounter           ? 'E'
                      : image == MovePathImage::kNobleEncounter      ? 'N'
                                                                     : '?';
    // Each entry ends with a space, the last one too, so the expected texts need that trailing
    // space: a single marker reads "16,15T ".
    text += std::to_string(marker.cell.x) + "," + std::to_string(marker.cell.y) + kind + " ";
  }
  return text;
}

// Gives only x and the running cost, which is enough for the walks compared here as they stay on
// row 15. The start cell is included with cost 0.
std::string MovePlansCostText(const std::vector<CPathPoint>& points)
{
  std::string text;
  for (const CPathPoint& point : points)
    text += std::to_string(point.x) + "=" + std::to_string(point.cost) + " ";
  return text;
}

// The rules scenario: 48 cells of plain entered for 2 points each; stack 1
// of player 1 at (15, 15); stack 2 of player 2 at (30, 30).
class MovePlansTest : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  CKelStack* Stack(int number) const
  {
    // The number is turned into the id that the scenario gave the stack, and the object is looked
    // up in the map anew at each call.
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }

  void SetMovement(CKelStack& stack, int points)
  {
    // ChangeMovement takes a difference and not a total: going from 20 points to 5 passes -15. A
    // failed ASSERT leaves only this helper, and the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(stack.ChangeMovement(m_map.get(), points - stack.GetMovement()));
    ASSERT_EQ(stack.GetMovement(), points);
  }

  CKelStack* AddStackAt(int number, int owner, MapPosition cell, const CKelmoraID& leaderType)
  {
    const CKelmoraID ownerId = VisitorPlayer(owner);
    CKelStack* stack = zvtest::AddStack(*m_map, number, leaderType, &ownerId, cell);
    // The stack is entered in the map's plan as well as created. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(stack));
    return stack;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(MovePlansTest, StepsCarryTheirRunningCostsAndTheMarksChangeWhereTheTurnEnds)
{
  // A step is taken this turn as long as points are left before it, even if it costs more than is
  // left. With 5 points the cells at costs 2 and 4 leave 1 point, which still buys the step to
  // (18, 15) at cost 6; (19, 15) then has to wait. With 1 point the first step is made in the same
  // way.
  const struct
  {
    int movement;
    const char* reachableEnd;
    const char* markers;
  } cases[] = {
      {20, "20,15", "16,15T 17,15T 18,15T 19,15T 20,15T "},
      {5, "18,15", "16,15T 17,15T 18,15T 19,15L 20,15L "},
      {1, "16,15", "16,15T 17,15L 18,15L 19,15L 20,15L "},
      // Without movement the walk is all for later turns.
      {0, "15,15", "16,15L 17,15L 18,15L 19,15L 20,15L "},
  };
  for (const auto& c : cases)
  {
    SetMovement(*Stack(1), c.movement);
    const MovePlan plan = PlanMove(m_map.get(), VisitorStack(1), {20, 15}, false);
    ASSERT_TRUE(plan.HasPath()) << c.movement;
    // The costs do not depend on the stack's movement: the same text is expected in all four
    // cases, and only the reachable end and the marks differ.
    EXPECT_EQ(MovePlansCostText(plan.points), "15=0 16=2 17=4 18=6 19=8 20=10 ") << c.movement;
    EXPECT_TRUE(plan.first == (MapPosition{15, 15}));
    EXPECT_TRUE(plan.last == (MapPosition{20, 15}));
    EXPECT_TRUE(plan.target == (MapPosition{20, 15}));
    EXPECT_EQ(std::to_string(plan.reachableEnd.x) + "," + std::to_string(plan.reachableEnd.y), c.reachableEnd)
        << c.movement;
    EXPECT_FALSE(plan.meetsObject);
    EXPECT_EQ(MovePlansMarkerText(MarkersOfPlan(m_map.get(), VisitorStack(1), plan)), c.markers)
        << c.movement;
  }
}

TEST_F(MovePlansTest, AWalkOntoAForeignStackEndsBesideItWithTheEncounterMarked)
{
  SetMovement(*Stack(1), 20);
  // The other stack belongs to player 2 and stands on the target cell itself, so the walk's last
  // point is the cell of the encounter.
  AddStackAt(4, 2, {19, 15}, zvtest::VisitorLeaderType());
  const MovePlan plan = PlanMove(m_map.get(), VisitorStack(1), {19, 15}, false);
  ASSERT_TRUE(plan.HasPath());
  EXPECT_TRUE(plan.meetsObject);
  // No marker on the stack met, the encounter where this turn's walk stops.
  EXPECT_EQ(MovePlansMarkerText(MarkersOfPlan(m_map.get(), VisitorStack(1), plan)), "16,15T 17,15T 18,15E ");
  // A noble's encounter has its own mark.
  const CKelmoraID nobleType =
      zvtest::FindLeaderType([](IUsUnit* unit, IUsStackLeader*) { return CastToNoble(unit) != nullptr; });
  // The noble walks on row 20, clear of the two stacks already standing on row 15.
  CKelStack* noble = AddStackAt(5, 1, {15, 20}, nobleType);
  SetMovement(*noble, 20);
  AddStackAt(6, 2, {19, 20}, zvtest::VisitorLeaderType());
  const MovePlan nobleWalk = PlanMove(m_map.get(), *noble->GetId(), {19, 20}, false);
  ASSERT_TRUE(nobleWalk.HasPath());
  EXPECT_EQ(MovePlansMarkerText(MarkersOfPlan(m_map.get(), *noble->GetId(), nobleWalk)),
            "16,20T 17,20T 18,20N ");
}

TEST_F(MovePlansTest, AnEncounterBeforeTheTargetMarksTheRestAsLaterAfterIt)
{
  // The points are written by hand, so the marks can be checked without a path search. Here (17,
  // 15) is the cell where this turn's walk stops. With true after it that cell gets E and the
  // cells behind it A; with false, as in the second call, it gets T and what follows gets L.
  const std::vector<CPathPoint> points{{15, 15, 0}, {16, 15, 2}, {17, 15, 4}, {18, 15, 6}, {19, 15, 8}};
  const auto noStack = [](const MapPosition&) { return false; };
  EXPECT_EQ(MovePlansMarkerText(ChooseMovePathMarkers(points, {15, 15}, {17, 15}, true, false, noStack)),
            "16,15T 17,15E 18,15A 19,15A ");
  // Cells holding a visible stack are left without a marker.
  const auto stackAt18 = [](const MapPosition& cell) { return cell == MapPosition{18, 15}; };
  EXPECT_EQ(MovePlansMarkerText(ChooseMovePathMarkers(points, {15, 15}, {17, 15}, false, false, stackAt18)),
            "16,15T 17,15T 19,15L ");
}

TEST_F(MovePlansTest, ASecondClickConfirmsOnlyWithTheSameCtrlStateAndTarget)
{
  SetMovement(*Stack(1), 20);
  const MovePlan shown = PlanMove(m_map.get(), VisitorStack(1), {20, 15}, false);
  // The same walk planned with Ctrl held. It gives the table below a plan whose remembered Ctrl
  // state is true.
  const MovePlan avoiding = PlanMove(m_map.get(), VisitorStack(1), {20, 15}, true);
  ASSERT_TRUE(shown.HasPath());
  const struct
  {
    // Each row pairs the plan on show and the Ctrl state it was made with against the cell and
    // Ctrl state of the new click. Only the rows where both the cell and the state match confirm.
    const char* what;
    const MovePlan* plan;
    bool shownAvoid;
    MapPosition cell;
    bool avoid;
    bool confirms;
  } cases[] = {
      {"the last point again", &shown, false, {20, 15}, false, true},
      {"the last point with Ctrl", &shown, false, {20, 15}, true, false},
      {"a Ctrl plan's last point without Ctrl", &avoiding, true, {20, 15}, false, false},
      {"a Ctrl plan's last point with Ctrl", &avoiding, true, {20, 15}, true, true},
      {"another cell", &shown, false, {21, 15}, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConfirmsPlan(m_map.get(), VisitorStack(1), *c.plan, c.shownAvoid, c.cell, c.avoid), c.confirms)
        << c.what;
}

TEST_F(MovePlansTest, ACellWithoutAWayGivesNoPlanAndAStoredWalkIsTakenAgain)
{
  SetMovement(*Stack(1), 20);
  // The stack already stands on this cell, so there is nothing to walk.
  EXPECT_FALSE(PlanMove(m_map.get(), VisitorStack(1), {15, 15}, false).HasPath());
  // The scenario is 48 cells wide, so x = 60 lies outside the map.
  EXPECT_FALSE(PlanMove(m_map.get(), VisitorStack(1), {60, 15}, false).HasPath());
  const MovePlan planned = PlanMove(m_map.get(), VisitorStack(1), {18, 15}, false);
  // The points of the first plan are handed back as the stored walk. The stack has not moved in
  // between, so the same costs and the same last cell have to come out.
  const MovePlan again = ReplanMove(m_map.get(), VisitorStack(1), {18, 15}, planned.points);
  EXPECT_EQ(MovePlansCostText(again.points), MovePlansCostText(planned.points));
  EXPECT_TRUE(again.last == planned.last);
  // Stored points that no longer make a walk (a gap) give nothing.
  const std::vector<CPathPoint> broken{{15, 15, 0}, {18, 15, 2}};
  EXPECT_FALSE(ReplanMove(m_map.get(), VisitorStack(1), {18, 15}, broken).HasPath());
}
}
