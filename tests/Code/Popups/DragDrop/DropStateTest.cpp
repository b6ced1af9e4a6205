/*
 * Checks how unit groups and equipment slots judge what is dragged over them, and the rules for
 * healing, training and offered spells. Each test gets a new rules scenario and builds its groups
 * or slots on a FakeDropManager, so mouse presses and drops are plain calls with points. A press
 * on a held unit or item makes the group or slot the manager's drag source; drop states are then
 * asked for at a point. Drops on a group show up as text recorded by TestGroup, whose hooks leave
 * the scenario as it was.
 */
#include "CheckFixture.h"
#include "FakeDropManager.h"
#include "RulesFixture.h"
#include "UnitFixtures.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Popups/DragDrop/Actions/ActionChecks.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Equipment/CDDEquip.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Inventories/CDDMageInventory.h"
#include "Popups/DragDrop/Units/CDDUnitGroup.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::FakeDropManager;
using zvtest::FakeSource;
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// Given to AddSoldier as the kind of unit to make; the id of the unit that results is kept in
// m_fighter.
const CKelmoraID kDropStateFighter("G000UU4011");
constexpr int kDropStateLeaderPosition = 2;

// A unit group that draws nothing of its own and records its hooks.
class TestGroup : public CDDUnitGroup
{
public:
  using CDDUnitGroup::CDDUnitGroup;
  // One entry per hook call, in call order, so a single comparison checks which hooks ran, how
  // often and for which place.
  std::string hooks;

protected:
  void DrawEmptyPosition(int, IDisplay*) override {}
  void OnEnrollUnit(int position) override { hooks += "enrol " + std::to_string(position) + ";"; }
  void OnDismissUnit(int position) override { hooks += "dismiss " + std::to_string(position) + ";"; }
  // The starting place is asked of the source at the moment of the drop, so the drag must still be
  // held then: a unit dragged from 4 to 5 gives "move 4>5;".
  void OnMoveUnit(IKelUnitExt* from, int position, IKelmoraObjectMap*) override
  {
    hooks += "move " + std::to_string(from->GetDragPosition()) + ">" + std::to_string(position) + ";";
  }
};

// An equipment slot without pictures.
class TestSlot : public CDDEquip
{
public:
  using CDDEquip::CDDEquip;
  // Hands the source straight back, so a drop on a test slot equips nothing.
  IKelDropSource* Drop(IKelDropSource* source, const POINT&) override { return source; }

protected:
  ITransImage* MakePicture(const CKelmoraID&) override { return nullptr; }
  void MakeAcceptCursor(const CKelmoraID&) override {}
  void MakeRefuseCursor(const CKelmoraID&) override {}
};

// An item dragged out of a list inventory.
class ListItem : public FakeSource<IKelItemExt>
{
public:
  ListItem(const CKelmoraID& item, const CKelmoraID& owner) : m_item(item), m_owner(owner) {}
  // An invalid id is reported as null. This makes a source that does offer the item extension yet
  // carries no item, which a slot answers differently from a source without the extension.
  const CKelmoraID* GetItem() override { return m_item.IsValid() ? &m_item : nullptr; }
  const CKelmoraID* GetOwnerId() override { return &m_owner; }

private:
  // Both ids are copies, so the pointers given out stay good as long as the ListItem lives,
  // whatever happens to the caller's ids.
  CKelmoraID m_item;
  CKelmoraID m_owner;
};

// Stack 1 of the rules scenario (player 1) with its leader at position 2 and
// one fighter at position 4; stack 2 (player 2) with its leader alone.
class DropStateTest : public ::testing::Test
{
protected:
  // Runs before each test and is also called by hand inside HealingNeedsTheHallThenGold. It
  // replaces the whole map, so pointers taken from the former one must not be used afterwards. The
  // two assertions pin the places 2 and 4 that the tests rely on.
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    m_fighter = zvtest::AddSoldier(*m_map, 1, 1, kDropStateFighter, 4);
    ASSERT_EQ(Group(1)->GetPosition(m_fighter), 4);
    ASSERT_EQ(Group(1)->GetPosition(*Stack(1)->GetLeaderId()), kDropStateLeaderPosition);
  }

  // Looks the stack up in the current map on each call, so the result stays right after SetUp has
  // replaced the map.
  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }
  // Uses the found stack without a null check, so the number must name a stack of the scenario, 1
  // or 2.
  CKelUnitGroup* Group(int number) const { return Stack(number)->GetGroup(); }
  // The centre of a position of the group.
  static POINT Centre(const CDDUnitGroup& group, int position)
  {
    // For kind 2 at origin (100, 50), position 4 spans 160..215 by 198..265, so its centre is
    // (187, 231) after integer division.
    const RECT rect = group.GetPositionRect(position);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  // Groups and slots are given its address. They are locals of the test bodies, so they are gone
  // before the fixture and its manager are destroyed.
  FakeDropManager m_manager;
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_fighter;
};

