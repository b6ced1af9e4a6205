/*
 * Checks the parts with which the computer player chooses and carries out a stack's action:
 * remembered outcomes, ordered candidates, score and budget arithmetic, cell tests, the influence
 * map and the move order. The first tests use bare objects and made-up ids; the later ones need a
 * battle scene and a context. There a manager is prepared with the context, its plan is reset to a
 * stack, and only then are candidates added. RunTopCandidate is called until it returns true, and
 * the outcome is then found in the manager's memory. CountedAction takes the place of a real
 * action and shows when the plan destroys it.
 */
#include "BattleScene.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiActionMemory.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackAction.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Actions/Fight/CAiActionAttackStack.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Isometric/CAiInfluenceMap.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Isometric/CAiStackMoveOrder.h"
#include "ai/Player/CAiContext.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace zvtest;

namespace
{
// The numbers fix the key order, A before B and stacks before targets, and give the save test
// bytes it can recognise, such as 0x01 and 0x20.
const CKelmoraID kStackA = CKelmoraID::FromValue(0x20000001u);
const CKelmoraID kStackB = CKelmoraID::FromValue(0x20000002u);
const CKelmoraID kTargetA = CKelmoraID::FromValue(0x30000001u);
const CKelmoraID kTargetB = CKelmoraID::FromValue(0x30000002u);

// The action memory: one outcome per stack and target, looked up by turn.
TEST(AiActionMemory, LooksUpTheTurnItWasRecordedIn)
{
  struct Case
  {
    int recordedTurn;
    int askedTurn;
    int now;
    int before;
  };
  // An 8 means that nothing was recorded for the turn asked about. An outcome of turn 4 asked for
  // in turn 5 is found only by LookupPrevious; one of turn 3 or turn 6 is found by neither call.
  for (const Case& c : {Case{5, 5, 2, 8}, Case{4, 5, 8, 2}, Case{3, 5, 8, 8}, Case{6, 5, 8, 8}})
  {
    SCOPED_TRACE(c.recordedTurn);
    CAiActionMemory memory;
    memory.Record(kStackA, kTargetA, c.recordedTurn, 2);
    EXPECT_EQ(memory.Lookup(kStackA, kTargetA, c.askedTurn), c.now);
    EXPECT_EQ(memory.LookupPrevious(kStackA, kTargetA, c.askedTurn), c.before);
    EXPECT_EQ(memory.Lookup(kStackB, kTargetA, c.askedTurn), CAiActionMemory::kNothing);
  }
}

TEST(AiActionMemory, KeepsOneEntryAPairAndForgets)
{
  CAiActionMemory memory;
  memory.Record(kStackA, kTargetA, 4, 0);
  // The same pair again replaces its entry, so the outcome of turn 4 is lost and the count stays
  // 1.
  memory.Record(kStackA, kTargetA, 5, 1);
  EXPECT_EQ(memory.GetCount(), 1u);
  EXPECT_EQ(memory.Lookup(kStackA, kTargetA, 4), CAiActionMemory::kNothing);
  EXPECT_EQ(memory.Lookup(kStackA, kTargetA, 5), 1);

  // Together with the pair above this makes four entries. ForgetPending drops the one with outcome
  // 0, leaving three; Purge(5) then drops outcome 7 in spite of its current turn, and the entry of
  // turn 3 for its age.
  memory.Record(kStackA, kTargetB, 5, 0);
  memory.Record(kStackB, kTargetA, 5, 7);
  memory.Record(kStackB, kTargetB, 3, 2);
  EXPECT_FALSE(memory.HasOutcome7(kStackA));
  EXPECT_TRUE(memory.HasOutcome7(kStackB));

  // A stack moved: what failed may be tried again.
  memory.ForgetPending();
  EXPECT_EQ(memory.Lookup(kStackA, kTargetB, 5), CAiActionMemory::kNothing);
  EXPECT_EQ(memory.GetCount(), 3u);

  // A new turn 5: completed pairs and those older than turn 4 go.
  memory.Purge(5);
  EXPECT_EQ(memory.GetCount(), 1u);
  EXPECT_EQ(memory.Lookup(kStackA, kTargetA, 5), 1);
}

TEST(AiActionMemory, SavesInKeyOrderAndReadsBack)
{
  CAiActionMemory memory;
  // Recorded against the key order on purpose, so that Save has to sort. The turn -1 checks that a
  // negative number survives the round trip.
  memory.Record(kStackB, kTargetA, 7, 6);
  memory.Record(kStackA, kTargetB, 7, 2);
  memory.Record(kStackA, kTargetA, -1, 1);
  std::vector<unsigned char> record(3720, 0);
  memory.Save(record.data());
  EXPECT_EQ(record[0], 3);
  // The first entry is the smallest stack with its smallest target.
  EXPECT_EQ(record[8], 0x01);
  // Entries start at byte 8 with the stack's id, followed at byte 12 by the target's. Ids are
  // stored low byte first, so 0x20000001 begins with 0x01 and ends with 0x20.
  EXPECT_EQ(record[11], 0x20);
  EXPECT_EQ(record[12], 0x01);
  EXPECT_EQ(record[15], 0x30);

  CAiActionMemory loaded;
  // Load must replace what the memory held before, so this entry has to be gone afterwards.
  loaded.Record(kStackB, kTargetB, 1, 1);
  loaded.Load(record.data());
  EXPECT_EQ(loaded.GetCount(), 3u);
  EXPECT_EQ(loaded.Lookup(kStackB, kTargetB, 1), CAiActionMemory::kNothing);
  EXPECT_EQ(loaded.Lookup(kStackA, kTargetA, -1), 1);
  EXPECT_EQ(loaded.Lookup(kStackB, kTargetA, 7), 6);
}

TEST(AiActionMemory, ADamagedCountReadsNoFurtherThanItsRoom)
{
  CAiActionMemory memory;
  // 300 entries are more than the record holds; only 288 may be written, or the bytes after them
  // would be overwritten.
  for (uint32_t i = 0; i < 300; ++i)
  {
    memory.Record(CKelmoraID::FromValue(0x20000000u + i), kTargetA, 2, 1);
  }
  std::vector<unsigned char> record(3720, 0);
  memory.Save(record.data());
  // The count is read low byte first: 288 is 0x0120, stored as 0x20 and 0x01.
  EXPECT_EQ(record[0] | record[1] << 8, 288);
  // The entries end here: 8 bytes of head and 288 entries of 12 bytes make 3464.
  EXPECT_EQ(record[3464], 0) << "the blocking stacks' room stays untouched";
  // The count now claims far more entries than the record has, and Load must stop at 288 instead
  // of reading past the buffer.
  record[0] = 0xFF;
  record[1] = 0xFF;
  record[3] = 0x7F;
  CAiActionMemory loaded;
  loaded.Load(record.data());
  EXPECT_EQ(loaded.GetCount(), 288u);
}

// The candidates' order: the highest priority first, equal ones in the
// order they came; a rejected one is never kept and its action goes.
class CountedAction : public CAiStackAction
{
public:
  // The counter belongs to the test and must outlive the action, whose destructor writes to it.
  explicit CountedAction(int* alive) : m_alive(alive) { ++*m_alive; }
  ~CountedAction() override { --*m_alive; }
  const char* GetClassName() const override { return ".?AVCountedAction@@"; }
  // Fails until it has been called plansNeeded times, which lets a test see that the plan asks
  // again instead of giving up.
  bool PlanPath(CAiIsometric& /*manager*/, CKelStack& /*stack*/, CAiCandidate& /*candidate*/) override
  {
    ++plans;
    return plansNeeded <= plans;
  }
  bool Move(CAiIsometric& /*manager*/, CKelStack& /*stack*/, CAiCandidate& /*candidate*/) override
  {
    ++moves;
    return true;
  }
  int Act(CAiIsometric& /*manager*/, CKelStack& /*stack*/, CAiCandidate& /*candidate*/) override
  {
    ++acts;
    return outcome;
  }

