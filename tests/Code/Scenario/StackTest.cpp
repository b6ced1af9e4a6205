/*
 * Checks how a stack behaves on a scenario map: its leader, movement, counters, equipment,
 * streamed fields, its list and its stay in a city. The fixture builds a new map for each test,
 * and the test bodies fill it through small helpers that register a unit or item on the map first
 * and then hand its id to the stack's group or inventory. Results are read back by looking the
 * same ids up on the map, so effects on units, items and the city show next to the stack's own
 * answers. Unit and equipment types are mostly picked from the loaded global data by their
 * properties, so that data has to be loaded first.
 */
#include "CityFixtures.h"
#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "UnitFixtures.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Items/IItem.h"
#include "Data/Items/IItemExEquipment.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/OwnModifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::Fields;
using zvtest::IdText;

// Goes into the player, stack and city ids that the tests build, so it has to be the index the map
// was made with.
constexpr int kStackScenario = 9;
// A healing potion of the sample data: no equipment.
constexpr const char* kPotion = "G000IG0006";

// Searches the whole modifier list of the unit, both its own modifiers and those its stack laid on
// it. It tells presence only: a modifier held twice also answers true, so the copy test below
// counts instead.
bool HasModifier(const CKelUnit* unit, const CKelmoraID& modifier)
{
  CKelUnit::ModifierIds ids;
  unit->GetModifierIds(&ids);
  return std::count(ids.begin(), ids.end(), modifier) > 0;
}

// An id without a modifier record answers false, so an item type with such a modifier is passed
// over in the search below.
bool Applies(const CKelmoraID& modifierId, const CKelmoraID& unitType)
{
  const auto* modifier = FindRecord<TUnitModifier>(CGlobalData::Get()->GetModifiers(), modifierId);
  return modifier != nullptr && modifier->CanApplyToUnit(zvtest::UnitType(unitType));
}

// The first item type of the category whose equipment modifier applies to
// all the unit types.
CKelmoraID EquipmentType(const LItemCategory& category, const std::vector<CKelmoraID>& unitTypes)
{
  const TItemTypeList& items = *CGlobalData::Get()->GetItemTypes();
  for (auto it = items.Begin(); it != items.End(); ++it)
  {
    IItem* item = items.Find(it->first);
    const IItemExEquipment* equipment = CastToEquipmentItem(item);
    if (equipment == nullptr || !(*item->GetCategory() == category))
    {
      continue;
    }
    // An empty unitTypes makes all_of true at once: the first equipment of the category is then
    // taken whatever its modifier fits. The ability test relies on this.
    if (std::all_of(unitTypes.begin(), unitTypes.end(),
                    [&](const CKelmoraID& type) { return Applies(*equipment->GetModifierId(), type); }))
    {
      return it->first;
    }
  }
  // Marks the test as failed but does not stop it; the caller goes on with a default id.
  ADD_FAILURE() << "no such sample item";
  return CKelmoraID();
}

// Only for equipment types, such as EquipmentType finds: the result of the cast is dereferenced
// directly.
CKelmoraID ModifierOf(const CKelmoraID& itemType)
{
  return *CastToEquipmentItem(CGlobalData::Get()->GetItemTypes()->Find(itemType))->GetModifierId();
}

// A soldier type without an attack counts as not melee. The type itself must cast to a soldier.
bool IsMelee(IUsUnit* type)
{
  const IAttack* attack = CastToSoldier(type)->GetAttack();
  return attack != nullptr && *attack->GetAttackReach() == LAttackReach::L_ADJACENT;
}

