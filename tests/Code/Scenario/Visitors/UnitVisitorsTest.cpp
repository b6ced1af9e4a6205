#include "../ScenarioFixture.h"
#include "../StackFixtures.h"
#include "../UnitFixtures.h"
#include "../VisitorFixture.h"

#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::kChange;
using zvtest::VisitorStack;
const CKelmoraID kSpell("G000SS0001");

// Stack 1 of the visitor scenario with a small soldier beside its leader,
// the soldier under a spell effect.
class UnitVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
    m_leader = *Stack()->GetLeaderId();
    m_soldier = zvtest::AddListedUnit(*m_map, 10, zvtest::SmallSoldier());
    ASSERT_TRUE(Stack()->GetGroup()->AddUnit(nullptr, m_soldier, 1, m_map.get()));
    ASSERT_TRUE(GetSpellEffects(m_map.get())
                    ->AddEffect(nullptr, m_soldier, kSpell, zvtest::VisitorPlayer(2), CTurnNumber(5)));
  }

  CKelStack* Stack() const
  {
    const CKelmoraID id = VisitorStack(1);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }
  bool Exists(const CKelmoraID& unit) const
  {
    const CKelUnitList* units = GetUnitList(m_map.get());
    return FindObjectAs<CKelUnit>(m_map.get(), &unit) != nullptr || units->Find(unit) != units->End();
  }
  bool HasEffect(const CKelmoraID& unit) const
  {
    const CKelSpellEffects* effects = GetSpellEffects(m_map.get());
    return effects->FindEffect(unit, kSpell) != effects->End();
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_leader;
  CKelmoraID m_soldier;
};

// A removed unit leaves its group, the unit list and the object map, and the
// effects on it go too; the leader may not leave while others remain.
TEST_F(UnitVisitors, ARemovedUnitIsDestroyedWithItsEffects)
{
  EXPECT_FALSE(ApplyRmvUnitFromGroup(m_leader, VisitorStack(1), m_map.get(), kChange));
  ASSERT_TRUE(Exists(m_leader));

  ASSERT_TRUE(ApplyRmvUnitFromGroup(m_soldier, VisitorStack(1), m_map.get(), kChange));
  EXPECT_FALSE(Exists(m_soldier));
  EXPECT_FALSE(HasEffect(m_soldier));
  EXPECT_EQ(Stack()->GetGroup()->GetUnitCount(m_map.get()), 1);
  EXPECT_EQ(Stack()->GetGroup()->GetPosition(m_soldier), -1);

  // Alone, the leader may go, and the stack is left without one.
  ASSERT_TRUE(ApplyRmvUnitFromGroup(m_leader, VisitorStack(1), m_map.get(), kChange));
  EXPECT_FALSE(Exists(m_leader));
  EXPECT_EQ(Stack()->GetLeaderId(), nullptr);
}

// A stack's new leader takes the old one's place; the old leader unit is
// erased and the effects that lay on it end with it.
TEST_F(UnitVisitors, AReplacedLeaderTakesItsEffectsAlong)
{
  ASSERT_TRUE(GetSpellEffects(m_map.get())
                  ->AddEffect(nullptr, m_leader, kSpell, zvtest::VisitorPlayer(2), CTurnNumber(5)));
  ASSERT_TRUE(ApplyChangeStackLeader(VisitorStack(1), zvtest::VisitorLeaderType(), m_map.get(), kChange));
  EXPECT_FALSE(Exists(m_leader));
  EXPECT_FALSE(HasEffect(m_leader));
  EXPECT_TRUE(HasEffect(m_soldier));
}

// Removing all units goes unit by unit through the change visitor and stops
// at the first refusal, keeping what is left.
TEST_F(UnitVisitors, RemovingAllUnitsStopsAtTheFirstRefusal)
{
  // With the leader still set, the leader refuses to leave first.
  EXPECT_FALSE(Stack()->GetGroup()->RemoveAllUnits(VisitorStack(1), m_map.get()));
  EXPECT_TRUE(Exists(m_leader));
  EXPECT_TRUE(Exists(m_soldier));
}

// Clearing a stack destroys its units and the items it carries, so nothing
// of it is left behind in the lists or the object map.
TEST_F(UnitVisitors, ClearingAStackDestroysItsUnitsAndItems)
{
  const CKelmoraID item = zvtest::AddItem(*m_map, zvtest::VisitorItemType());
  ASSERT_TRUE(Stack()->GetInventory()->AddItem(nullptr, item, m_map.get()));

  ASSERT_TRUE(Stack()->Clear(m_map.get()));
  EXPECT_FALSE(Stack()->IsCreated());
  EXPECT_FALSE(Exists(m_leader));
  EXPECT_FALSE(Exists(m_soldier));
  EXPECT_FALSE(HasEffect(m_soldier));
  const CKelItemList* items = GetItemList(m_map.get());
  EXPECT_EQ(items->Find(item), items->End());
  EXPECT_EQ(m_map->FindObject(&item), nullptr);
}
}