  // The tests set plansNeeded and outcome before a run; the three counters between them record the
  // calls received.
  int plansNeeded = 1;
  int plans = 0;
  int moves = 0;
  int acts = 0;
  int outcome = 2;

private:
  int* m_alive;
};

TEST(AiStackPlan, OrdersByPriorityAndDropsRejected)
{
  int alive = 0;
  CAiStackPlan plan;
  plan.Reset(kStackA);
  plan.AddCandidate(new CountedAction(&alive), kTargetA, {1, 1}, 10);
  plan.AddCandidate(new CountedAction(&alive), kTargetB, {2, 2}, 10);
  plan.AddCandidate(new CountedAction(&alive), kStackB, {3, 3}, 30);
  // The plan owns an action from this call on, even a rejected one, which it destroys at once:
  // four are made and three stay alive.
  plan.AddCandidate(new CountedAction(&alive), kStackA, {4, 4}, CAiStackPlan::kRejected);
  EXPECT_EQ(alive, 3);
  ASSERT_EQ(plan.GetCount(), 3u);
  EXPECT_EQ(plan.TopCandidate()->targetId, kStackB);
  // A candidate starts with the plan's own budget.
  EXPECT_EQ(plan.TopCandidate()->budget, plan.GetBudget());
  plan.Reset(kStackA);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(plan.TopCandidate(), nullptr);
  // A negative priority is still a valid one; only kRejected keeps a candidate out.
  plan.AddCandidate(new CountedAction(&alive), kTargetA, {1, 1}, -5);
  plan.AddCandidate(new CountedAction(&alive), kTargetB, {2, 2}, -5);
  EXPECT_EQ(plan.TopCandidate()->targetId, kTargetA) << "the earlier of equals first";
}

TEST(AiScoreTerms, PrioritiesAreCutTowardZero)
{
  struct Case
  {
    double score;
    int priority;
  };
  // Scores beyond the range of int are clamped. The lower clamp stops at INT_MIN + 1, so INT_MIN
  // is left to a score that is not a number.
  for (const Case& c : {Case{12.9, 12}, Case{-12.9, -12}, Case{0.4, 0}, Case{1e12, INT_MAX},
                        Case{-1e12, INT_MIN + 1}, Case{std::nan(""), INT_MIN}})
  {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(ToPriority(c.score), c.priority);
  }
}

// A budget pays what it can whole; one that falls short in any currency is
// emptied in every currency, so that nothing is planned on the rest.
TEST(AiScoreTerms, ABudgetThatCannotPayIsEmptied)
{
  struct Case
  {
    const char* budget;
    const char* amount;
    const char* left;
  };
  // The first budget pays: 100 - 40 = 60 and 5 - 5 = 0. The second is one short in R (5 against 6)
  // and loses its G and Y too; the third fails on G, 10 against 40.
  for (const Case& c : {Case{"G0100:R0005:Y0000:E0000:W0000", "G0040:R0005:Y0000:E0000:W0000",
                             "G0060:R0000:Y0000:E0000:W0000"},
                        Case{"G0100:R0005:Y0007:E0000:W0000", "G0040:R0006:Y0000:E0000:W0000",
                             "G0000:R0000:Y0000:E0000:W0000"},
                        Case{"G0010:R0005:Y0007:E0000:W0000", "G0040:R0000:Y0000:E0000:W0000",
                             "G0000:R0000:Y0000:E0000:W0000"}})
  {
    SCOPED_TRACE(c.amount);
    CCurrency budget;
    CCurrency amount;
    CCurrency left;
    budget.Parse(c.budget);
    amount.Parse(c.amount);
    left.Parse(c.left);
    Spend(&budget, amount);
    EXPECT_TRUE(budget == left);
  }
}

TEST(AiCells, NeighboursAndTheFarSide)
{
  struct Case
  {
    MapPosition a;
    bool neighbour;
    bool farSide;
  };
  // Among these neighbours the far side is where x + y is at least that of b: {9, 11} sums to 20
  // like b and counts, {10, 9} sums to 19 and does not. The cell itself is no neighbour.
  const MapPosition b{10, 10};
  for (const Case& c :
       {Case{{10, 11}, true, true}, Case{{9, 11}, true, true}, Case{{11, 9}, true, true},
        Case{{11, 10}, true, true}, Case{{9, 9}, true, false}, Case{{10, 9}, true, false},
        Case{{9, 10}, true, false}, Case{{10, 10}, false, false}, Case{{12, 10}, false, false}})
  {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y);
    EXPECT_EQ(IsNeighbourCell(c.a, b), c.neighbour);
    EXPECT_EQ(IsFarSideNeighbourCell(c.a, b), c.farSide);
  }
}