// The test framework builds a new fixture object per test, so stack and unit numbers can start
// over in each one without clashing.
class Stacks : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure here ends SetUp and skips the test body, which could not find any type
    // without the data.
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeStackScenario(kStackScenario, 96);
    // Chosen by leadership, not by id. The tests put up to two soldiers beside this leader.
    m_leaderType =
        zvtest::FindLeaderType([](IUsUnit*, IUsStackLeader* leader) { return leader->GetLeadership() >= 3; });
  }

  // A null owner makes a stack that belongs to no player. The default cell serves one stack per
  // test; further ones are given a cell of their own, such as {11, 10}.
  CKelStack* AddStack(int number, MapPosition cell = {10, 10}, const CKelmoraID* owner = nullptr)
  {
    return zvtest::AddStack(*m_map, number, m_leaderType, owner, cell);
  }
  CKelUnit* Unit(const CKelmoraID& id) const { return FindObjectAs<CKelUnit>(m_map.get(), &id); }
  CKelmoraID Player(int number) const { return zvtest::PlayerId(kStackScenario, number); }
  // A new soldier put into the stack's group at the position.
  CKelmoraID Join(CKelStack* stack, int number, const CKelmoraID& type, int position)
  {
    // The group is handed only an id and the map, so the unit has to be on the map before it
    // joins.
    const CKelmoraID id = zvtest::AddListedUnit(*m_map, number, type);
    // An ASSERT cannot be used in a function that returns a value; a refused join is reported here
    // and the id is returned all the same.
    EXPECT_TRUE(stack->GetGroup()->AddUnit(nullptr, id, position, m_map.get()));
    return id;
  }
  // Carrying is not wearing: the item only lies in the inventory afterwards, which EquipItem
  // requires before it puts the item into a slot.
  CKelmoraID Carry(CKelStack* stack, const CKelmoraID& itemType)
  {
    const CKelmoraID item = zvtest::AddItem(*m_map, itemType);
    EXPECT_TRUE(stack->GetInventory()->AddItem(nullptr, item, m_map.get()));
    return item;
  }

  // Owns the scenario's objects; the raw pointers returned by the helpers must not outlive it.
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_leaderType;
};

// A small leader stands at position 3 when it attacks from afar and at 2 when its attack is
// adjacent. The third case asks for size alone, so a big leader is expected at 2 whatever its
// reach.
TEST_F(Stacks, ALeaderStandsInFrontWhenItFightsInMeleeOrIsBig)
{
  struct Case
  {
    const char* what;
    std::function<bool(IUsUnit*, IUsStackLeader*)> test;
    int position;
  };
  const Case cases[] = {
      {"ranged small",
       [](IUsUnit* t, IUsStackLeader*) { return CastToSoldier(t)->IsSizeSmall() && !IsMelee(t); }, 3},
      {"melee small",
       [](IUsUnit* t, IUsStackLeader*) { return CastToSoldier(t)->IsSizeSmall() && IsMelee(t); }, 2},
      {"big", [](IUsUnit* t, IUsStackLeader*) { return !CastToSoldier(t)->IsSizeSmall(); }, 2},
  };
  int number = 1;
  for (const Case& c : cases)
  {
    const CKelmoraID type = zvtest::FindLeaderType(c.test);
    const CKelmoraID owner = Player(1);
    // The number is both stack number and column, which puts the three stacks on {1, 4}, {2, 4}
    // and {3, 4}.
    CKelStack* stack = zvtest::AddStack(*m_map, number, type, &owner, {number, 4});
    ASSERT_TRUE(stack->IsCreated()) << c.what;
    EXPECT_EQ(stack->GetGroup()->GetPosition(*stack->GetLeaderId()), c.position) << c.what;
    // A new stack starts with the full movement of its leader's type.
    EXPECT_EQ(stack->GetMovement(), CastToStackLeader(zvtest::UnitType(type))->GetMovement()) << c.what;
    EXPECT_EQ(*stack->GetOwnerId(), owner);
    EXPECT_EQ(*stack->GetPosition(), (MapPosition{number, 4}));
    ++number;
  }
}

// Create judges the leader before it makes the group, and the cell and owner count after that,
// which is why answer and created differ in some cases. The map is 96 cells wide: 95 is the last
// coordinate taken, while 96 and -1 are refused.
TEST_F(Stacks, CreateRefusesWhatCannotLeadAndCellsOffTheMap)
{
  const CKelmoraID soldier = zvtest::AddListedUnit(*m_map, 21, zvtest::SmallSoldier());
  const CKelmoraID leader = zvtest::AddListedUnit(*m_map, 22, m_leaderType);
  // Used in two roles: as a leader it names no unit, and as an owner it is a player that Create
  // refuses.
  const CKelmoraID stranger = zvtest::PlayerId(kStackScenario, 7);
  const CKelmoraID id = zvtest::StackId(kStackScenario, 1);
  struct Case
  {
    const CKelmoraID* leader;
    const CKelmoraID* owner;
    MapPosition cell;
    bool answer;
    bool created;
  };
  // A refusal after the group was made keeps it: the stack is created.
  for (const Case& c :
       {Case{&soldier, nullptr, {1, 1}, false, false}, Case{&stranger, nullptr, {1, 1}, false, false},
        Case{&leader, nullptr, {96, 0}, false, true}, Case{&leader, nullptr, {0, -1}, false, true},
        Case{&leader, &stranger, {1, 1}, false, true}, Case{&leader, nullptr, {95, 95}, true, true}})
  {
    // A new object per case, never inserted into the map, so that one case leaves nothing behind
    // for the next.
    CKelStack stack(&id);
    EXPECT_EQ(stack.Create(m_map.get(), *c.leader, c.owner, c.cell), c.answer);
    EXPECT_EQ(stack.IsCreated(), c.created);
    // Create always runs here, but its answer counts only when the stack was already created. For
    // the cell {96, 0} the first call answered false and still created the stack, so this second
    // call, with good arguments, must be refused.
    EXPECT_FALSE(stack.Create(m_map.get(), leader, nullptr, {1, 1}) && c.created);
  }
}