// Columns lie 60 apart, a width of 55 and a gap of 5, and rows 74 apart. The odd column stays at
// the origin; the even one stands right of it for kind 2 (100 + 60 = 160) and left of it for kinds
// 0 and 1 (100 - 60 = 40). Position 3, for example, starts at (100, 50 + 74 = 124).
TEST_F(DropStateTest, PositionsLayOutInTwoColumnsByKind)
{
  const RECT origin{100, 50, 0, 0};
  struct Case
  {
    int kind;
    int evenLeft;
  };
  for (const Case& entry : {Case{2, 160}, Case{0, 40}, Case{1, 40}})
  {
    SCOPED_TRACE(entry.kind);
    TestGroup group(VisitorStack(1), m_map.get(), &m_manager, origin, entry.kind);
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    {
      const RECT rect = group.GetPositionRect(position);
      EXPECT_EQ(rect.left, position % 2 == 0 ? entry.evenLeft : 100) << position;
      EXPECT_EQ(rect.top, 50 + (position / 2) * 74) << position;
      EXPECT_EQ(rect.right - rect.left, 55);
      EXPECT_EQ(rect.bottom - rect.top, 67);
      EXPECT_EQ(group.PositionAt(Centre(group, position)), position);
    }
    // The nearest numbers on either side of the valid range 0..5; both give an all-zero rectangle
    // instead of one worked out by the formula.
    for (int outside : {-1, 6})
    {
      const RECT rect = group.GetPositionRect(outside);
      EXPECT_TRUE(rect.left == 0 && rect.right == 0 && rect.top == 0 && rect.bottom == 0) << outside;
    }
    EXPECT_EQ(group.PositionAt(POINT{0, 0}), -1);
  }
}

TEST_F(DropStateTest, TheGapBetweenColumnsBelongsToTheNearerEmptyPlace)
{
  // Kind 0: odd column at 100..155, even column at 40..95; the gap is 95..100.
  TestGroup group(VisitorStack(1), m_map.get(), &m_manager, RECT{100, 50, 0, 0}, 0);
  // 154 falls within the second row, which spans 124..191; rowTwo is 228, within 198..265. With
  // the height settled, x alone decides between the two columns.
  const int rowOne = 50 + 74 + 30;  // row of positions 2 (leader) and 3 (empty)
  const int rowTwo = 50 + 148 + 30; // row of positions 4 (fighter) and 5 (empty)
  // 99 is one pixel short of the odd column and 4 past the even one, so it goes to the odd place.
  // At 96 the distances are reversed and the fighter's place wins.
  EXPECT_EQ(group.PositionAt(POINT{99, rowOne}), 3) << "near the empty place";
  EXPECT_EQ(group.PositionAt(POINT{99, rowTwo}), 5);
  EXPECT_EQ(group.PositionAt(POINT{96, rowTwo}), 4) << "inside the grown fighter's place";
}