// The influence map: a city's rise falls off with the distance, stays on
// the map at its corner and saturates where cities crowd.
TEST(AiInfluenceMap, RisesAroundCitiesWithinTheMap)
{
  CAiInfluenceMap map;
  map.Clear(48);
  map.AddRise({0, 0}, 13);
  EXPECT_EQ(map.GetInfluence({0, 0}), 13 * 4);
  // The rise shrinks by one per cell of straight distance, and the result is read back times four.
  // {3, 4} is 5 away: (13 - 5) * 4 = 32. {12, 12} is almost 17 away, beyond 13.
  EXPECT_EQ(map.GetInfluence({3, 4}), (13 - 5) * 4);
  EXPECT_EQ(map.GetInfluence({12, 12}), 0) << "beyond the radius";
  EXPECT_EQ(map.GetInfluence({-1, 0}), 0);
  EXPECT_EQ(map.GetInfluence({48, 0}), 0) << "off a smaller map";
  // 30 rises of 13 would make 390, but a cell stops at 255 instead of wrapping round.
  for (int i = 0; i < 30; ++i)
  {
    map.AddRise({20, 20}, 13);
  }
  EXPECT_EQ(map.GetInfluence({20, 20}), 255 * 4);
}

// The move order: higher keys first, a new entry before the equal ones; a
// take is counted on the entry.
TEST(AiStackMoveOrder, KeysAndTakes)
{
  CAiStackMoveOrder order;
  order.Insert(kStackA, 100);
  order.Insert(kStackB, 120);
  // Any id will do as an entry here. This one ties with kStackA at 100 and, coming later, goes
  // ahead of it.
  order.Insert(kTargetA, 100);
  order.Insert(kTargetB, 90);
  std::vector<CKelmoraID> ids;
  for (const CAiStackMoveOrder::Entry& entry : order.GetEntries())
  {
    ids.push_back(entry.stackId);
  }
  EXPECT_EQ(ids, (std::vector<CKelmoraID>{kStackB, kTargetA, kStackA, kTargetB}));
  order.Remove(kStackB);
  EXPECT_EQ(order.GetEntries().front().stackId, kTargetA);
  // An id without an entry reads as 0 moves.
  EXPECT_EQ(order.GetMoveCounter(kStackB), 0);
}