// Covers two ways of having no leader: a stack that was never created, and one whose leader id was
// set to null afterwards. They differ only in the group, which is empty in the first and still
// holds the former leader in the second.
TEST_F(Stacks, WithoutALeaderTheLeaderQuestionsRefuseOrAnswerZero)
{
  const CKelmoraID id = zvtest::StackId(kStackScenario, 5);
  CKelStack empty(&id);
  CKelStack* led = AddStack(1);
  ASSERT_TRUE(led->SetLeaderId(m_map.get(), nullptr));
  // The jewel suits the leader type, and the same choice is worn without trouble in a later test,
  // so the refusal below comes from the missing leader and not from the item.
  const CKelmoraID item = zvtest::AddItem(*m_map, EquipmentType(LItemCategory::L_JEWEL, {m_leaderType}));
  for (CKelStack* stack : {&empty, led})
  {
    EXPECT_FALSE(stack->CanEquipItem(&item, m_map.get()));
    EXPECT_FALSE(stack->IsLeaderAlive(m_map.get()));
    EXPECT_FALSE(stack->IsLeaderIllusion(m_map.get()));
    EXPECT_EQ(stack->GetLeaderMoveAllowance(m_map.get()), 0);
    // Even a decrease is refused, as without a leader there is no allowance to keep the movement
    // within.
    EXPECT_FALSE(stack->ChangeMovement(m_map.get(), -1));
  }
  EXPECT_FALSE(empty.HasLiveUnit(m_map.get()));
  // Clearing the leader id does not take the unit out of the group, so a live unit remains.
  EXPECT_TRUE(led->HasLiveUnit(m_map.get()));
  // The group counts six places without a leader.
  EXPECT_EQ(led->GetGroup()->GetCapacity(m_map.get()), 6);
}

TEST_F(Stacks, MovementStaysWithinZeroAndTheLeadersAllowance)
{
  CKelStack* stack = AddStack(1);
  const int allowance = stack->GetLeaderMoveAllowance(m_map.get());
  // Above 4, the first step of -3 ends well over zero and is not cut off.
  ASSERT_GT(allowance, 4);
  struct Case
  {
    int delta;
    int movement;
  };
  // The steps build on each other, so their order matters. With an allowance of 20 the movement
  // goes 17, 18, 20 (28 cut off), 0 (-5 cut off), 0 and 20. A change that is cut off still answers
  // true. The huge last step starts from 0, so the sum fits in an int.
  for (const Case& c : {Case{-3, allowance - 3}, Case{1, allowance - 2}, Case{10, allowance},
                        Case{-allowance - 5, 0}, Case{-1, 0}, Case{1 << 30, allowance}})
  {
    EXPECT_TRUE(stack->ChangeMovement(m_map.get(), c.delta));
    EXPECT_EQ(stack->GetMovement(), c.movement) << c.delta;
  }
}

TEST_F(Stacks, BattleAndUpgradeCountersStayAt255)
{
  CKelStack* stack = AddStack(1);
  // One round more than the limit: the last one finds both counters at 255 and leaves them there,
  // where an 8-bit value would wrap to 0. The upgrade change still answers true in that round.
  for (int i = 0; i < 256; ++i)
  {
    stack->AddBattleResult(nullptr, true);
    EXPECT_TRUE(stack->ChangeUpgradeCount(m_map.get(), nullptr, true));
  }
  stack->AddBattleResult(nullptr, false);
  EXPECT_EQ(stack->GetWins(), 255);
  EXPECT_EQ(stack->GetDefeats(), 1);
  EXPECT_EQ(stack->GetUpgradeCount(), 255);
  EXPECT_TRUE(stack->ChangeUpgradeCount(m_map.get(), nullptr, false));
  EXPECT_EQ(stack->GetUpgradeCount(), 254);

  // The lower end behaves differently from the upper one: taking an upgrade away at 0 is refused,
  // while adding one at 255 is accepted without effect.
  CKelStack* fresh = AddStack(2, {11, 10});
  EXPECT_FALSE(fresh->ChangeUpgradeCount(m_map.get(), nullptr, false));
  EXPECT_EQ(fresh->GetUpgradeCount(), 0);
}

