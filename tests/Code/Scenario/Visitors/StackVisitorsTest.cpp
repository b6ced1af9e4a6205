/*
 * Checks the visitors that create, move, house and re-own stacks, change their leader, and keep
 * their counters. A stack's place is recorded in several spots at once, namely its own position,
 * the plan, and the link between stack and city, so the tests read these back after a change to
 * see that they still agree. A final argument of 0 asks for the check alone, while kChange carries
 * the change out. A refused call must leave the scenario as it was, which is why several tests
 * follow a refusal with a request that succeeds.
 */
#include "../MapFixture.h"
#include "../ScenarioFixture.h"
#include "../StackFixtures.h"
#include "../UnitFixtures.h"
#include "../VisitorFixture.h"

#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Visitors/Stacks/CVisitorAddStackBattle.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Stacks/CVisitorEnterFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorExitFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgradeCount.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

// Builds a new scenario for each test and offers lookups by number, so tests can name stacks and
// cities without handling ids.
class StackVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    // Runs only when the global data has loaded, since the ASSERT above leaves SetUp on failure
    // and the test body is then skipped.
    m_map = zvtest::MakeVisitorScenario();
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }
  CFortification* City(int number) const
  {
    const CKelmoraID id = VisitorVillage(number);
    return FindObjectAs<CFortification>(m_map.get(), &id);
  }
  const CKelmoraPlan* Plan() const { return zvtest::PlanOf(*m_map); }
  CKelUnit* Unit(const CKelmoraID& id) const { return FindObjectAs<CKelUnit>(m_map.get(), &id); }
  // Asks the unit list, which is kept apart from the object map; a unit that has been replaced
  // must be missing from both.
  bool IsListedUnit(const CKelmoraID& id) const
  {
    return GetUnitList(m_map.get())->Find(id) != GetUnitList(m_map.get())->End();
  }
  // Stack 4 of player 1, led by a unit of the type, at a free cell.
  CKelStack* AddStack4(const CKelmoraID& leaderType)
  {
    const CKelmoraID owner = VisitorPlayer(1);
    return zvtest::AddStack(*m_map, 4, leaderType, &owner, {5, 40});
  }
  // Picks a leader type by size and by exact leadership, the number of places it can lead. A big
  // unit fills two places, so leadership 3 is just enough for a big leader and one small soldier.
  static CKelmoraID Leader(bool big, int leadership)
  {
    return zvtest::FindLeaderType(
        [=](IUsUnit* type, IUsStackLeader* leader)
        { return IsBigUnitType(type) == big && leader->GetLeadership() == leadership; });
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// A stack entering a city is recorded by the city, records it, and stands in
// the plan at the city's cell instead of its own.
TEST_F(StackVisitors, AStackEntersACityOfItsOwner)
{
  // Copied before the stack enters, because its position becomes the city's and the old cell could
  // not be checked for a leftover plan entry.
  const MapPosition from = *Stack(1)->GetPosition();
  ASSERT_TRUE(ApplyEnterFortification(VisitorStack(1), VisitorVillage(3), m_map.get(), kChange));
  const MapPosition at = *City(3)->GetPosition();
  EXPECT_EQ(*City(3)->GetStackId(), VisitorStack(1));
  EXPECT_EQ(*Stack(1)->GetInsideId(), VisitorVillage(3));
  EXPECT_EQ(*Stack(1)->GetPosition(), at);
  EXPECT_TRUE(Plan()->ContainsElementAt(at, VisitorStack(1)));
  EXPECT_FALSE(Plan()->ContainsElementAt(from, VisitorStack(1)));
}

// The call names no owner, so the new stack has to take it from the city; it must also appear in
// the stack list, the unit list and the plan.
TEST_F(StackVisitors, AStackCreatedInACityTakesItsOwnerAndIsListedEverywhere)
{
  const int units = GetUnitList(m_map.get())->Size();
  ASSERT_TRUE(ApplyCreateStackInside(zvtest::VisitorLeaderType(), VisitorVillage(3), CTurnNumber(2),
                                     m_map.get(), kChange));
  // The call reports only success, so the new stack's id is read from the city that now records
  // it.
  const CKelmoraID* id = City(3)->GetStackId();
  ASSERT_NE(id, nullptr);
  const CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), id);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(*stack->GetOwnerId(), VisitorPlayer(1));
  EXPECT_EQ(*stack->GetInsideId(), VisitorVillage(3));
  EXPECT_EQ(*stack->GetPosition(), *City(3)->GetPosition());
  EXPECT_NE(GetStackList(m_map.get())->Find(*id), GetStackList(m_map.get())->End());
  EXPECT_TRUE(Plan()->ContainsElementAt(*stack->GetPosition(), *id));
  // The stack starts with its leader alone, hence exactly one more unit.
  EXPECT_EQ(GetUnitList(m_map.get())->Size(), units + 1);
  EXPECT_GT(stack->GetMovement(), 0);
}