// On a scenario: the move order's keys and the life cycle of an action run
// through a plan.
class AiIsometricScene : public ::testing::Test
{
protected:
  AiIsometricScene() : m_context(m_scene.Map(), VisitorPlayer(1), nullptr) { m_context.turn = 3; }

  // Must be declared before m_context, which is built from this scene's map.
  BattleScene m_scene;
  CAiContext m_context;
};

TEST_F(AiIsometricScene, AStackWithADeadLeaderMovesEarlier)
{
  const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  const CKelStack* own = FindObjectAs<CKelStack>(m_scene.Map(), &stack);
  const int alive = CAiStackMoveOrder::KeyOf(m_context, *own);
  EXPECT_EQ(alive, 100);
  m_scene.Wound(m_scene.LeaderOf(stack), 10000);
  // Higher keys move first, so 101 puts this stack ahead of one whose leader lives.
  EXPECT_EQ(CAiStackMoveOrder::KeyOf(m_context, *own), alive + 1);
}

TEST_F(AiIsometricScene, AnActionTakesFourCallsAndIsRemembered)
{
  struct Case
  {
    int plansNeeded;
    int outcome;
  };
  for (const Case& c : {Case{1, 2}, Case{1, 7}, Case{3, 0}})
  {
    SCOPED_TRACE(c.plansNeeded);
    // The outcome shifts the cell to y 12, 17 or 10, so the stacks of the three cases do not meet.
    const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {10, 10 + c.outcome}, 0);
    CAiIsometric manager;
    manager.Prepare(&m_context);
    CAiStackPlan& plan = manager.Plan();
    plan.Reset(stack);
    int alive = 0;
    auto* action = new CountedAction(&alive);
    action->plansNeeded = c.plansNeeded;
    action->outcome = c.outcome;
    plan.AddCandidate(action, kTargetA, {12, 12}, 50);
    int calls = 0;
    while (!plan.RunTopCandidate(manager))
    {
      ++calls;
      // Keeps a plan that never finishes from looping for ever.
      ASSERT_LT(calls, 10);
    }
    // The last call, which returns true, is not counted in the loop, hence the + 1. Each path
    // attempt takes a call and three more follow: 4 calls for one attempt, 6 for three.
    EXPECT_EQ(calls + 1, 3 + c.plansNeeded);
    EXPECT_EQ(alive, 0) << "the finished candidate's action goes";
    EXPECT_TRUE(plan.IsEmpty());
    EXPECT_EQ(manager.Memory().Lookup(stack, kTargetA, m_context.turn), c.outcome);
  }
}