// The effect of a banner follows membership of the group. Equipping lays the modifier on the units
// present, AddUnit lays it on a joiner, and RemoveUnit and unequipping take it off again.
TEST_F(Stacks, EquippingABannerModifiesEveryUnitAndLaterJoiners)
{
  const CKelmoraID soldierType = zvtest::SmallSoldier();
  CKelStack* stack = AddStack(1);
  const CKelmoraID first = Join(stack, 21, soldierType, 0);
  // The modifier has to fit both types, otherwise its absence on a unit could come from the type
  // and not from the stack.
  const CKelmoraID banner = Carry(stack, EquipmentType(LItemCategory::L_BANNER, {m_leaderType, soldierType}));
  const CKelmoraID modifier = ModifierOf(*FindObjectAs<CKelItem>(m_map.get(), &banner)->GetItemType());

  ASSERT_TRUE(stack->EquipItem(m_map.get(), nullptr, banner, 1));
  EXPECT_EQ(*stack->GetEquippedItem(1), banner);
  // Null does not mark an index that is too high: 5 answers the same banner as 1, while the empty
  // slot 0 and -1 both answer null.
  EXPECT_EQ(*stack->GetEquippedItem(5), banner);
  EXPECT_EQ(stack->GetEquippedItem(0), nullptr);
  EXPECT_EQ(stack->GetEquippedItem(-1), nullptr);
  EXPECT_TRUE(HasModifier(Unit(*stack->GetLeaderId()), modifier));
  EXPECT_TRUE(HasModifier(Unit(first), modifier));

  const CKelmoraID second = Join(stack, 22, soldierType, 1);
  EXPECT_TRUE(HasModifier(Unit(second), modifier));
  // The unit leaves the group but stays on the map, so it can still be looked up to see that the
  // modifier is gone.
  ASSERT_TRUE(stack->GetGroup()->RemoveUnit(nullptr, first, m_map.get()));
  EXPECT_FALSE(HasModifier(Unit(first), modifier));

  // The equipped banner stays in the inventory until it is taken off.
  EXPECT_FALSE(stack->GetInventory()->RemoveItem(nullptr, banner, m_map.get()));
  ASSERT_TRUE(stack->UnEquipItem(m_map.get(), nullptr, 1));
  EXPECT_FALSE(HasModifier(Unit(second), modifier));
  EXPECT_FALSE(HasModifier(Unit(*stack->GetLeaderId()), modifier));
  // The slot is already empty, so there is nothing left to take off.
  EXPECT_FALSE(stack->UnEquipItem(m_map.get(), nullptr, 1));
  EXPECT_TRUE(stack->GetInventory()->RemoveItem(nullptr, banner, m_map.get()));
}

