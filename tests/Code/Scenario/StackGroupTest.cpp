/*
 * These tests check who may join or leave the unit group of a stack, and how a group is found from
 * its owner and an owner from a unit. Each test gets a new map with players and empty lists, and
 * adds stacks whose leaders are chosen by their leadership. The leader's leadership sets the
 * number of places, so most group checks look the leader up in the map first. The last test adds a
 * city and a ruin to show that the lookups work across all three kinds of owner.
 */
#include "CityFixtures.h"
#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "UnitFixtures.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitGroupOwners.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int kStackGroupScenario = 10;

class StackGroups : public ::testing::Test
{
protected:
  // The map is built anew for each test, so unit and stack numbers may be used again from one test
  // to the next. A failed load returns before the map is made.
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeStackScenario(kStackGroupScenario);
  }

  // Big leaders are left out so that the leader itself fills just one place, which the sums in the
  // tests rely on.
  static CKelmoraID LeaderWith(int leadership)
  {
    return zvtest::FindLeaderType([=](IUsUnit* type, IUsStackLeader* leader)
                                  { return leader->GetLeadership() == leadership && !IsBig(type); });
  }
  static bool IsBig(IUsUnit* type) { return !CastToSoldier(type)->IsSizeSmall(); }
  // The number also gives the cell, so stacks with different numbers never share one. They have no
  // owner.
  CKelStack* AddStack(int number, const CKelmoraID& leaderType)
  {
    return zvtest::AddStack(*m_map, number, leaderType, nullptr, {number, number});
  }
  CKelmoraID Unit(int number, const CKelmoraID& type) { return zvtest::AddListedUnit(*m_map, number, type); }
  CKelUnit* Find(const CKelmoraID& id) const { return FindObjectAs<CKelUnit>(m_map.get(), &id); }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// A small soldier takes one place and a big one two, and the leader's own place counts against the
// leadership. With leadership 3 two places are free: a big soldier fits, a big and a small one
// need three and do not. With leadership 5 and two soldiers inside two are free, or three if the
// leader leaves, still too few for two big ones.
TEST_F(StackGroups, TheLeadersLeadershipLimitsThePlaces)
{
  const CKelmoraID small = zvtest::SmallSoldier();
  const CKelmoraID big = zvtest::BigSoldier();
  struct Case
  {
    int leadership;
    int soldiersIn; // small soldiers already in the group beside the leader
    // A null pointer means that nobody enters in that slot. With both null the check asks only
    // whether the present group fits.
    const CKelmoraID* enteringA;
    const CKelmoraID* enteringB;
    bool leaderLeaves;
    bool fits;
  };
  const Case cases[] = {
      {1, 0, &small, nullptr, false, false}, {2, 0, &small, nullptr, false, true},
      {2, 0, &big, nullptr, false, false},   {2, 1, &small, nullptr, false, false},
      {2, 1, &small, nullptr, true, true},   {3, 0, &big, nullptr, false, true},
      {3, 0, &small, &small, false, true},   {3, 0, &big, &small, false, false},
      {3, 2, nullptr, nullptr, false, true}, {5, 1, &big, &small, false, true},
      {5, 2, &big, &big, false, false},      {5, 2, &big, &big, true, false},
  };
  int number = 1;
  for (const Case& c : cases)
  {
    CKelStack* stack = AddStack(number, LeaderWith(c.leadership));
    CKelUnitGroupStack* group = stack->GetGroup();
    EXPECT_EQ(group->GetCapacity(m_map.get()), c.leadership);
    for (int i = 0; i < c.soldiersIn; ++i)
    {
      // The unit numbers are 200 + number * 10 + i, so case 12 uses 320 and 321. With fewer than
      // ten soldiers a case they cannot meet those of another case or the leaders from 101 on.
      ASSERT_TRUE(group->AddUnit(nullptr, Unit(200 + number * 10 + i, small), i == 0 ? 0 : 4, m_map.get()));
    }
    EXPECT_EQ(group->GetFreeCapacity(m_map.get()), std::max(c.leadership - 1 - c.soldiersIn, 0));
    // A leader who leaves gives its place to those who enter: with leadership 2 and one soldier
    // inside nothing is free, but one small soldier fits once the leader is counted out.
    EXPECT_EQ(group->CheckPlaces(m_map.get(), c.enteringA, c.enteringB,
                                 c.leaderLeaves ? stack->GetLeaderId() : nullptr, nullptr),
              c.fits)
        << "leadership " << c.leadership << ", case " << number;
    ++number;
  }
}

