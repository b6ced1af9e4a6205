#include "../ScenarioFixture.h"
#include "../StackFixtures.h"
#include "../StorageHelpers.h"
#include "../UnitFixtures.h"
#include "../VisitorFixture.h"
#include "TestPaths.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;
using zvtest::VisitorVillage;

// Owners of the groups in the cases: the test's stack, the empty village 3
// of the same player and the neutral village 2.
enum Owner
{
  kStack,
  kGarrison,
  kOtherGarrison,
};

// A stack of player 1 whose small leader (L, leadership 4 or more) stands
// at position 5 with a small soldier S at position 1; village 3, grown to
// size 5, holds a big soldier B at positions 2 and 3; village 2 (size 1) a
// small soldier T at 0.
class SwapUnits : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
    IKelmoraObjectMap* map = m_map.get();
    const CKelmoraID leaderType = zvtest::FindLeaderType(
        [](IUsUnit* type, IUsStackLeader* leader)
        { return leader->GetLeadership() >= 4 && CastToSoldier(type)->IsSizeSmall(); });
    const CKelmoraID owner = zvtest::VisitorPlayer(1);
    CKelStack* stack = zvtest::AddStack(*m_map, 7, leaderType, &owner, {40, 5});
    ASSERT_TRUE(GetKelmoraPlan(map)->AddElement(stack));
    m_owners = {*stack->GetId(), VisitorVillage(3), VisitorVillage(2)};
    ASSERT_TRUE(ApplyChangeVillageSize(VisitorVillage(3), 5, CTurnNumber(1), map, kChange));
    const CKelmoraID leader = *stack->GetLeaderId();
    ASSERT_TRUE(stack->GetGroup()->SwapPositions(nullptr, leader, 5, map));
    Place("S", zvtest::SmallSoldier(), kStack, 1, 20);
    Place("B", zvtest::BigSoldier(), kGarrison, 2, 21);
    Place("T", zvtest::SmallSoldier(), kOtherGarrison, 0, 22);
    m_names[leader] = 'L';
  }

  void Place(const char* name, const CKelmoraID& type, Owner owner, int position, int number)
  {
    const CKelmoraID unit = zvtest::AddListedUnit(*m_map, number, type);
    ASSERT_TRUE(Group(owner)->AddUnit(nullptr, unit, position, m_map.get()));
    m_names[unit] = name[0];
  }

  CKelUnitGroup* Group(Owner owner) const { return GetUnitGroup(m_map.get(), m_owners[owner]); }

  // The group's six places, a letter per unit and '_' for an empty place.
  std::string Layout(Owner owner) const
  {
    std::string layout;
    for (int position = 0; position < CKelUnitGroup::kPositionCount; ++position)
    {
      const CKelmoraID* unit = Group(owner)->GetUnitIdAt(position);
      layout += unit == nullptr ? '_' : m_names.at(*unit);
    }
    return layout;
  }

  bool Swap(int from, Owner fromOwner, int to, Owner toOwner, int mode)
  {
    return ApplySwapUnitPosition(from, m_owners[fromOwner], to, m_owners[toOwner], m_map.get(), mode);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  std::array<CKelmoraID, 3> m_owners;
  std::map<CKelmoraID, char> m_names;
  zvtest::TempDir m_dir;
};

struct Move
{
  const char* name;
  int from;
  Owner fromOwner;
  int to;
  Owner toOwner;
  // Layouts of the stack and of village 3 afterwards; empty when refused.
  const char* stack;
  const char* garrison;
};