// Unlike a banner, a jewel in slot 0 changes the leader alone. The slot, not the leader unit,
// keeps the jewel, so its effect passes to whoever leads next.
TEST_F(Stacks, OtherEquipmentActsOnTheLeaderOnlyAndSlotsTakeOneItem)
{
  const CKelmoraID soldierType = zvtest::SmallSoldier();
  CKelStack* stack = AddStack(1);
  const CKelmoraID soldier = Join(stack, 21, soldierType, 0);
  const CKelmoraID jewelType = EquipmentType(LItemCategory::L_JEWEL, {m_leaderType});
  const CKelmoraID jewel = Carry(stack, jewelType);
  const CKelmoraID other = Carry(stack, jewelType);
  // On the map but in no inventory, which is why the stack may not put it on below.
  const CKelmoraID loose = zvtest::AddItem(*m_map, jewelType);

  EXPECT_FALSE(stack->EquipItem(m_map.get(), nullptr, loose, 0));
  // Slot 2 does not take a jewel, though the same jewel goes into slot 0 on the next line.
  EXPECT_FALSE(stack->EquipItem(m_map.get(), nullptr, jewel, 2));
  ASSERT_TRUE(stack->EquipItem(m_map.get(), nullptr, jewel, 0));
  // Of the same type as the jewel already worn, so only the occupied slot can refuse it; at the
  // end of the test it goes into that very slot.
  EXPECT_FALSE(stack->EquipItem(m_map.get(), nullptr, other, 0));
  EXPECT_FALSE(stack->EquipItem(m_map.get(), nullptr, jewel, 1));
  EXPECT_TRUE(HasModifier(Unit(*stack->GetLeaderId()), ModifierOf(jewelType)));
  EXPECT_FALSE(HasModifier(Unit(soldier), ModifierOf(jewelType)));

  // A new leader that joins gets the leader's equipment.
  const CKelmoraID oldLeader = *stack->GetLeaderId();
  ASSERT_TRUE(stack->GetGroup()->RemoveUnit(nullptr, soldier, m_map.get()));
  // Removing the leader clears the leader id and strips the jewel's modifier from the unit, while
  // the jewel stays in its slot.
  ASSERT_TRUE(stack->GetGroup()->RemoveUnit(nullptr, oldLeader, m_map.get()));
  EXPECT_EQ(stack->GetLeaderId(), nullptr);
  EXPECT_FALSE(HasModifier(Unit(oldLeader), ModifierOf(jewelType)));
  // A leader type joining a stack without a leader becomes its leader, and AddUnit lays the worn
  // jewel on it with no further call to EquipItem.
  const CKelmoraID newLeader = Join(stack, 23, m_leaderType, 2);
  EXPECT_EQ(*stack->GetLeaderId(), newLeader);
  EXPECT_TRUE(HasModifier(Unit(newLeader), ModifierOf(jewelType)));

  // An equipped item gone from the inventory no longer fills its slot.
  CKelInventory* inventory = stack->GetInventory();
  // The qualified name calls the base class version and so bypasses the stack inventory's own
  // RemoveItem, which refuses to give up an item that is worn.
  inventory->CKelInventory::RemoveItem(nullptr, jewel, m_map.get());
  EXPECT_EQ(stack->GetEquippedItem(0), nullptr);
  EXPECT_TRUE(stack->EquipItem(m_map.get(), nullptr, other, 0));
}

TEST_F(Stacks, TheLeadersAbilitiesDecideWhatItMayWear)
{
  // The two arrays run in parallel: the ability at an index is the one needed for the category at
  // that index. Armor and weapons share one ability.
  const LItemCategory categories[] = {LItemCategory::L_ARMOR, LItemCategory::L_WEAPON, LItemCategory::L_JEWEL,
                                      LItemCategory::L_BANNER};
  const LLeaderAbility* abilities[] = {&LLeaderAbility::L_WEAPON_ARMOR_USE,
                                       &LLeaderAbility::L_WEAPON_ARMOR_USE, &LLeaderAbility::L_JEWELRY_USE,
                                       &LLeaderAbility::L_BANNER_USE};
  int number = 1;
  for (std::size_t i = 0; i < std::size(categories); ++i)
  {
    const CKelmoraID able = zvtest::FindLeaderType([&](IUsUnit*, IUsStackLeader* leader)
                                                   { return leader->HasLeaderAbility(abilities[i]); });
    const CKelmoraID unable = zvtest::FindLeaderType([&](IUsUnit*, IUsStackLeader* leader)
                                                     { return !leader->HasLeaderAbility(abilities[i]); });
    // Each round uses two numbers, which are also the columns: 1 and 2 in the first, 7 and 8 in
    // the last, leaving 9 for the stack after the loop.
    CKelStack* withAbility = zvtest::AddStack(*m_map, number, able, nullptr, {number, 1});
    CKelStack* without = zvtest::AddStack(*m_map, number + 1, unable, nullptr, {number + 1, 1});
    // No unit types are asked for, so the modifier need not fit either leader and the ability
    // alone decides. Neither stack carries the item: CanEquipItem, unlike EquipItem, does not
    // require that.
    const CKelmoraID item = zvtest::AddItem(*m_map, EquipmentType(categories[i], {}));
    EXPECT_TRUE(withAbility->CanEquipItem(&item, m_map.get())) << i;
    EXPECT_FALSE(without->CanEquipItem(&item, m_map.get())) << i;
    number += 2;
  }
  // Things that are no equipment, and no items at all.
  CKelStack* stack = AddStack(number);
  // Carried, so that EquipItem refuses it for being no equipment and not for being absent.
  const CKelmoraID potion = Carry(stack, CKelmoraID(kPotion));
  EXPECT_FALSE(stack->CanEquipItem(&potion, m_map.get()));
  EXPECT_FALSE(stack->EquipItem(m_map.get(), nullptr, potion, 0));
  EXPECT_FALSE(stack->CanEquipItem(nullptr, m_map.get()));
  // The leader's id names an object on the map, but a unit and not an item.
  EXPECT_FALSE(stack->CanEquipItem(stack->GetLeaderId(), m_map.get()));
}
}