// The stack inside a village passes to the village's new owner with it.
TEST_F(StackVisitors, TheStackInsideFollowsTheVillagesOwner)
{
  const CKelmoraID human = VisitorPlayer(2);
  ASSERT_TRUE(ApplyChangeVillageOwner(VisitorVillage(1), &human, m_map.get(), kChange));
  EXPECT_EQ(*Stack(3)->GetOwnerId(), human);
  ASSERT_TRUE(ApplyChangeVillageOwner(VisitorVillage(1), nullptr, m_map.get(), kChange));
  // A village without an owner leaves the stack inside without one too.
  EXPECT_EQ(Stack(3)->GetOwnerId(), nullptr);

  // The stack inside keeps its village's owner: giving it another is
  // refused (the village could never change hands again), giving it the
  // village's own is not, and the village still changes hands with it.
  EXPECT_FALSE(ApplyChangeStackOwner(VisitorStack(3), &human, m_map.get(), 0));
  EXPECT_FALSE(ApplyChangeStackOwner(VisitorStack(3), &human, m_map.get(), kChange));
  // Neither the check nor the refused change has touched the owner.
  EXPECT_EQ(Stack(3)->GetOwnerId(), nullptr);
  EXPECT_TRUE(ApplyChangeStackOwner(VisitorStack(3), nullptr, m_map.get(), kChange));
  EXPECT_TRUE(ApplyChangeVillageOwner(VisitorVillage(1), &human, m_map.get(), kChange));
  EXPECT_TRUE(ApplyChangeStackOwner(VisitorStack(3), &human, m_map.get(), kChange));
  // Counts the faults that begin with this text, as rfind with position 0 matches only at the
  // start. The list is built again on each call, so the same lambda serves before and after the
  // owners are made to differ.
  const auto ownerFaults = [this]
  {
    const std::vector<std::string> faults = ListScenarioInconsistencies(*m_map);
    return std::count_if(faults.begin(), faults.end(),
                         [](const std::string& fault)
                         { return fault.rfind("stack inside a city of another owner", 0) == 0; });
  };
  EXPECT_EQ(ownerFaults(), 0);

  // A stack of another owner than its village's, made behind the visitors'
  // back, stops the village's change in the check and is reported.
  ASSERT_TRUE(Stack(3)->SetOwner(m_map.get(), nullptr));
  // Refused even though the stack already has the requested owner, none: what counts is that it
  // differs from the village's present owner, player 2.
  EXPECT_FALSE(ApplyChangeVillageOwner(VisitorVillage(1), nullptr, m_map.get(), 0));
  EXPECT_EQ(ownerFaults(), 1);
}

// The stack the mission names keeps its owner and cannot enter a city.
TEST_F(StackVisitors, TheMissionsStackStaysAsItIs)
{
  const CKelmoraID target = VisitorStack(1);
  GetMission(m_map.get())->Set(LObjectiveCategory::L_DESTROY_STACK, &target, 0);
  const CKelmoraID human = VisitorPlayer(2);
  EXPECT_FALSE(ApplyChangeStackOwner(target, &human, m_map.get(), 0));
  EXPECT_FALSE(ApplyEnterFortification(target, VisitorVillage(3), m_map.get(), 0));
  // Counting a battle alters neither owner nor place, so the mission does not stand in its way.
  EXPECT_TRUE(ApplyAddStackBattle(target, true, m_map.get(), 0));
}