TEST_F(StackGroups, WithoutItsLeaderUnitTheGroupCountsSixPlaces)
{
  CKelStack* stack = AddStack(1, LeaderWith(2));
  // Only the unit object goes; the stack and its group remain. The leadership of 2 can no longer
  // be looked up, and the capacity becomes 6.
  ASSERT_TRUE(m_map->EraseObject(*stack->GetLeaderId()));
  EXPECT_EQ(stack->GetGroup()->GetCapacity(m_map.get()), 6);
  EXPECT_FALSE(stack->GetGroup()->AddFirstUnit(nullptr, 0, m_map.get()));
}

TEST_F(StackGroups, NoSecondLeaderNoGuardianAndNothingMovesWhileTheLeaderIsDead)
{
  const CKelmoraID leaderType = LeaderWith(3);
  const CKelmoraID guardian =
      zvtest::FindUnitType([](IUsUnit* type) { return CastToGuardian(type) != nullptr; });
  const CKelmoraID soldierType = zvtest::SmallSoldier();
  CKelStack* stack = AddStack(1, leaderType);
  CKelUnitGroupStack* group = stack->GetGroup();
  const CKelmoraID leader = *stack->GetLeaderId();
  EXPECT_TRUE(group->CanAddUnitType(m_map.get(), soldierType));
  // Leadership 3 leaves two places free, so the leader and guardian types are refused for what
  // they are and not for lack of room.
  EXPECT_FALSE(group->CanAddUnitType(m_map.get(), leaderType));
  EXPECT_FALSE(group->CanAddUnitType(m_map.get(), guardian));
  // The leader leaves only as the last unit.
  EXPECT_TRUE(group->CanRemoveUnitId(m_map.get(), leader));
  const CKelmoraID soldier = Unit(11, soldierType);
  ASSERT_TRUE(group->AddUnit(nullptr, soldier, 0, m_map.get()));
  // With a soldier inside the leader may not go, though the same call was allowed a moment ago
  // when the leader was alone.
  EXPECT_FALSE(group->CanRemoveUnitId(m_map.get(), leader));
  EXPECT_TRUE(group->CanRemoveUnitId(m_map.get(), soldier));

  // The loss of 1048576 points is meant to exceed what a unit can have; the next line makes sure
  // that the leader really died before the rules for a dead leader are checked.
  ASSERT_TRUE(Find(leader)->ChangeHp(nullptr, -(1 << 20)));
  ASSERT_FALSE(Find(leader)->IsAlive());
  EXPECT_FALSE(group->CanAddUnitType(m_map.get(), soldierType));
  EXPECT_FALSE(group->CanRemoveUnitId(m_map.get(), soldier));
  EXPECT_FALSE(stack->IsLeaderAlive(m_map.get()));
  // The soldier still lives, so the stack has a live unit even though its leader is dead and the
  // group is locked.
  EXPECT_TRUE(stack->HasLiveUnit(m_map.get()));
}