namespace
{
// Writes a filled stack, reads the fields into a second object with the same id and writes that
// one again; equal fields show that nothing was lost. Single fields are then replaced to find the
// limits of what reading accepts.
TEST_F(Stacks, FieldsStreamWithinTheirBounds)
{
  const CKelmoraID owner = Player(2);
  CKelStack* stack = AddStack(1, {95, 95}, &owner);
  const CKelmoraID jewel = Carry(stack, EquipmentType(LItemCategory::L_JEWEL, {m_leaderType}));
  ASSERT_TRUE(stack->EquipItem(m_map.get(), nullptr, jewel, 0));
  // The highest facing that reading accepts; the cell {95, 95} is likewise the last one on the
  // map.
  stack->SetFacing(7);
  stack->AddBattleResult(nullptr, false);
  stack->ChangeUpgradeCount(m_map.get(), nullptr, true);
  stack->SetInvisible(m_map.get(), nullptr, true);
  const Fields fields = zvtest::WriteFields(stack, m_map.get());
  EXPECT_EQ(zvtest::FieldValue(fields, "POS_X"), "95");
  EXPECT_EQ(zvtest::FieldValue(fields, "ARMOR"), IdText(jewel));
  EXPECT_EQ(zvtest::FieldValue(fields, "WEAPON"), "");
  EXPECT_EQ(zvtest::FieldValue(fields, "MORALE"), "0");

  const CKelmoraID id = *stack->GetId();
  // This object is not inserted into the map; the units and items its fields name are those of the
  // original stack.
  CKelStack read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, fields, m_map.get()), "");
  EXPECT_EQ(zvtest::WriteFields(&read, m_map.get()), fields);
  EXPECT_EQ(*read.GetPosition(), (MapPosition{95, 95}));
  EXPECT_EQ(*read.GetEquippedItem(0), jewel);
  EXPECT_EQ(read.GetGroup()->GetCapacity(m_map.get()), stack->GetGroup()->GetCapacity(m_map.get()));
  EXPECT_TRUE(read.IsInvisible());

  struct Case
  {
    const char* field;
    const char* value;
    std::string error;
  };
  const std::string idText = IdText(id);
  // Pairs of the last accepted and the first refused value: 100 and 101 for movement, 7 and 8 for
  // facing. An empty leader is valid, as a stack can be without one.
  for (const Case& c :
       {Case{"MOVE", "100", ""}, Case{"MOVE", "101", "KelStack: Invalid movement '101' for '" + idText + "'"},
        Case{"FACING", "7", ""}, Case{"FACING", "8", "KelStack: Invalid facing '8' for '" + idText + "'"},
        Case{"LEADER_ID", "", ""}})
  {
    CKelStack damaged(&id);
    const std::string error =
        zvtest::ReadFields(&damaged, zvtest::WithField(fields, c.field, c.value), m_map.get());
    // An empty expected text is found in any string, so for the accepted values this check proves
    // nothing; the next one makes sure that no error came at all.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.field << " " << c.value << ": " << error;
    EXPECT_EQ(error.empty(), c.error.empty()) << error;
  }

  const CKelmoraID newId = zvtest::StackId(kStackScenario, 9);
  // Never created, so there is no complete stack to write and the attempt has to report an error.
  CKelStack fresh(&newId);
  std::string error;
  zvtest::WriteFields(&fresh, m_map.get(), &error);
  EXPECT_NE(error, "");
}

