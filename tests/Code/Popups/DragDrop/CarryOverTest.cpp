// The lists and slots of the campaign's carry-over screen as the drop
// manager drives them: what the lists offer, and each thing in exactly one
// place as it moves between a list and the slots.
#include "FakeDropManager.h"
#include "IdTextTable.h"
#include "RulesFixture.h"
#include "StackFixtures.h"
#include "VisitorFixture.h"

#include "Data/Units/UnitCasts.h"
#include "Popups/DragDrop/Equipment/CDDCarryOverItem.h"
#include "Popups/DragDrop/Equipment/CDDCarryOverLeader.h"
#include "Popups/DragDrop/Inventories/CKelDropItemList.h"
#include "Popups/DragDrop/Inventories/CKelDropLeaderList.h"
#include "Popups/DragDrop/Inventories/CarryOverThings.h"
#include "Popups/Ending/CCarryOverInterf.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::FakeDropManager;
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

const RECT kCarryOverFirstSlot{400, 10, 464, 74};
const RECT kCarryOverSecondSlot{470, 10, 534, 74};
const POINT kCarryOverAnywhere{1, 1};

// The rules scenario (player 1 owns villages 1 and 3 and stacks 1 and 3,
// player 2 stack 2, which carries one item) with items of player 1 in
// stack 1, village 3 and village 1, in that order of creation.
class CarryOverTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    m_inStack = Give(VisitorStack(1));
    m_inVillage3 = Give(VisitorVillage(3));
    m_inVillage1 = Give(VisitorVillage(1));
  }

  CKelmoraID Give(const CKelmoraID& holder)
  {
    const CKelmoraID item = zvtest::AddItem(*m_map, zvtest::VisitorItemType());
    CKelInventory* inventory = nullptr;
    if (auto* stack = FindObjectAs<CKelStack>(m_map.get(), &holder))
      inventory = stack->GetInventory();
    else if (auto* fort = FindObjectAs<CFortification>(m_map.get(), &holder))
      inventory = fort->GetInventory();
    EXPECT_TRUE(inventory != nullptr && inventory->AddItem(nullptr, item, m_map.get()));
    return item;
  }
  CKelmoraID LeaderOf(int stack) const
  {
    const CKelmoraID id = VisitorStack(stack);
    return *FindObjectAs<CKelStack>(m_map.get(), &id)->GetLeaderId();
  }
  int Count(const CKelDropItemList& list) const
  {
    return list.GetCounter()->CountOf(zvtest::VisitorItemType());
  }
  // A drop as the screen makes it: refused, cancelled; taken, the source
  // the target answers ends its drag.
  void DropOn(IKelDropTarget& target)
  {
    IKelDropSource* dragged = m_manager.GetDragSource();
    ASSERT_NE(dragged, nullptr);
    if (!target.CanDrop(dragged, kCarryOverAnywhere))
    {
      m_manager.CancelDrag();
      return;
    }
    if (IKelDropSource* ended = target.Drop(dragged, kCarryOverAnywhere))
      ended->EndDrag(0);
  }
  void DragFromList(CKelDropItemList& list)
  {
    ASSERT_NE(list.TakeLine(0), nullptr);
    m_manager.BeginDrag(&list, 1);
  }

  FakeDropManager m_manager;
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_inStack;
  CKelmoraID m_inVillage3;
  CKelmoraID m_inVillage1;
};

// Fortifications come before stacks, each in its list's order; a worn item
// counts like a carried one; another player's things are never offered,
// nor summoned or noble leaders.
TEST_F(CarryOverTest, OffersThePlayersOwnThingsFortificationsFirst)
{
  const CKelmoraID worn = zvtest::GiveWearableItem(*m_map, VisitorStack(3));
  ASSERT_TRUE(ApplyEquipItem(VisitorStack(3), worn, 0, m_map.get(), zvtest::kChange));
  const std::vector<CKelmoraID> items = CarryOverItems(m_map.get(), VisitorPlayer(1));
  const std::vector<CKelmoraID> expected{m_inVillage1, m_inVillage3, m_inStack, worn};
  EXPECT_EQ(items, expected);

  const CKelmoraID noble =
      zvtest::FindLeaderType([](IUsUnit* unit, IUsStackLeader*) { return CastToNoble(unit) != nullptr; });
  ASSERT_TRUE(noble.IsValid());
  const CKelmoraID owner = VisitorPlayer(1);
  zvtest::AddStack(*m_map, 9, noble, &owner, MapPosition{2, 2});
  const std::vector<CKelmoraID> leaders{LeaderOf(1), LeaderOf(3)};
  EXPECT_EQ(CarryOverLeaders(m_map.get(), owner), leaders);
  EXPECT_EQ(CarryOverLeaders(m_map.get(), VisitorPlayer(2)), std::vector<CKelmoraID>{LeaderOf(2)});
}