// Units change places between a stack and a garrison and inside one group;
// a big unit keeps its column and the small units it meets take the column
// it leaves. Each accepted change leaves a scenario that saves and reloads
// equal; each refused one changes nothing.
TEST_F(SwapUnits, BigAndSmallUnitsChangePlaces)
{
  const Move moves[] = {
      // The small soldier dropped on the even place of the big one: the big
      // soldier takes the stack's first column, the small one the even place.
      {"small onto a big unit's even place", 1, kStack, 2, kGarrison, "BB___L", "__S___"},
      {"small onto a big unit's odd place", 1, kStack, 3, kGarrison, "BB___L", "___S__"},
      {"big onto an empty place beside a small one", 2, kGarrison, 0, kStack, "BB___L", "___S__"},
      {"big onto the odd place of an empty column", 3, kGarrison, 3, kStack, "_SBB_L", "______"},
      {"small onto an empty place of the garrison", 1, kStack, 5, kGarrison, "_____L", "__BB_S"},
      {"small into the garrison's other line", 1, kStack, 0, kGarrison, "_____L", "S_BB__"},
      {"small to the other line of its column", 1, kStack, 0, kStack, "S____L", "__BB__"},
      {"leader to an empty place", 5, kStack, 2, kStack, "_SL___", "__BB__"},
      {"leader and soldier change places", 5, kStack, 1, kStack, "_L___S", "__BB__"},
      {"small soldiers of a stack and another garrison", 1, kStack, 0, kOtherGarrison, "_T___L", "__BB__"},
      {"big inside the garrison", 2, kGarrison, 5, kGarrison, "_S___L", "____BB"},
      // Refused.
      {"from position 6", 6, kStack, 0, kStack, "", ""},
      {"to position -1", 1, kStack, -1, kGarrison, "", ""},
      {"from an empty place", 0, kStack, 0, kGarrison, "", ""},
      {"leader into a garrison", 5, kStack, 0, kGarrison, "", ""},
      {"leader for a garrison's soldier", 5, kStack, 0, kOtherGarrison, "", ""},
      {"small into a full garrison", 1, kStack, 1, kOtherGarrison, "", ""},
      {"big into a full garrison", 2, kGarrison, 1, kOtherGarrison, "", ""},
      {"big onto a column held by the leader", 2, kGarrison, 4, kStack, "", ""},
  };
  for (const Move& move : moves)
  {
    SCOPED_TRACE(move.name);
    SetUp();
    const std::string before = zvtest::SnapshotScenario(*m_map);
    const bool accepted = move.stack[0] != '\0';
    EXPECT_EQ(Swap(move.from, move.fromOwner, move.to, move.toOwner, kCheck), accepted);
    EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
    ASSERT_EQ(Swap(move.from, move.fromOwner, move.to, move.toOwner, kChange), accepted);
    if (!accepted)
    {
      EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
      continue;
    }
    EXPECT_EQ(Layout(kStack), move.stack);
    EXPECT_EQ(Layout(kGarrison), move.garrison);
    EXPECT_EQ(m_names.at(*FindObjectAs<CKelStack>(m_map.get(), &m_owners[kStack])->GetLeaderId()), 'L');
    zvtest::ExpectSavesAndReloadsEqual(*m_map, m_dir);
  }
}

// The same place of one group is accepted and changes nothing.
TEST_F(SwapUnits, AUnitOntoItsOwnPlaceChangesNothing)
{
  const std::string before = zvtest::SnapshotScenario(*m_map);
  EXPECT_TRUE(Swap(1, kStack, 1, kStack, kChange));
  EXPECT_TRUE(Swap(3, kGarrison, 2, kGarrison, kChange));
  EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
}
}

namespace
{
// The dragged small unit's column is full (X beside S): the big unit takes
// that column whole, and each small unit lands where the drop puts it, the
// dragged one on the very place it was dropped on, the other beside it.
TEST_F(SwapUnits, SmallUnitsOfAFullColumnLandWhereTheyWereDropped)
{
  const Move moves[] = {
      {"S onto the big unit's even place", 1, kStack, 2, kGarrison, "BB___L", "__SX__"},
      {"S onto the big unit's odd place", 1, kStack, 3, kGarrison, "BB___L", "__XS__"},
      {"X onto the big unit's even place", 0, kStack, 2, kGarrison, "BB___L", "__XS__"},
      {"X onto the big unit's odd place", 0, kStack, 3, kGarrison, "BB___L", "__SX__"},
  };
  for (const Move& move : moves)
  {
    SCOPED_TRACE(move.name);
    SetUp();
    Place("X", zvtest::SmallSoldier(), kStack, 0, 23);
    ASSERT_EQ(Layout(kStack), "XS___L");
    ASSERT_TRUE(Swap(move.from, move.fromOwner, move.to, move.toOwner, kCheck));
    ASSERT_TRUE(Swap(move.from, move.fromOwner, move.to, move.toOwner, kChange));
    EXPECT_EQ(Layout(kStack), move.stack);
    EXPECT_EQ(Layout(kGarrison), move.garrison);
    zvtest::ExpectSavesAndReloadsEqual(*m_map, m_dir);
  }
}
}