TEST_F(Stacks, TheListNamesNewStacksAndRefusesDuplicates)
{
  CKelStackList* list = GetStackList(m_map.get());
  EXPECT_EQ(list->MakeNewStackId(), zvtest::StackId(kStackScenario, 1));
  AddStack(4);
  AddStack(2, {11, 10});
  // A new id is one above the highest in use and does not fill gaps: with 2 and 4 taken it is 5,
  // not 1 or 3.
  EXPECT_EQ(list->MakeNewStackId(), zvtest::StackId(kStackScenario, 5));
  EXPECT_FALSE(list->Add(m_map.get(), zvtest::StackId(kStackScenario, 2)));
  EXPECT_FALSE(list->Remove(m_map.get(), nullptr, zvtest::StackId(kStackScenario, 3)));

  const Fields fields = zvtest::WriteFields(list, m_map.get());
  CKelStackList read(list->GetId());
  ASSERT_EQ(zvtest::ReadFields(&read, fields), "");
  EXPECT_EQ(read.GetCount(), 2);
  // Stack 2 comes first although 4 was added before it.
  EXPECT_EQ(*read.Begin(), zvtest::StackId(kStackScenario, 2));
  CKelStackList twice(list->GetId());
  // With its STACK_ID replaced by 4 the list names stack 4 twice, which reading must refuse just
  // as Add does.
  EXPECT_NE(zvtest::ReadFields(
                &twice, zvtest::WithField(fields, "STACK_ID", IdText(zvtest::StackId(kStackScenario, 4)))),
            "");

  EXPECT_TRUE(list->Remove(m_map.get(), nullptr, zvtest::StackId(kStackScenario, 4)));
  EXPECT_FALSE(list->Remove(m_map.get(), nullptr, zvtest::StackId(kStackScenario, 4)));
  EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(Stacks, ItemsAreFoundInStacksFirst)
{
  CKelStack* stack = AddStack(1);
  const CKelmoraID item = Carry(stack, CKelmoraID(kPotion));
  EXPECT_EQ(GetInventoryOf(*stack->GetId(), m_map.get()), stack->GetInventory());
  EXPECT_EQ(GetInventoryOf(zvtest::StackId(kStackScenario, 8), m_map.get()), nullptr);
  // Starting from null makes the checks below hold whether the search clears the pointers it does
  // not fill or leaves them alone.
  CKelStack* holder = nullptr;
  CFortification* fortification = nullptr;
  CKelBag* bag = nullptr;
  EXPECT_EQ(FindItemHolder(m_map.get(), item, &holder, &fortification, &bag), stack);
  EXPECT_EQ(holder, stack);
  EXPECT_EQ(fortification, nullptr);
  EXPECT_EQ(bag, nullptr);
  // Both stacks have the same leader type and only the second has an owner, so the race comes from
  // the owner and not from the leader.
  EXPECT_EQ(GetStackRaceType(stack, m_map.get()), nullptr);
  const CKelmoraID owner = Player(2);
  EXPECT_NE(GetStackRaceType(AddStack(2, {11, 10}, &owner), m_map.get()), nullptr);
}
}

namespace
{
TEST_F(Stacks, AStackEntersACityOfItsOwnerAndLeavesIt)
{
  zvtest::CitySetup setup;
  setup.scenarioIndex = kStackScenario;
  // Ownership passes from the smart pointer to the map at the insertion.
  CFortification* city = zvtest::MakeCity(setup, m_map.get()).release();
  ASSERT_TRUE(m_map->InsertObject(city));
  const CKelmoraID owner = Player(1);
  CKelStack* neutral = AddStack(1, {13, 13});
  CKelStack* owned = AddStack(2, {14, 14}, &owner);

  // The city records the stack first, then the stack enters.
  EXPECT_FALSE(neutral->EnterFortification(m_map.get(), nullptr, *city->GetId()));
  // The owner decides: this city refuses the stack of player 1 and takes the one without an owner.
  // An id that names no stack is refused as well.
  EXPECT_FALSE(city->EnterStack(m_map.get(), nullptr, *owned->GetId()));
  EXPECT_FALSE(city->EnterStack(m_map.get(), nullptr, zvtest::StackId(kStackScenario, 7)));
  ASSERT_TRUE(city->EnterStack(m_map.get(), nullptr, *neutral->GetId()));
  EXPECT_FALSE(city->EnterStack(m_map.get(), nullptr, *neutral->GetId()));
  // The city has recorded the other stack, so this one may not enter on its own account.
  EXPECT_FALSE(owned->EnterFortification(m_map.get(), nullptr, *city->GetId()));
  ASSERT_TRUE(neutral->EnterFortification(m_map.get(), nullptr, *city->GetId()));
  EXPECT_EQ(*neutral->GetInsideId(), *city->GetId());
  EXPECT_EQ(*city->GetStackId(), *neutral->GetId());
  // Already inside, so entering again is refused even though the city still records this stack.
  EXPECT_FALSE(neutral->EnterFortification(m_map.get(), nullptr, *city->GetId()));

  // Inside, the stack stands on the city's cell only.
  EXPECT_FALSE(neutral->SetPosition(m_map.get(), {13, 13}));
  EXPECT_TRUE(neutral->SetPosition(m_map.get(), *city->GetPosition()));

  // On leaving, the city lets the stack go first.
  EXPECT_FALSE(neutral->ExitFortification(m_map.get(), nullptr));
  // Without this step the stack could not leave, as the refusal just before shows. Once both steps
  // are done, it may stand on other cells again.
  ASSERT_TRUE(city->LeaveStack(nullptr));
  ASSERT_TRUE(neutral->ExitFortification(m_map.get(), nullptr));
  EXPECT_EQ(neutral->GetInsideId(), nullptr);
  EXPECT_FALSE(neutral->ExitFortification(m_map.get(), nullptr));
  EXPECT_TRUE(neutral->SetPosition(m_map.get(), {13, 13}));

  // Clearing a stack keeps where it is inside.
  ASSERT_TRUE(city->EnterStack(m_map.get(), nullptr, *neutral->GetId()));
  ASSERT_TRUE(neutral->EnterFortification(m_map.get(), nullptr, *city->GetId()));
  ASSERT_TRUE(neutral->Clear(m_map.get()));
  EXPECT_FALSE(neutral->IsCreated());
  // The inside id outlives Clear, so the stack still matches the city's record of it. Leader and
  // created state are gone, which is why a second Clear is refused.
  EXPECT_EQ(*neutral->GetInsideId(), *city->GetId());
  EXPECT_EQ(neutral->GetLeaderId(), nullptr);
  EXPECT_FALSE(neutral->Clear(m_map.get()));
}
}