TEST_F(AiIsometricScene, AVanishedStackEndsItsPlanAtOnce)
{
  // Outlives the manager, whose plan may still hold the action at the end.
  int alive = 0;
  CAiIsometric manager;
  manager.Prepare(&m_context);
  // No stack of the scene has this id, so the first run must report the end without calling for a
  // path.
  manager.Plan().Reset(CKelmoraID::FromValue(0x2FFFFFFFu));
  manager.Plan().AddCandidate(new CountedAction(&alive), kTargetA, {1, 1}, 1);
  EXPECT_TRUE(manager.Plan().RunTopCandidate(manager));
}

TEST_F(AiIsometricScene, AStackOnItsTargetNeedsNoPath)
{
  const CKelmoraID stack = m_scene.AddStack("G000UU1101", 1, {10, 10}, 0);
  CAiIsometric manager;
  manager.Prepare(&m_context);
  int alive = 0;
  CountedAction action(&alive);
  const CKelStack* own = FindObjectAs<CKelStack>(m_scene.Map(), &stack);
  // Start and target are the same cell, so the stack arrives without a path being built, and the
  // move below has to accept the null path.
  EXPECT_EQ(action.ComputePath(manager, *own, {10, 10}), CAiStackAction::kArrives);
  EXPECT_EQ(action.GetPath(), nullptr);
  // Nothing is asked of the server (there is none to ask).
  action.MoveAlongPath(m_context, *own, {10, 10}, nullptr, false);
  EXPECT_EQ(action.CheckArrival(m_context, *own, {10, 10}, CAiStackAction::kOnCell),
            CAiStackAction::kArrived);
  // {11, 11} touches the stack's cell {10, 10} diagonally and is near enough; {12, 12} is two
  // cells off and is not.
  EXPECT_EQ(action.CheckArrival(m_context, *own, {11, 11}, CAiStackAction::kNextToCell),
            CAiStackAction::kArrived);
  EXPECT_EQ(action.CheckArrival(m_context, *own, {12, 12}, CAiStackAction::kNextToCell),
            CAiStackAction::kNothing);
}
// A stack takes on a lord's stack only when it is at least as strong: a
// lone scout leaves a company alone (it would die for nothing), and a
// company attacks a lone scout.
TEST_F(AiIsometricScene, AStackAttacksALordsStackOnlyWhenNotTheWeaker)
{
  struct Case
  {
    const char* name;
    int ownSoldiers;
    int foeSoldiers;
    bool attacks;
  };
  for (const Case& c : {Case{"a lone scout against a company", 0, 3, false},
                        Case{"a company against a lone scout", 3, 0, true}})
  {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so that stacks of the first cannot become targets in the
    // second.
    BattleScene scene;
    CAiContext context(scene.Map(), VisitorPlayer(1), nullptr);
    context.turn = 3;
    const CKelmoraID own = scene.AddStack(c.ownSoldiers > 0 ? "G000UU4101" : "G000UU4102", 1, {10, 10}, 0);
    const CKelmoraID foe = scene.AddStack(c.foeSoldiers > 0 ? "G000UU1101" : "G000UU1102", 2, {13, 13}, 0);
    for (int i = 0; i < c.ownSoldiers; ++i)
    {
      // Soldiers fill places 1 to 3, since the leader was put at place 0.
      scene.AddUnit(own, "G000UU4011", i + 1);
    }
    for (int i = 0; i < c.foeSoldiers; ++i)
    {
      scene.AddUnit(foe, "G000UU1011", i + 1);
    }
    CAiIsometric manager;
    manager.Prepare(&context);
    CAiStackPlan& plan = manager.Plan();
    plan.Reset(own);
    CKelStack* stack = FindObjectAs<CKelStack>(scene.Map(), &own);
    ASSERT_NE(stack, nullptr);
    CAiActionAttackStack::Evaluate(manager, *stack, plan);
    const CAiCandidate* top = plan.TopCandidate();
    // An empty plan has no top candidate, and that counts as leaving the foe alone.
    EXPECT_EQ(top != nullptr && top->targetId == foe, c.attacks);
  }
}
}
