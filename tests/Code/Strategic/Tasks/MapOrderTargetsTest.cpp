/*
 * Checks the rules for three map orders: exchanging with a neighbouring stack, picking up or
 * dropping a bag, and planting a rod. Each test adds stacks or map elements to the scenario built
 * by SetUp, then asks about single cells through View(). The busy set is shared state: View()
 * answers from it whether an object has commands to come, so a test changes it between checks to
 * see an allowed order refused.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Strategic/Tasks/MapOrderTargets.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// The site scenario seen by player 1: its stack 1 at (15, 15); stack 2 of
// player 2 at (30, 30); bag 1 at (40, 40); player 1's rod at (44, 44).
class MapOrderTargetsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSiteVisitorScenario();
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }

  // Enters the new stack in the plan as well. The check is EXPECT_TRUE because gtest's ASSERT
  // macros return without a value, which does not compile in a function that returns a pointer.
  CKelStack* AddStackAt(int number, int owner, MapPosition cell, const CKelmoraID& leaderType)
  {
    const CKelmoraID ownerId = VisitorPlayer(owner);
    CKelStack* stack = zvtest::AddStack(*m_map, number, leaderType, &ownerId, cell);
    EXPECT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(stack));
    return stack;
  }

  // A failed ASSERT leaves this helper alone, not the calling test, which goes on with its next
  // line.
  void AddElement(const char* typeCode, int number, MapPosition cell)
  {
    const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, typeCode, number);
    auto* element = new zvtest::CTestMapElement(id, cell);
    ASSERT_TRUE(m_map->InsertObject(element)) << typeCode << number;
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(element));
  }

  // The view points into the fixture and its callback reads m_busy at the time of the call, so it
  // must not outlive the fixture.
  MapTargetView View() const
  {
    return MapTargetView{m_map.get(), &m_player,
                         [this](const CKelmoraID& id) { return m_busy.count(id) > 0; }};
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_player = VisitorPlayer(1);
  std::set<CKelmoraID> m_busy;
};

TEST_F(MapOrderTargetsTest, OnlyTheNeighbouringOwnStacksAreExchangePartners)
{
  // Seen from stack 1 at (15, 15), stack 4 is one column away and stack 5 two; stack 6 is a
  // diagonal neighbour, so only its owner rules it out.
  AddStackAt(4, 1, {16, 15}, zvtest::VisitorLeaderType());
  AddStackAt(5, 1, {17, 16}, zvtest::VisitorLeaderType());
  AddStackAt(6, 2, {14, 14}, zvtest::VisitorLeaderType());
  const struct
  {
    const char* what;
    MapPosition cell;
    bool partner;
  } cases[] = {
      {"an own stack beside", {16, 15}, true},   {"an own stack two cells away", {17, 16}, false},
      {"the stack's own cell", {15, 15}, false}, {"a foreign stack beside", {14, 14}, false},
      {"an empty cell beside", {15, 16}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindExchangePartner(View(), *Stack(1), c.cell).has_value(), c.partner) << c.what;
  // Stack 4 was accepted in the table above, so the busy mark alone turns the answer.
  m_busy.insert(VisitorStack(4));
  EXPECT_FALSE(FindExchangePartner(View(), *Stack(1), {16, 15}).has_value())
      << "a partner with commands to come";
  // The assignment replaces the whole set, which frees stack 4. Stack 7 is an idle own neighbour,
  // so the refusal comes from stack 1 itself being busy.
  m_busy = {VisitorStack(1)};
  AddStackAt(7, 1, {14, 15}, zvtest::VisitorLeaderType());
  EXPECT_FALSE(FindExchangePartner(View(), *Stack(1), {14, 15}).has_value())
      << "a stack with commands to come";
}

TEST_F(MapOrderTargetsTest, ABagIsPickedUpBesideTheStackAndANewOneDroppedOnlyWithItems)
{
  const CKelStack* stack = AddStackAt(4, 1, {41, 41}, zvtest::VisitorLeaderType());
  AddElement("RO", 1, {42, 41});
  // The road and the bag share a cell on purpose: the bag must be found although a road lies there
  // too.
  AddElement("RO", 2, {41, 40});
  AddElement("BG", 7, {41, 40});
  AddElement("CR", 9, {40, 42});
  // A bag already there needs no items, while a new one needs items and a free or road-only cell.
  // (40, 42) is a diagonal neighbour of (41, 41), so the crystal is what refuses it; (43, 43) is
  // refused for its distance of two.
  const struct
  {
    const char* what;
    MapPosition cell;
    bool hasItems;
    bool spot;
  } cases[] = {
      {"the bag beside", {40, 40}, false, true},
      {"a road and a bag", {41, 40}, false, true},
      {"a road alone, with items", {42, 41}, true, true},
      {"a road alone, without items", {42, 41}, false, false},
      {"an empty cell, with items", {42, 42}, true, true},
      {"an empty cell, without items", {42, 42}, false, false},
      {"the stack's own cell, with items", {41, 41}, true, false},
      {"a crystal beside", {40, 42}, true, false},
      {"a cell two away", {43, 43}, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsBagSpot(View(), *stack, c.hasItems, c.cell), c.spot) << c.what;
  m_busy.insert(zvtest::VisitorBag(1));
  EXPECT_FALSE(IsBagSpot(View(), *stack, false, {40, 40})) << "a bag with commands to come";
}

TEST_F(MapOrderTargetsTest, TheRodCodesTellWhyASpotIsRefused)
{
  const CKelmoraID planterType = zvtest::FindLeaderType(
      [](IUsUnit*, IUsStackLeader* leader) { return leader->HasLeaderAbility(&LLeaderAbility::L_ROD); });
  CKelStack* planter = AddStackAt(4, 1, {40, 30}, planterType);
  // ChangeMovement takes a difference, not a total: with 4 points left it is passed 6, which makes
  // 10.
  ASSERT_TRUE(planter->ChangeMovement(m_map.get(), 10 - planter->GetMovement()));
  // The own rod stands at (44, 44), so (43, 43) is one cell from it on both axes and (42, 42) two;
  // both are too close. The planter is more than ten rows away at (40, 30), yet the answer names
  // the rod.
  const struct
  {
    const char* what;
    const CKelStack* stack;
    MapPosition cell;
    int code;
  } cases[] = {
      {"a leader without the ability", Stack(1), {16, 16}, kRodNoAbility},
      {"beside an own rod", planter, {43, 43}, kRodTooClose},
      {"two cells from an own rod", planter, {42, 42}, kRodTooClose},
      {"off the map", planter, {60, 60}, kRodBadCell},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckRodSpotFor(View(), *c.stack, c.cell), c.code) << c.what;
  // (41, 31) is beside the planter and 13 rows from the rod, so neither distance explains the
  // code.
  m_busy.insert(*planter->GetId());
  EXPECT_EQ(CheckRodSpotFor(View(), *planter, {41, 31}), 1) << "a stack with commands to come";
}
}
