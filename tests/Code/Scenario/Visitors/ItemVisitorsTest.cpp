#include "../ObjectFixtures.h"
#include "../ScenarioFixture.h"
#include "../StackFixtures.h"
#include "../TestObjects.h"
#include "../VisitorFixture.h"

#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorOverlayItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;
using zvtest::VisitorBag;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

class ItemVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
  }

  // A bag of the scenario (placed at the cell, unless null) holding new
  // items of the first item type.
  CKelBag* AddBag(int number, const MapPosition* cell, int itemCount)
  {
    const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, "BG", number);
    auto* bag = new CKelBag(&id);
    EXPECT_TRUE(m_map->InsertObject(bag));
    if (cell != nullptr)
    {
      EXPECT_TRUE(bag->Place(m_map.get(), *cell, "BAG1"));
    }
    for (int i = 0; i < itemCount; ++i)
    {
      const CKelmoraID item = zvtest::AddItem(*m_map, zvtest::VisitorItemType());
      EXPECT_TRUE(bag->GetInventory()->AddItem(nullptr, item, m_map.get()));
      m_items.push_back(item);
    }
    return bag;
  }
  bool Exists(const CKelmoraID& item) const
  {
    const CKelItemList* items = GetItemList(m_map.get());
    return m_map->FindObject(&item) != nullptr || items->Find(item) != items->End();
  }
  bool IsListedItem(const CKelmoraID& item) const
  {
    const CKelItemList* items = GetItemList(m_map.get());
    return FindObjectAs<CKelItem>(m_map.get(), &item) != nullptr && items->Find(item) != items->End();
  }
  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }
  CKelInventory* InventoryOf(const CKelmoraID& owner) const
  {
    return FindItemOwnerInventory(m_map.get(), owner);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  std::vector<CKelmoraID> m_items;
};

// A destroyed item leaves its owner's inventory, the item list and the map.
TEST_F(ItemVisitors, ADestroyedItemIsGoneEverywhere)
{
  const CKelmoraID stack = VisitorStack(2);
  CKelInventory* inventory = FindObjectAs<CKelStack>(m_map.get(), &stack)->GetInventory();
  const CKelmoraID item = *inventory->GetItemAt(0);
  ASSERT_TRUE(ApplyDestroyItem(VisitorStack(2), item, m_map.get(), kChange));
  EXPECT_EQ(inventory->GetItemCount(), 0);
  EXPECT_FALSE(Exists(item));
  EXPECT_FALSE(ApplyDestroyItem(VisitorStack(2), item, m_map.get(), kChange));
}

// A placed bag destroys all its items; an unplaced one refuses and keeps them.
TEST_F(ItemVisitors, ABagDestroysItsItemsOnlyWhenPlaced)
{
  const MapPosition cell{10, 12};
  CKelBag* placed = AddBag(2, &cell, 3);
  ASSERT_TRUE(placed->DestroyItems(m_map.get()));
  EXPECT_EQ(placed->GetInventory()->GetItemCount(), 0);
  for (const CKelmoraID& item : m_items)
  {
    EXPECT_FALSE(Exists(item));
  }

  m_items.clear();
  CKelBag* unplaced = AddBag(3, nullptr, 1);
  EXPECT_FALSE(unplaced->DestroyItems(m_map.get()));
  EXPECT_EQ(unplaced->GetInventory()->GetItemCount(), 1);
  EXPECT_TRUE(Exists(m_items.front()));
}

// A stack's leader puts on an item it carries and takes it off again; the
// slot must be free and the leader alive, and the item stays carried.
TEST_F(ItemVisitors, ALeaderEquipsAndUnequipsACarriedItem)
{
  const CKelmoraID stackId = VisitorStack(1);
  CKelStack* stack = Stack(1);
  const CKelmoraID item = zvtest::GiveWearableItem(*m_map, stackId);
  ASSERT_TRUE(item.IsValid());

  EXPECT_FALSE(ApplyEquipItem(stackId, item, 2, m_map.get(), kChange));
  EXPECT_FALSE(ApplyEquipItem(VisitorStack(2), item, 0, m_map.get(), kChange));
  ASSERT_TRUE(ApplyEquipItem(stackId, item, 0, m_map.get(), kChange));
  EXPECT_EQ(*stack->GetEquippedItem(0), item);
  // One item fills one slot.
  EXPECT_FALSE(ApplyEquipItem(stackId, item, 1, m_map.get(), kCheck));

  EXPECT_FALSE(ApplyUnEquipItem(stackId, 1, m_map.get(), kChange));
  EXPECT_FALSE(ApplyUnEquipItem(stackId, 2, m_map.get(), kChange));
  EXPECT_FALSE(ApplyUnEquipItem(stackId, -1, m_map.get(), kChange));
  ASSERT_TRUE(ApplyUnEquipItem(stackId, 0, m_map.get(), kChange));
  EXPECT_EQ(stack->GetEquippedItem(0), nullptr);
  EXPECT_NE(stack->GetInventory()->FindItem(item), -1);

  // A dead leader wears nothing new.
  ASSERT_TRUE(stack->FindLeader(m_map.get())->ChangeHp(nullptr, -10000));
  EXPECT_FALSE(ApplyEquipItem(stackId, item, 0, m_map.get(), kCheck));
}