TEST_F(DropStateTest, UnitGroupDropStates)
{
  TestGroup mine(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  TestGroup theirs(VisitorStack(2), m_map.get(), &m_manager, RECT{100, 50, 0, 0}, 0);
  CEnrollCheck probe;
  CDismissUnit dismiss(&m_manager, nullptr);
  // Has no extensions at all, so GetExtension answers null for each type the group may ask for.
  FakeSource<> nothing;

  struct Case
  {
    const char* name;
    IKelDropSource* source;
    int position;
    DropState expected;
  };
  const Case cases[] = {
      {"enrol on an empty place", &probe, 0, DropState::Taken},
      {"enrol on the leader", &probe, kDropStateLeaderPosition, DropState::Refused},
      {"enrol on the fighter", &probe, 4, DropState::Refused},
      {"dismiss the fighter", &dismiss, 4, DropState::Taken},
      {"dismiss an empty place", &dismiss, 0, DropState::Refused},
      {"a source carrying nothing", &nothing, 4, DropState::Refused},
      {"a null source", nullptr, 4, DropState::Refused},
  };
  for (const Case& entry : cases)
  {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(mine.CanDropUnit(entry.source, Centre(mine, entry.position)), entry.expected);
    // CanDrop is the yes-or-no form of the same answer: Marked would count as yes too, though none
    // of these cases expects it.
    EXPECT_EQ(mine.CanDrop(entry.source, Centre(mine, entry.position)), entry.expected != DropState::Refused);
  }
}

TEST_F(DropStateTest, DraggedUnitsMayMoveWithinTheGroupButNotOntoAnotherLeader)
{
  TestGroup mine(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  TestGroup theirs(VisitorStack(2), m_map.get(), &m_manager, RECT{100, 50, 0, 0}, 0);
  // A press on a place that holds a unit starts the drag, and the group itself becomes the
  // manager's source. The moves below therefore pass &mine as the source.
  mine.OnMouseButton(WM_LBUTTONDOWN, Centre(mine, 4));
  ASSERT_EQ(m_manager.GetDragSource(), &mine);
  EXPECT_EQ(mine.GetDragPosition(), 4);
  EXPECT_EQ(*mine.GetDragUnitId(), m_fighter);

  EXPECT_EQ(mine.CanDropUnit(&mine, Centre(mine, 5)), DropState::Taken) << "to an empty place";
  EXPECT_EQ(theirs.CanDropUnit(&mine, Centre(theirs, kDropStateLeaderPosition)), DropState::Refused)
      << "onto the other stack's leader";

  // The source comes back from the drop, and the hook has only written its text: the fighter still
  // stands at 4 in the scenario.
  EXPECT_EQ(mine.Drop(&mine, Centre(mine, 5)), &mine);
  EXPECT_EQ(mine.hooks, "move 4>5;");
  // Ending the drag leads to the manager's CancelDrag, which clears the source, and the group
  // shows its units anew. As nothing was really moved, place 4 is filled again.
  mine.EndDrag(0);
  EXPECT_EQ(m_manager.GetDragSource(), nullptr) << "the group ends its drag through a cancel";
  EXPECT_NE(mine.GetShownUnit(4), nullptr) << "rebuilt from the unchanged scenario";
}

// A group whose leader leads no more units refuses an enrolment on its
// empty places.
TEST_F(DropStateTest, EnrolmentStopsAtTheLeadershipLimit)
{
  TestGroup mine(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  CEnrollCheck probe;
  CKelUnitGroup* group = Group(1);
  // Starts above the 1 that SetUp gave the fighter, so the added soldiers don't share its number.
  int number = 10;
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    // The free capacity is read again for each place because each soldier added uses some of it
    // up; filling stops when it reaches zero, even with places left over.
    if (group->GetFreeCapacity(m_map.get()) > 0 && group->GetUnitIdAt(position) == nullptr)
      zvtest::AddSoldier(*m_map, 1, number++, zvtest::SmallSoldier(), position);
  }
  // The group was built before these soldiers joined, so it has to read the scenario again.
  mine.Rebuild();
  ASSERT_EQ(group->GetFreeCapacity(m_map.get()), 0);
  // Finds the first place still empty; the loop ends as soon as the value is no longer -1.
  int empty = -1;
  for (int position = 0; position < CDDUnitGroup::kPositionCount && empty < 0; ++position)
    if (group->GetUnitIdAt(position) == nullptr)
      empty = position;
  // Without an empty place the refusal below could come from the place being occupied and would
  // say nothing about leadership.
  ASSERT_GE(empty, 0) << "the leader leads every place";
  EXPECT_EQ(mine.CanDropUnit(&probe, Centre(mine, empty)), DropState::Refused);
}

// A group shown anew while its unit is dragged (a refresh of the stack)
// takes the drag over: the same unit from its place, and the drop still
// lands; a group that does not hold the unit takes nothing.
TEST_F(DropStateTest, ARebuiltGroupTakesTheDragOver)
{
  TestGroup mine(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  mine.OnMouseButton(WM_LBUTTONDOWN, Centre(mine, 4));
  ASSERT_EQ(m_manager.GetDragSource(), &mine);
  TestGroup rebuilt(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  TestGroup theirs(VisitorStack(2), m_map.get(), &m_manager, RECT{100, 50, 0, 0}, 0);
  // The refused take-over comes first on purpose: it must leave the drag with `mine`, or the
  // take-over by `rebuilt` would have nothing to carry.
  EXPECT_FALSE(theirs.CarryDragFrom(mine));
  EXPECT_EQ(theirs.GetDragUnitId(), nullptr);
  ASSERT_TRUE(rebuilt.CarryDragFrom(mine));
  // The test names the new source to the manager itself, once the take-over has succeeded.
  m_manager.BeginDrag(&rebuilt, 1);
  ASSERT_NE(rebuilt.GetDragUnitId(), nullptr);
  EXPECT_EQ(*rebuilt.GetDragUnitId(), m_fighter);
  EXPECT_EQ(rebuilt.GetDragPosition(), 4);
  // The old group has given its unit up, so the drag isn't held by two groups at once.
  EXPECT_EQ(mine.GetDragUnitId(), nullptr);
  EXPECT_EQ(rebuilt.CanDropUnit(&rebuilt, Centre(rebuilt, 5)), DropState::Taken);
  EXPECT_EQ(rebuilt.Drop(&rebuilt, Centre(rebuilt, 5)), &rebuilt);
  EXPECT_EQ(rebuilt.hooks, "move 4>5;");
  rebuilt.EndDrag(0);
  EXPECT_EQ(m_manager.GetDragSource(), nullptr);
}

TEST_F(DropStateTest, PressingAnEmptyPlaceStartsNoDrag)
{
  TestGroup mine(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  // Only places 2 and 4 of this stack are filled, so place 0 has no unit to drag.
  mine.OnMouseButton(WM_LBUTTONDOWN, Centre(mine, 0));
  EXPECT_EQ(m_manager.GetDragSource(), nullptr);
}

// Four drops but two hooks: enrolling on the fighter's place 4 and dismissing from the empty place
// 1 are refused, and a refused drop calls no hook.
TEST_F(DropStateTest, DropsReachTheHookOfTheirKind)
{
  TestGroup mine(VisitorStack(1), m_map.get(), &m_manager, RECT{300, 50, 0, 0}, 2);
  CEnrollCheck probe;
  CDismissUnit dismiss(&m_manager, nullptr);
  mine.Drop(&probe, Centre(mine, 0));
  mine.Drop(&probe, Centre(mine, 4));
  mine.Drop(&dismiss, Centre(mine, 4));
  mine.Drop(&dismiss, Centre(mine, 1));
  EXPECT_EQ(mine.hooks, "enrol 0;dismiss 4;");
}

// A slot shown anew while its item is dragged takes the drag over when it
// still holds the item; an empty slot or one of another item does not.
TEST_F(DropStateTest, ARebuiltSlotTakesTheDragOver)
{
  const CKelmoraID stackId = VisitorStack(1);
  // Two separate items, so that a slot of the same stack and place can hold the wrong one.
  const CKelmoraID worn = zvtest::GiveWearableItem(*m_map, stackId);
  const CKelmoraID other = zvtest::GiveWearableItem(*m_map, stackId);
  TestSlot mine(&m_manager, &stackId, RECT{10, 10, 50, 50}, m_map.get(), 0);
  mine.SetItem(&worn);
  mine.OnMouseButton(WM_LBUTTONDOWN, POINT{11, 11});
  ASSERT_EQ(m_manager.GetDragSource(), &mine);

  TestSlot empty(&m_manager, &stackId, RECT{10, 10, 50, 50}, m_map.get(), 0);
  TestSlot another(&m_manager, &stackId, RECT{10, 10, 50, 50}, m_map.get(), 0);
  another.SetItem(&other);
  // Both refusals must leave the drag with `mine`, since `rebuilt` takes it over afterwards.
  EXPECT_FALSE(empty.CarryDragFrom(mine));
  EXPECT_FALSE(another.CarryDragFrom(mine));

  TestSlot rebuilt(&m_manager, &stackId, RECT{10, 10, 50, 50}, m_map.get(), 0);
  rebuilt.SetItem(&worn);
  ASSERT_TRUE(rebuilt.CarryDragFrom(mine));
  // Starts as null, so a value found afterwards was set by the GetDragCursor call of the rebuilt
  // slot.
  CInterfCursor* cursor = nullptr;
  rebuilt.GetDragCursor(true, &cursor);
  EXPECT_NE(cursor, nullptr);
  ASSERT_NE(rebuilt.GetItem(), nullptr);
  EXPECT_EQ(*rebuilt.GetItem(), worn);
}

// Separates Refused from Marked. A source without the item extension is refused, while one that
// has it but holds no item is marked; a potion is refused, and so is any item on a slot without a
// stack.
TEST_F(DropStateTest, EquipmentSlotStates)
{
  CKelStack* stack = Stack(1);
  const CKelmoraID wearable = zvtest::GiveWearableItem(*m_map, VisitorStack(1));
  const CKelmoraID potion =
      zvtest::AddCarriedItem(*m_map, *stack, zvtest::VisitorItemOf(LItemCategory::L_POTION_HEAL));
  const CKelmoraID stackId = VisitorStack(1);
  TestSlot slot(&m_manager, &stackId, RECT{10, 10, 50, 50}, m_map.get(), 0);
  TestSlot ownerless(&m_manager, nullptr, RECT{10, 10, 50, 50}, m_map.get(), 0);
  ListItem wear(wearable, stackId);
  ListItem drink(potion, stackId);
  ListItem none(CKelmoraID(), stackId);
  FakeSource<> nothing;

  struct Case
  {
    const char* name;
    CDDEquip* target;
    IKelDropSource* source;
    DropState expected;
  };
  const Case cases[] = {
      {"a wearable item", &slot, &wear, DropState::Taken},
      {"a potion", &slot, &drink, DropState::Refused},
      {"a list without an item", &slot, &none, DropState::Marked},
      {"no item at all", &slot, &nothing, DropState::Refused},
      {"a slot of no stack", &ownerless, &wear, DropState::Refused},
  };
  for (const Case& entry : cases)
  {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.target->GetDropState(entry.source, POINT{11, 11}), entry.expected);
  }

  CKelUnit* leader = stack->FindLeader(m_map.get());
  // Takes exactly the leader's current hit points, leaving none. It comes last because the leader
  // stays dead for the rest of the test; the item that was Taken above is now only Marked.
  ASSERT_TRUE(ApplyChangeUnitHP(*stack->GetLeaderId(), -leader->GetHp(), m_map.get(), 1));
  EXPECT_EQ(slot.GetDropState(&wear, POINT{11, 11}), DropState::Marked) << "a dead leader marks the slot";
}

TEST_F(DropStateTest, SlotsSwapOnlyWhenBothLeadersTakeTheOthersItem)
{
  const CKelmoraID first = VisitorStack(1);
  const CKelmoraID second = VisitorStack(2);
  TestSlot mine(&m_manager, &first, RECT{10, 10, 50, 50}, m_map.get(), 0);
  TestSlot theirs(&m_manager, &second, RECT{60, 10, 100, 50}, m_map.get(), 0);
  const CKelmoraID item = zvtest::GiveWearableItem(*m_map, second);
  theirs.SetItem(&item);
  const DropState state = mine.GetDropState(&theirs, POINT{11, 11});
  // The slot of the first stack is empty, so nothing goes back in exchange and its leader's
  // ability to wear the item decides alone. The expected state is worked out from the scenario,
  // which keeps the test right for whichever item the helper gives.
  EXPECT_EQ(state, Stack(1)->CanEquipItem(&item, m_map.get()) ? DropState::Taken : DropState::Marked);

  theirs.OnMouseButton(WM_LBUTTONDOWN, POINT{61, 11});
  EXPECT_EQ(m_manager.GetDragSource(), &theirs);
  // Calls the slot's hook directly instead of going through the manager's CancelDrag.
  theirs.OnDragCancelled();
  EXPECT_EQ(*theirs.GetItem(), item) << "a cancelled drag keeps the item";

  TestSlot empty(&m_manager, &first, RECT{10, 60, 50, 100}, m_map.get(), 1);
  // Makes sure the manager holds no source, so the null below speaks for the empty slot and not
  // for an earlier drag.
  m_manager.CancelDrag();
  empty.OnMouseButton(WM_LBUTTONDOWN, POINT{11, 61});
  EXPECT_EQ(m_manager.GetDragSource(), nullptr) << "an empty slot starts no drag";
}

TEST_F(DropStateTest, HealingNeedsTheHallThenGold)
{
  const CKelmoraID player = VisitorPlayer(1);
  const char* const kUndeadHealHall = "G000BB0067";
  struct Case
  {
    const char* name;
    bool hall;
    const char* bank;
    const char* refusal;
  };
  const Case cases[] = {
      {"no hall", false, "G0100", "X005TA0229"},
      {"hall, no gold", true, "E0100", "X005TA0510"},
      {"hall and gold", true, "G0001", nullptr},
  };
  for (const Case& entry : cases)
  {
    SCOPED_TRACE(entry.name);
    // Gives each case a new scenario, so a hall or bank of one case can't reach the next. A failed
    // assertion inside SetUp leaves only SetUp, not this loop.
    SetUp();
    zvtest::SetBank(*m_map, 1, entry.bank);
    if (entry.hall)
      zvtest::AddBuilding(*m_map, 1, kUndeadHealHall);
    // The hall is checked before the gold: the first case has gold and still gets the text handed
    // in here, while a missing sum gives a text of the function's own.
    const char* refusal = HealingRefusal(m_map.get(), &player, "X005TA0229");
    // Null means healing is allowed. It is turned into "none" because a std::string must not be
    // built from a null pointer.
    EXPECT_EQ(std::string(refusal ? refusal : "none"), std::string(entry.refusal ? entry.refusal : "none"));
  }
  // Without a player the caller's text comes back; a different text from the one above shows that
  // it is passed through.
  EXPECT_STREQ(HealingRefusal(m_map.get(), nullptr, "X005TA0231"), "X005TA0231");
}

TEST_F(DropStateTest, TrainingNeedsABankThatPaysSomeUnit)
{
  const CKelmoraID player = VisitorPlayer(1);
  struct Case
  {
    const char* bank;
    bool trains;
  };
  // The third bank is the second without its G part: plenty of everything else trains nobody.
  for (const Case& entry : {Case{"G0000", false}, Case{"G9999:R9999:Y9999:E9999:W9999", true},
                            Case{"R9999:Y9999:E9999:W9999", false}})
  {
    SCOPED_TRACE(entry.bank);
    zvtest::SetBank(*m_map, 1, entry.bank);
    EXPECT_EQ(CanTrainAnyUnit(m_map.get(), &player, VisitorStack(1)), entry.trains);
  }
  // Names neither of the scenario's two stacks, so there is no unit to train and the answer is
  // false.
  EXPECT_FALSE(CanTrainAnyUnit(m_map.get(), &player, VisitorStack(99)));
}

// A mage tower offers the spells the player does not know, and only those.
TEST_F(DropStateTest, AMageOffersOnlyTheSpellsThePlayerDoesNotKnow)
{
  const CKelmoraID known("G000SS0001");
  const CKelmoraID unknown("G000SS0002");
  const CKelmoraID player = VisitorPlayer(1);
  ASSERT_TRUE(ApplyPlayerAddKnownSpell(player, known, CTurnNumber(0), m_map.get(), 1));
  EXPECT_FALSE(CDDMageInventory::OffersTo(m_map.get(), &player, known));
  EXPECT_TRUE(CDDMageInventory::OffersTo(m_map.get(), &player, unknown));
  // Uses the spell just refused to the player, so the answer can only differ because no player is
  // given.
  EXPECT_TRUE(CDDMageInventory::OffersTo(m_map.get(), nullptr, known)) << "no player";
}
}