// Movement, upgrades and wins are each driven past or back within their limits, to show that they
// stop at the bound or take the new value.
TEST_F(StackVisitors, CountersStayWithinTheirRanges)
{
  const int full = Stack(1)->GetMovement();
  // The amount is spent, so full + 50 would leave -50 and is held at 0. A negative amount gives
  // movement back, and the huge one below stops at the full allowance.
  ASSERT_TRUE(ApplyChangeStackMoveAllowance(VisitorStack(1), full + 50, m_map.get(), kChange));
  EXPECT_EQ(Stack(1)->GetMovement(), 0);
  ASSERT_TRUE(ApplyChangeStackMoveAllowance(VisitorStack(1), -2000000000, m_map.get(), kChange));
  EXPECT_EQ(Stack(1)->GetMovement(), full);

  ASSERT_TRUE(ApplyLeaderUpgradeCount(VisitorStack(1), 3, m_map.get(), kChange));
  EXPECT_EQ(Stack(1)->GetUpgradeCount(), 3);
  // The count is set and not added to: 3 followed by 1 gives 1, not 4.
  ASSERT_TRUE(ApplyLeaderUpgradeCount(VisitorStack(1), 1, m_map.get(), kChange));
  EXPECT_EQ(Stack(1)->GetUpgradeCount(), 1);

  // Of 260 wins 255 are kept. The calls beyond the limit still succeed, and the defeats stay
  // untouched.
  for (int i = 0; i < 260; ++i)
  {
    ASSERT_TRUE(ApplyAddStackBattle(VisitorStack(2), true, m_map.get(), kChange));
  }
  EXPECT_EQ(Stack(2)->GetWins(), 255);
  EXPECT_EQ(Stack(2)->GetDefeats(), 0);
}
// A new stack stands alone on a cell some leader crosses: not on a mountain,
// another stack or a city.
TEST_F(StackVisitors, AStackIsCreatedOnlyOnACellItMayStandOn)
{
  const CKelmoraID leader = zvtest::VisitorLeaderType();
  const MapPosition mountain{12, 40};
  zvtest::SetCellWord(m_map.get(), mountain,
                      zvtest::CellWord(LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN));
  const MapPosition refused[] = {mountain, *Stack(2)->GetPosition(), *City(3)->GetPosition(), {48, 3}};
  for (const MapPosition& cell : refused)
  {
    SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
    EXPECT_FALSE(ApplyCreateStack(leader, cell, CTurnNumber(1), m_map.get(), 0));
  }
  // The cell is the one that accepts a stack just below, so this refusal is due to the id given as
  // the leader's type.
  EXPECT_FALSE(ApplyCreateStack(CKelmoraID("G000SS0001"), {5, 40}, CTurnNumber(1), m_map.get(), 0));

  const int stacks = GetStackList(m_map.get())->GetCount();
  ASSERT_TRUE(ApplyCreateStack(leader, {5, 40}, CTurnNumber(1), m_map.get(), kChange));
  ASSERT_EQ(GetStackList(m_map.get())->GetCount(), stacks + 1);
  // The new id is not returned, so the stack is looked up through the plan, which also proves that
  // it was entered there.
  const CKelmoraID* id = Plan()->FindObjectAt({5, 40}, CKelStack::kIdType);
  ASSERT_NE(id, nullptr);
  const CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), id);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->GetOwnerId(), nullptr);
  EXPECT_EQ(stack->GetGroup()->GetUnitCount(m_map.get()), 1);
  // A new stack starts with its leader's full allowance.
  EXPECT_EQ(stack->GetMovement(), stack->GetLeaderMoveAllowance(m_map.get()));
}