TEST_F(StackGroups, GroupsAreFoundThroughTheirOwners)
{
  CKelStack* stack = AddStack(1, LeaderWith(3));
  zvtest::CitySetup setup;
  setup.scenarioIndex = kStackGroupScenario;
  CFortification* city = zvtest::MakeCity(setup, m_map.get()).release();
  ASSERT_TRUE(m_map->InsertObject(city));
  ASSERT_TRUE(GetFortificationList(m_map.get())->Add(m_map.get(), nullptr, *city->GetId()));
  // The three units differ only in where they stand: one goes into the city, one into the ruin,
  // and the loose one is in the map and the unit list but in no group.
  const CKelmoraID guard = Unit(11, zvtest::SmallSoldier());
  const CKelmoraID loose = Unit(12, zvtest::SmallSoldier());
  const CKelmoraID keeper = Unit(13, zvtest::SmallSoldier());
  ASSERT_TRUE(city->GetGroup()->AddUnit(nullptr, guard, 1, m_map.get()));
  const CKelmoraID ruinId = zvtest::ScenarioId(kStackGroupScenario, "RU", 1);
  auto* ruin = new CKelRuin(&ruinId);
  ASSERT_TRUE(ruin->Setup({30, 30}, "Grey Vault", "Fallen halls", "RUINA", "RUINAL"));
  ASSERT_TRUE(m_map->InsertObject(ruin));
  // The scenario helper makes no ruin list, so the test adds one under the id that the root gives
  // for it.
  auto* ruins = new CKelRuinList(zvtest::RootOf(*m_map)->GetRuinListId());
  ASSERT_TRUE(m_map->InsertObject(ruins));
  ASSERT_TRUE(ruins->Add(nullptr, ruinId));
  ASSERT_TRUE(ruin->GetGroup()->AddUnit(nullptr, keeper, 0, m_map.get()));

  EXPECT_EQ(GetUnitGroup(m_map.get(), *stack->GetId()), stack->GetGroup());
  EXPECT_EQ(GetUnitGroup(m_map.get(), *city->GetId()), city->GetGroup());
  // An id without an object gives null, and so does the id of a unit, even of one that stands in a
  // group: the lookup takes owners, not members.
  EXPECT_EQ(GetUnitGroup(m_map.get(), zvtest::StackId(kStackGroupScenario, 5)), nullptr);
  EXPECT_EQ(GetUnitGroup(m_map.get(), ruinId), ruin->GetGroup());
  EXPECT_EQ(GetUnitGroup(m_map.get(), guard), nullptr);

  CKelStack* foundStack = nullptr;
  // The city and ruin pointers start out filled so that the calls must clear what does not match.
  // The same variables are used for all three calls, which shows that no result is left over from
  // the one before.
  CFortification* foundCity = city;
  CKelRuin* found = ruin;
  ResolveUnitGroupOwner(m_map.get(), *stack->GetId(), &foundStack, &foundCity, &found);
  EXPECT_EQ(foundStack, stack);
  EXPECT_EQ(foundCity, nullptr);
  ResolveUnitGroupOwner(m_map.get(), *city->GetId(), &foundStack, &foundCity, &found);
  EXPECT_EQ(foundStack, nullptr);
  EXPECT_EQ(foundCity, city);
  EXPECT_EQ(found, nullptr);
  ResolveUnitGroupOwner(m_map.get(), ruinId, &foundStack, &foundCity, &found);
  EXPECT_EQ(foundCity, nullptr);
  EXPECT_EQ(found, ruin);

  // The null check must be fatal, because the next line reads through the returned pointer.
  ASSERT_NE(FindUnitContainerId(m_map.get(), *stack->GetLeaderId()), nullptr);
  EXPECT_EQ(*FindUnitContainerId(m_map.get(), *stack->GetLeaderId()), *stack->GetId());
  ASSERT_NE(FindUnitContainerId(m_map.get(), guard), nullptr);
  EXPECT_EQ(*FindUnitContainerId(m_map.get(), guard), *city->GetId());
  ASSERT_NE(FindUnitContainerId(m_map.get(), keeper), nullptr);
  EXPECT_EQ(*FindUnitContainerId(m_map.get(), keeper), ruinId);
  EXPECT_EQ(FindUnitContainerId(m_map.get(), loose), nullptr);
  // A listed stack that is gone does not end the search.
  ASSERT_TRUE(GetStackList(m_map.get())->Add(m_map.get(), zvtest::StackId(kStackGroupScenario, 0)));
  // The id just added to the stack list has no object in the map, and the leader's stack must
  // still be found.
  ASSERT_NE(FindUnitContainerId(m_map.get(), *stack->GetLeaderId()), nullptr);
}
}