// A new item of the type is listed, in the map and at the end of its
// owner's inventory, for every kind of owner.
TEST_F(ItemVisitors, ACreatedItemIsListedAndHeldByItsOwner)
{
  const CKelItemList* items = GetItemList(m_map.get());
  const int listed = items->GetCount();
  for (const CKelmoraID& owner : {VisitorStack(1), VisitorVillage(1), VisitorBag(1)})
  {
    SCOPED_TRACE(zvtest::IdText(owner));
    CKelInventory* inventory = InventoryOf(owner);
    const int held = inventory->GetItemCount();
    ASSERT_TRUE(ApplyCreateItem(owner, zvtest::VisitorItemType(), m_map.get(), kChange));
    ASSERT_EQ(inventory->GetItemCount(), held + 1);
    const CKelmoraID item = *inventory->GetItemAt(held);
    ASSERT_TRUE(IsListedItem(item));
    EXPECT_EQ(*FindObjectAs<CKelItem>(m_map.get(), &item)->GetItemType(), zvtest::VisitorItemType());
  }
  EXPECT_EQ(items->GetCount(), listed + 3);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// An item travels from a stack to a city, a bag and another stack, held by
// one owner at a time.
TEST_F(ItemVisitors, AnItemMovesFromOwnerToOwner)
{
  const CKelmoraID owners[] = {VisitorStack(2), VisitorVillage(1), VisitorBag(1), VisitorStack(1)};
  const CKelmoraID item = *InventoryOf(owners[0])->GetItemAt(0);
  for (std::size_t step = 1; step < std::size(owners); ++step)
  {
    ASSERT_TRUE(ApplyExchangeItem(owners[step - 1], owners[step], item, m_map.get(), kChange));
    for (std::size_t i = 0; i < std::size(owners); ++i)
    {
      EXPECT_EQ(InventoryOf(owners[i])->FindItem(item) != -1, i == step) << step << " " << i;
    }
  }
  EXPECT_TRUE(IsListedItem(item));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// An overlaid item takes the source's type and keeps its identifier and
// its holder.
TEST_F(ItemVisitors, AnOverlaidItemTakesTheTypeOfItsSource)
{
  const TItemTypeList& types = *CGlobalData::Get()->GetItemTypes();
  auto other = types.Begin();
  ASSERT_NE(++other, types.End());
  const CKelmoraID sourceId = zvtest::AddItem(*m_map, other->first);
  const CKelmoraID item = *InventoryOf(VisitorStack(2))->GetItemAt(0);
  ASSERT_TRUE(ApplyOverlayItem(item, FindObjectAs<CKelItem>(m_map.get(), &sourceId), m_map.get(), kChange));
  EXPECT_EQ(*FindObjectAs<CKelItem>(m_map.get(), &item)->GetItemType(), other->first);
  EXPECT_EQ(InventoryOf(VisitorStack(2))->FindItem(item), 0);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// An equipped item lays its effect on the stack: it may not leave it, be
// destroyed or change its type until it is taken off.
TEST_F(ItemVisitors, AnEquippedItemStaysAsItIs)
{
  const CKelmoraID stack = VisitorStack(1);
  const CKelmoraID item = zvtest::GiveWearableItem(*m_map, stack);
  ASSERT_TRUE(item.IsValid());
  const CKelmoraID otherItem = *InventoryOf(VisitorStack(2))->GetItemAt(0);
  const CKelItem* source = FindObjectAs<CKelItem>(m_map.get(), &otherItem);
  ASSERT_TRUE(ApplyEquipItem(stack, item, 1, m_map.get(), kChange));
  EXPECT_FALSE(ApplyExchangeItem(stack, VisitorVillage(1), item, m_map.get(), kCheck));
  EXPECT_FALSE(ApplyDestroyItem(stack, item, m_map.get(), kCheck));
  EXPECT_FALSE(ApplyOverlayItem(item, source, m_map.get(), kCheck));

  ASSERT_TRUE(ApplyUnEquipItem(stack, 1, m_map.get(), kChange));
  EXPECT_TRUE(ApplyExchangeItem(stack, VisitorVillage(1), item, m_map.get(), kCheck));
  EXPECT_TRUE(ApplyDestroyItem(stack, item, m_map.get(), kCheck));
  EXPECT_TRUE(ApplyOverlayItem(item, source, m_map.get(), kCheck));
}
}