// Each refused cell is tried with kChange, and the position is read again to show that the stack
// has not moved from {15, 15}.
TEST_F(StackVisitors, AStackMovesOnlyToCellsItMayEnter)
{
  // Lies right next to the stack's cell {15, 15}, so the ground and not the distance is the reason
  // for the refusal.
  const MapPosition mountain{16, 15};
  zvtest::SetCellWord(m_map.get(), mountain,
                      zvtest::CellWord(LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN));
  // The last cell spells out its type because the loop deduces one element type for the list, and
  // a bare inner brace would give it none.
  for (const MapPosition& cell :
       {mountain, *Stack(2)->GetPosition(), *City(3)->GetPosition(), MapPosition{-1, 0}})
  {
    SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
    EXPECT_FALSE(ApplyMoveStack(VisitorStack(1), cell, m_map.get(), kChange));
    EXPECT_EQ(*Stack(1)->GetPosition(), (MapPosition{15, 15}));
  }
  // A stack in a city leaves it instead.
  EXPECT_FALSE(ApplyMoveStack(VisitorStack(3), {12, 12}, m_map.get(), 0));

  ASSERT_TRUE(ApplyMoveStack(VisitorStack(1), {14, 16}, m_map.get(), kChange));
  EXPECT_EQ(*Stack(1)->GetPosition(), (MapPosition{14, 16}));
  // A move has to change both cells in the plan; an entry left at {15, 15} would show the stack in
  // two places.
  EXPECT_TRUE(Plan()->ContainsElementAt({14, 16}, VisitorStack(1)));
  EXPECT_FALSE(Plan()->ContainsElementAt({15, 15}, VisitorStack(1)));
}

// In and out again: after leaving, the city records no stack, the stack no
// city, and it stands at the cell it went to.
TEST_F(StackVisitors, AStackEntersAndLeavesACity)
{
  ASSERT_TRUE(ApplyEnterFortification(VisitorStack(1), VisitorVillage(3), m_map.get(), kChange));
  // Worked out from the city's own position, so the target follows the city if the scenario places
  // it elsewhere.
  const MapPosition out{City(3)->GetPosition()->x + 2, City(3)->GetPosition()->y + 4};
  // The first refusal is for a cell taken by another city, the second for a stack that is in no
  // city. Both are checks only, so stack 1 is still inside for the real exit below.
  EXPECT_FALSE(ApplyExitFortification(VisitorStack(1), *City(1)->GetPosition(), m_map.get(), 0));
  EXPECT_FALSE(ApplyExitFortification(VisitorStack(2), out, m_map.get(), 0));

  ASSERT_TRUE(ApplyExitFortification(VisitorStack(1), out, m_map.get(), kChange));
  EXPECT_EQ(City(3)->GetStackId(), nullptr);
  EXPECT_EQ(Stack(1)->GetInsideId(), nullptr);
  EXPECT_EQ(*Stack(1)->GetPosition(), out);
  EXPECT_TRUE(Plan()->ContainsElementAt(out, VisitorStack(1)));
  EXPECT_FALSE(Plan()->ContainsElementAt(*City(3)->GetPosition(), VisitorStack(1)));
}