namespace
{
// A copy of a unit takes only the unit's own modifiers: the banner that the
// source's stack lays on it stays with that stack. So a copy outside the
// stack does not keep the banner's effect for good, and a copy inside it
// does not carry it twice; a modifier of the source's own is copied, once.
TEST_F(Stacks, ACopyOfAUnitTakesOnlyItsOwnModifiers)
{
  const CKelmoraID soldierType = zvtest::SmallSoldier();
  CKelStack* stack = AddStack(1);
  const CKelmoraID source = Join(stack, 21, soldierType, 0);
  const CKelmoraID inside = Join(stack, 22, soldierType, 1);
  // On the map but in no group, so no stack lays anything on this unit.
  const CKelmoraID outside = zvtest::AddListedUnit(*m_map, 23, soldierType);
  const CKelmoraID banner = Carry(stack, EquipmentType(LItemCategory::L_BANNER, {m_leaderType, soldierType}));
  const CKelmoraID modifier = ModifierOf(*FindObjectAs<CKelItem>(m_map.get(), &banner)->GetItemType());
  ASSERT_TRUE(stack->EquipItem(m_map.get(), nullptr, banner, 1));
  // The banner already laid this modifier on the unit; adding it again as the unit's own makes two
  // equal entries with different origins.
  ASSERT_TRUE(Unit(source)->AddModifier(nullptr, modifier));
  const auto count = [&](const CKelmoraID& unit)
  {
    CKelUnit::ModifierIds ids;
    Unit(unit)->GetModifierIds(&ids);
    return std::count(ids.begin(), ids.end(), modifier);
  };
  ASSERT_EQ(count(source), 2);

  // The copy takes what GetOwnModifierIds answers (as the overlay visitor
  // does); inside the stack the banner is laid on again by the stack.
  CKelUnit::ModifierIds own;
  // Of the two equal entries only one is the unit's own, so exactly one must come back, not both
  // and not none.
  ASSERT_TRUE(GetOwnModifierIds(m_map.get(), *Unit(source), &own));
  EXPECT_EQ(std::count(own.begin(), own.end(), modifier), 1);
  ASSERT_TRUE(Unit(outside)->Overlay(nullptr, *Unit(source), own));
  EXPECT_EQ(count(outside), 1);
  // The order matters: the banner's modifier is taken off, the copy brings the one own modifier,
  // and the banner is laid on again, giving 1 + 1 = 2.
  ASSERT_TRUE(stack->RemoveEquipmentModifiers(m_map.get(), inside));
  ASSERT_TRUE(Unit(inside)->Overlay(nullptr, *Unit(source), own));
  ASSERT_TRUE(stack->AddEquipmentModifiers(m_map.get(), inside));
  EXPECT_EQ(count(inside), 2);

  // Taking the banner off removes one entry per unit of the stack, so 2 becomes 1 for both and the
  // own modifier survives. The unit outside had only its copied one and is not touched.
  ASSERT_TRUE(stack->UnEquipItem(m_map.get(), nullptr, 1));
  EXPECT_EQ(count(source), 1);
  EXPECT_EQ(count(inside), 1);
  EXPECT_EQ(count(outside), 1);
}
}