// An item dragged into an empty slot leaves the counts; a full slot refuses
// the next, which goes back; the kept one dragged back is counted again,
// and a slot dropped on itself keeps its item.
TEST_F(CarryOverTest, AnItemIsInTheListOrInOneSlot)
{
  CKelDropItemList list(&m_manager, nullptr, m_map.get(), VisitorPlayer(1));
  CDDCarryOverItem first(&m_manager, kCarryOverFirstSlot, m_map.get(), 1);
  CDDCarryOverItem second(&m_manager, kCarryOverSecondSlot, m_map.get(), 2);
  ASSERT_EQ(Count(list), 3);

  DragFromList(list);
  DropOn(first);
  ASSERT_NE(first.GetItem(), nullptr);
  const CKelmoraID kept = *first.GetItem();
  EXPECT_EQ(Count(list), 2);
  EXPECT_EQ(m_manager.GetDragSource(), nullptr);

  DragFromList(list);
  DropOn(first);
  EXPECT_EQ(*first.GetItem(), kept);
  EXPECT_EQ(Count(list), 2);

  first.OnMouseButton(WM_LBUTTONDOWN, kCarryOverAnywhere);
  ASSERT_EQ(m_manager.GetDragSource(), &first);
  DropOn(first);
  ASSERT_NE(first.GetItem(), nullptr);
  EXPECT_EQ(*first.GetItem(), kept);

  first.OnMouseButton(WM_LBUTTONDOWN, kCarryOverAnywhere);
  DropOn(second);
  EXPECT_EQ(first.GetItem(), nullptr);
  ASSERT_NE(second.GetItem(), nullptr);
  EXPECT_EQ(*second.GetItem(), kept);
  EXPECT_EQ(second.GetKeepValue(), 2);

  second.OnMouseButton(WM_LBUTTONDOWN, kCarryOverAnywhere);
  DropOn(list);
  EXPECT_EQ(second.GetItem(), nullptr);
  EXPECT_EQ(Count(list), 3);
  EXPECT_EQ(m_manager.GetDragSource(), nullptr);
}

// The leader list as a press on its line leaves it: the line's leader
// taken for the drag.
class GrabbingLeaderList : public CKelDropLeaderList
{
public:
  using CKelDropLeaderList::CKelDropLeaderList;
  void Grab(int line) { SetDraggedId(TakeLine(line)); }
};

// A leader moves from the list into a slot and from slot to slot, its
// description going with it; dropped on its own slot it stays; back on the
// list it is listed again.
TEST_F(CarryOverTest, ALeaderIsInTheListOrInOneSlot)
{
  GrabbingLeaderList list(&m_manager, nullptr, m_map.get(), VisitorPlayer(1));
  CDDCarryOverLeader first(&m_manager, kCarryOverFirstSlot, m_map.get(), 1, nullptr);
  CDDCarryOverLeader second(&m_manager, kCarryOverSecondSlot, m_map.get(), 2, nullptr);
  ASSERT_EQ(list.GetLineCount(), 2);
  const CKelmoraID leader = list.GetIds()[0];

  list.Grab(0);
  m_manager.BeginDrag(&list, 1);
  DropOn(first);
  ASSERT_NE(first.GetUnitId(), nullptr);
  EXPECT_EQ(*first.GetUnitId(), leader);
  EXPECT_EQ(list.LineOf(leader), -1);
  EXPECT_EQ(list.GetLineCount(), 1);
  EXPECT_FALSE(first.GetInfoText().empty());

  first.OnMouseButton(WM_LBUTTONDOWN, kCarryOverAnywhere);
  DropOn(first);
  ASSERT_NE(first.GetUnitId(), nullptr);
  EXPECT_EQ(m_manager.GetDragSource(), nullptr);

  first.OnMouseButton(WM_LBUTTONDOWN, kCarryOverAnywhere);
  DropOn(second);
  EXPECT_EQ(first.GetUnitId(), nullptr);
  EXPECT_TRUE(first.GetInfoText().empty());
  ASSERT_NE(second.GetUnitId(), nullptr);
  EXPECT_EQ(*second.GetUnitId(), leader);

  second.OnMouseButton(WM_LBUTTONDOWN, kCarryOverAnywhere);
  DropOn(list);
  EXPECT_EQ(second.GetUnitId(), nullptr);
  EXPECT_EQ(list.GetLineCount(), 2);
  EXPECT_NE(list.LineOf(leader), -1);
}

// Leaders and items go to their own kind of slot only.
TEST_F(CarryOverTest, SlotsTakeTheirOwnKindOnly)
{
  GrabbingLeaderList leaders(&m_manager, nullptr, m_map.get(), VisitorPlayer(1));
  CKelDropItemList items(&m_manager, nullptr, m_map.get(), VisitorPlayer(1));
  CDDCarryOverItem itemSlot(&m_manager, kCarryOverFirstSlot, m_map.get(), 1);
  CDDCarryOverLeader leaderSlot(&m_manager, kCarryOverSecondSlot, m_map.get(), 1, nullptr);

  leaders.Grab(0);
  m_manager.BeginDrag(&leaders, 1);
  DropOn(itemSlot);
  EXPECT_EQ(itemSlot.GetItem(), nullptr);
  EXPECT_EQ(leaders.GetLineCount(), 2);

  DragFromList(items);
  DropOn(leaderSlot);
  EXPECT_EQ(leaderSlot.GetUnitId(), nullptr);
  EXPECT_EQ(Count(items), 3);
  EXPECT_FALSE(leaders.CanDrop(&items, kCarryOverAnywhere));
}

// The question asked on confirming, by leader and number of distinct items.
TEST(CarryOverQuestion, NamesTheChoice)
{
  zvtest::IdTextTable texts({{"X005TA0295", ""},
                             {"X005TA0296", ""},
                             {"X005TA0297", "%NUMBER%"},
                             {"X005TA0298", "%NUMBER%"},
                             {"X005TA0299", ""}});
  ASSERT_TRUE(texts.IsLoaded()) << texts.Error();
  const struct
  {
    bool leader;
    int items;
    const char* text;
  } cases[] = {
      {true, 3, "X005TA0295"},   {true, 2, "X005TA0297 2"}, {true, 1, "X005TA0298 1"},
      {true, 0, "X005TA0298 0"}, {false, 3, "X005TA0296"},  {false, 2, "X005TA0299"},
      {false, 0, "X005TA0299"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CCarryOverInterf::ConfirmText(c.leader, c.items), c.text) << c.leader << " " << c.items;
}
}