// The new leader stands where the old one stood (a big one in the old
// leader's whole column), is listed in the group in its place, keeps the
// old leader's creation turn, and the old leader unit is gone everywhere.
TEST_F(StackVisitors, ANewLeaderTakesTheOldLeadersPlace)
{
  CKelStack* stack = AddStack4(Leader(false, 3));
  const CKelmoraID stackId = *stack->GetId();
  // The stack and its group stay the same objects while the leader changes, so these pointers
  // remain valid through the test; only the leader unit is replaced.
  CKelUnitGroupStack* group = stack->GetGroup();
  const CKelmoraID oldLeader = *stack->GetLeaderId();
  // Kept by value, as the old leader unit will be destroyed.
  const CTurnNumber born = *Unit(oldLeader)->GetCreationTurn();
  // Puts the leader on place 2, the front of the column made of places 2 and 3. The swap is needed
  // only when it does not already stand there.
  if (group->GetPosition(oldLeader) != 2)
  {
    ASSERT_TRUE(group->SwapPositions(nullptr, oldLeader, 2, m_map.get()));
  }
  const CKelmoraID soldier = zvtest::AddListedUnit(*m_map, 40, zvtest::SmallSoldier());
  // Place 3 is the other half of the leader's column, which a big leader would need.
  ASSERT_TRUE(group->AddUnit(nullptr, soldier, 3, m_map.get()));

  const CKelmoraID big = Leader(true, 3);
  EXPECT_FALSE(ApplyChangeStackLeader(stackId, big, m_map.get(), 0)) << "the leader's column is not free";
  // Moving the soldier to place 4 frees the column. The big leader then takes 2 places and the
  // soldier 1, which matches the leadership of 3.
  ASSERT_TRUE(group->SwapPositions(nullptr, soldier, 4, m_map.get()));
  // Counted after the soldier has joined; the change adds one unit and removes one, so the size
  // must come out the same.
  const std::size_t units = GetUnitList(m_map.get())->Size();
  ASSERT_TRUE(ApplyChangeStackLeader(stackId, big, m_map.get(), kChange));

  ASSERT_NE(stack->GetLeaderId(), nullptr);
  const CKelmoraID leader = *stack->GetLeaderId();
  EXPECT_NE(leader, oldLeader);
  EXPECT_EQ(*Unit(leader)->GetUnitType()->GetId(), big);
  EXPECT_EQ(*Unit(leader)->GetCreationTurn(), born);
  // One big unit covers both places, so places 2 and 3 give the same id, yet the group counts it
  // once and has 2 units.
  EXPECT_EQ(*group->GetUnitIdAt(2), leader);
  EXPECT_EQ(*group->GetUnitIdAt(3), leader);
  EXPECT_EQ(*group->GetUnitIdAt(4), soldier);
  EXPECT_EQ(*group->GetUnitId(0), leader);
  EXPECT_EQ(group->GetUnitCount(m_map.get()), 2);
  EXPECT_TRUE(IsListedUnit(leader));
  EXPECT_FALSE(IsListedUnit(oldLeader));
  EXPECT_EQ(m_map->FindObject(&oldLeader), nullptr);
  EXPECT_EQ(GetUnitList(m_map.get())->Size(), units);

  // And back to a small leader, which stands at the column's front place.
  ASSERT_TRUE(ApplyChangeStackLeader(stackId, Leader(false, 3), m_map.get(), kChange));
  // The small leader needs only place 2, so place 3 becomes free again and the big leader is gone
  // from the object map.
  EXPECT_EQ(*group->GetUnitIdAt(2), *stack->GetLeaderId());
  EXPECT_EQ(group->GetUnitIdAt(3), nullptr);
  EXPECT_EQ(m_map->FindObject(&leader), nullptr);
}

// The new leader must lead all the places of the stack, and the stack the
// mission names keeps its leader.
TEST_F(StackVisitors, TheNewLeaderMustHoldTheStack)
{
  // Leadership 2 is exactly used up by the leader and the soldier added below.
  CKelStack* stack = AddStack4(Leader(false, 2));
  const CKelmoraID stackId = *stack->GetId();
  const CKelmoraID soldier = zvtest::AddListedUnit(*m_map, 40, zvtest::SmallSoldier());
  ASSERT_TRUE(stack->GetGroup()->AddUnit(nullptr, soldier, 0, m_map.get()));

  // Two places are taken, so a leader of 1 falls short. The soldier's type in the next line is
  // refused because it cannot lead at all.
  EXPECT_FALSE(ApplyChangeStackLeader(stackId, Leader(false, 1), m_map.get(), kChange));
  EXPECT_FALSE(ApplyChangeStackLeader(stackId, zvtest::SmallSoldier(), m_map.get(), kChange));
  const CKelmoraID target = stackId;
  GetMission(m_map.get())->Set(LObjectiveCategory::L_DESTROY_STACK, &target, 0);
  // This leader would fit, so only the mission stands against it.
  EXPECT_FALSE(ApplyChangeStackLeader(stackId, Leader(false, 2), m_map.get(), 0));
  const CKelmoraID other = VisitorStack(1);
  // With the mission pointed at another stack, the same request goes through, and the soldier
  // stays in the group beside the new leader.
  GetMission(m_map.get())->Set(LObjectiveCategory::L_DESTROY_STACK, &other, 0);
  ASSERT_TRUE(ApplyChangeStackLeader(stackId, Leader(false, 2), m_map.get(), kChange));
  EXPECT_EQ(stack->GetGroup()->GetUnitCount(m_map.get()), 2);
}
}
