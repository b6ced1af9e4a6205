/*
 * Drives the editor's group and item dialogs with simulated drags and clicks, and compares what
 * the drop rules answer with what happens to the scenario. A simulated drag source offers one
 * extension, from which the target learns what is being dropped. The fixture gives each test its
 * own scenario, opens dialogs over it and closes them before it is destroyed. Tests change the
 * scenario through visitors and call Rebuild on a group that is already open, so that its display
 * follows. Refused changes are shown by equal scenario bytes, accepted ones by the resulting
 * groups or inventories and by a rising m_modified.
 */
#include "EditorDialogFixture.h"
#include "EditorFixture.h"
#include "StorageHelpers.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsSoldier.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Platform/Input/VirtualKeys.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Extensions/DropExtensionType.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Extensions/IKelUnitExt.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Items/CDDFReinfInventoryDisplay.h"
#include "Terramaker/Dialogs/Items/CInventoryInterf.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Units/CDDEmptyGroup.h"
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"
#include "Terramaker/Dialogs/Units/CRuinInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// What the player drags onto a group, as the groups see it: the dismiss
// toggle, or a unit grabbed in a group at a position.
class DropRulesSource : public IKelDropSource, public IKelDismissExt, public IKelUnitExt
{
public:
  // Position -1 is what makes a source the dismiss toggle; GetExtension tells the two kinds apart
  // by its sign.
  static DropRulesSource Dismiss() { return DropRulesSource(CKelmoraID::Invalid(), -1); }
  // The position must be 0 or more, since a negative one would turn the source into the dismiss
  // toggle.
  static DropRulesSource Unit(const CKelmoraID& group, int position)
  {
    return DropRulesSource(group, position);
  }

  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  bool HitTest(const POINT&) override { return false; }
  void EndDrag(std::int32_t) override {}
  void Draw(IDisplay*) override {}
  void OnDragCancelled() override {}
  IKelDropSourceExt* GetExtension(std::int32_t type) override
  {
    // Answers for one extension per source, so a group can't take a dragged unit for a dismissal.
    // Both extensions convert to IKelDropSourceExt, and the cast names which of the two the caller
    // receives.
    if (m_position < 0)
      return IsDropExtension<IKelDismissExt>(type) ? static_cast<IKelDismissExt*>(this) : nullptr;
    return IsDropExtension<IKelUnitExt>(type) ? static_cast<IKelUnitExt*>(this) : nullptr;
  }

  int GetDragPosition() override { return m_position; }
  // The dragged unit is described by its group and position alone.
  const CKelmoraID* GetDragUnitId() override { return nullptr; }
  // The pointer leads into this source, so it is good for as long as the source lives.
  const CKelmoraID* GetGroupId() override { return &m_group; }
  // Taking a unit from the source and putting it back do nothing here, so a move that shows up in
  // the scenario was made by the group that received the drop.
  CKelmoraID TakeUnit(int) override { return CKelmoraID::Invalid(); }
  void PutUnit(const CKelmoraID*, int) override {}

private:
  // Private, so that a source is made through Dismiss or Unit and its kind can be read where it is
  // made.
  DropRulesSource(const CKelmoraID& group, int position) : m_group(group), m_position(position) {}

  CKelmoraID m_group;
  int m_position;
};

const char* DropRulesStateName(DropState state)
{
  switch (state)
  {
  case DropState::Taken:
    return "taken";
  case DropState::Marked:
    return "marked";
  // Refused and whatever else is neither taken nor marked end up here; the name serves the failure
  // messages.
  default:
    return "refused";
  }
}

// Holds a scenario, a small soldier type to fill places with, and helpers that find places in two
// ways: through the scenario's groups, or through what an open dialog shows.
class EditorDropRules : public EditorDialogs
{
protected:
  void SetUp() override
  {
    // The base fixture is set up first, because the scenario and the list of soldier types are
    // asked for right after it.
    EditorDialogs::SetUp();
    m_scenario = MakeEditorScenario();
    m_map = m_scenario.get();
    m_soldier = FirstSmallSoldier();
    ASSERT_TRUE(m_soldier.IsValid());
  }

  // Small, so that a soldier needs one place and the tests can count places one by one. An invalid
  // id means no such type was found, and SetUp then fails.
  static CKelmoraID FirstSmallSoldier()
  {
    for (const CKelmoraID& type : terramaker::ListEnrollTypes(terramaker::EnrollKind::Soldiers))
      if (const IUsSoldier* soldier = terramaker::FindSoldierType(type); soldier && soldier->IsSizeSmall())
        return type;
    return CKelmoraID::Invalid();
  }

  // Looks the group up at each call, so the caller sees it as the last visitor left it.
  CKelUnitGroup* Group(const CKelmoraID& owner) const { return GetUnitGroup(m_map, owner); }

  // A small soldier in the owner's first free place (and its neighbour's
  // place free of a big unit); the place, -1 when none is left.
  int AddSoldier(const CKelmoraID& owner)
  {
    // The visitor is tried on empty places alone, and where it refuses the loop goes on to the
    // next place. With 0 taken and 1 refused, for example, the soldier lands in 2 if the visitor
    // accepts it there.
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (Group(owner)->GetUnitIdAt(position) == nullptr &&
          ApplyAddUnitToGroup(m_soldier, owner, position, terramaker::EditorCreationTurn(m_map), m_map, 1))
        return position;
    return -1;
  }

  // Reads the scenario's group, not a dialog's display, so it works before a dialog is open.
  int FirstUnitPlace(const CKelmoraID& owner) const
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (Group(owner)->GetUnitIdAt(position) != nullptr)
        return position;
    return -1;
  }

  // Reads what the dialog's group shows. After a change made by a visitor the group must be
  // rebuilt first, or a place that has just been filled may still count as empty.
  static int FirstEmpty(const CDDUnitGroup& group)
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (group.GetShownUnit(position) == nullptr)
        return position;
    return -1;
  }

  // One question to a group: what is dropped, on which place, and the state expected in answer.
  // The text names the rule in the failure message.
  struct Case
  {
    const char* what;
    DropRulesSource source;
    int position;
    DropState expected;
  };

  // The fortification's dialog, then its reinforcement dialog over it, as
  // the reinforcement button opens it.
  terramaker::CReinforcementInterf* OpenReinforcement(const CKelmoraID& fortification)
  {
    CPopupInterf* city = Open(terramaker::MakeObjectDialog(*this, fortification));
    // ASSERT can't be used in a function that returns a value, so the failure is recorded here and
    // the null is handed on to the caller, which checks it.
    EXPECT_NE(city, nullptr);
    if (city == nullptr)
      return nullptr;
    // The press should put the reinforcement dialog on top. If something else is there, TopAs
    // answers null.
    Press("BTN_REINF");
    return TopAs<terramaker::CReinforcementInterf>();
  }

  // Answers null when there is no manager, nothing on top, or a top interface of another type.
  // Tests use it both to fetch a dialog and to show that one has closed.
  template <typename T> static T* TopAs()
  {
    SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
    return dynamic_cast<T*>(interfaces ? interfaces->GetTopInterface() : nullptr);
  }

  // A soldier type's leader: the human race's first.
  static CKelmoraID HumanLeaderType()
  {
    return LoadedTable(&CGlobalData::GetRaces)->FindRaceByCategory(LRaceCategory::L_HUMAN)->GetLeader(1);
  }

  // The dialogs go before the scenario they show.
  void TearDown() override
  {
    Open(nullptr);
    EditorDialogs::TearDown();
  }

  // Garrisons and a ruin's guards pass here as well, since their group type converts to
  // CDDStackGroup. The cases come by value because CanDropUnit wants a pointer to a source it may
  // change.
  static void ExpectStates(terramaker::CDDStackGroup& group, std::vector<Case> cases)
  {
    for (Case& c : cases)
    {
      // Catches the -1 of the place finders before it reaches GetPositionRect. This ASSERT leaves
      // the helper alone; the calling test goes on.
      ASSERT_GE(c.position, 0) << c.what;
      const DropState state = group.CanDropUnit(&c.source, PointInside(group.GetPositionRect(c.position)));
      EXPECT_EQ(state, c.expected) << c.what << ": " << DropRulesStateName(state);
    }
  }

  // Owned by the fixture and destroyed after TearDown has run, while m_map and the dialogs merely
  // point to it.
  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  CKelmoraID m_soldier;
};

// A stack's group in its dialog: what may drop where while it has room,
// where its leader stands, and once its leader leads no more.
TEST_F(EditorDropRules, StackGroupTakesWhatFitsAndKeepsItsLeader)
{
  const CKelmoraID stackId = EditorNeutralStack(*m_scenario);
  const CKelmoraID village = EditorObject("FO", 3);
  // Both soldiers are added before the dialog opens, so its group shows them without a Rebuild.
  const int follower = AddSoldier(stackId);
  const int garrisoned = AddSoldier(village);
  ASSERT_GE(follower, 0);
  ASSERT_GE(garrisoned, 0);
  auto* dialog = dynamic_cast<terramaker::CStackInterf*>(Open(terramaker::MakeObjectDialog(*this, stackId)));
  ASSERT_NE(dialog, nullptr);
  terramaker::CDDStackGroup& group = *dialog->GetGroup();
  const CKelStack* stack = dialog->FindStack();
  const int leader = Group(stackId)->GetPosition(*stack->GetLeaderId());
  const int empty = FirstEmpty(group);
  // There must be room here, or the refusals below could come from a full group and not from the
  // place asked about.
  ASSERT_GT(Group(stackId)->GetFreeCapacity(m_map), 0);
  // Serves as the drop source for a unit that is new to the scenario and comes from no group.
  CEnrollCheck probe;
  const auto enrol = [&](int position) -> DropState
  { return group.CanDropUnit(&probe, PointInside(group.GetPositionRect(position))); };
  EXPECT_EQ(enrol(empty), DropState::Taken) << "a new unit goes to an empty place";
  EXPECT_EQ(enrol(follower), DropState::Refused) << "a new unit never goes to an occupied place";
  EXPECT_EQ(enrol(leader), DropState::Refused) << "a new unit never takes the leader's place";
  // The answers depend on source and place together: the same dismiss toggle is marked on the
  // leader, taken on the follower and refused on an empty place.
  ExpectStates(
      group,
      {
          {"the leader of a stack with others is only marked", DropRulesSource::Dismiss(), leader,
           DropState::Marked},
          {"a follower may be dismissed", DropRulesSource::Dismiss(), follower, DropState::Taken},
          {"an empty place has nothing to dismiss", DropRulesSource::Dismiss(), empty, DropState::Refused},
          {"a follower moves to an empty place", DropRulesSource::Unit(stackId, follower), empty,
           DropState::Taken},
          {"a unit of another group may not take the leader's place",
           DropRulesSource::Unit(village, garrisoned), leader, DropState::Refused},
          {"a unit of another group goes to an empty place while there is room",
           DropRulesSource::Unit(village, garrisoned), empty, DropState::Taken},
      });

  // Filled up to what the leader leads, an empty place refuses newcomers.
  while (Group(stackId)->GetFreeCapacity(m_map) > 0 && AddSoldier(stackId) >= 0)
  {
  }
  // The loop also ends when no place accepts a soldier, so this makes sure that it was the
  // capacity that ran out.
  ASSERT_EQ(Group(stackId)->GetFreeCapacity(m_map), 0);
  // The soldiers were added behind the dialog's back; without this FirstEmpty could pick a place
  // that is already filled.
  group.Rebuild();
  // The leader leads fewer than the six places: one stays empty.
  const int left = FirstEmpty(group);
  ASSERT_GE(left, 0);
  // The place is empty, so the lack of capacity is what must refuse the unit, where the same
  // question was answered with Taken before.
  EXPECT_EQ(enrol(left), DropState::Refused) << "a full group refuses a new unit";
  ExpectStates(group, {{"a full group refuses a unit of another group",
                        DropRulesSource::Unit(village, garrisoned), left, DropState::Refused}});
}

// The marks of enrolment around a big unit, as the group reads its places:
// at rest its two places are its own and mark nothing, beside an empty
// place that marks itself. With one half of it taken out of the display
// (the other half still shows it), the half that shows it marks its
// partner place, which takes a new unit: in the dialogs' layout the two
// places of a row pair up both ways, in a garrison's layout only the front
// place pairs with the one behind it.
TEST_F(EditorDropRules, BigUnitMarksItsPartnerPlace)
{
  const CKelmoraID stackId = EditorNeutralStack(*m_scenario);
  CKelmoraID big = CKelmoraID::Invalid();
  // The loop runs to the end, so the last type that is not small is kept; which one it is does not
  // matter here.
  for (const CKelmoraID& type : terramaker::ListEnrollTypes(terramaker::EnrollKind::Soldiers))
    if (const IUsSoldier* soldier = terramaker::FindSoldierType(type); soldier && !soldier->IsSizeSmall())
      big = type;
  ASSERT_TRUE(big.IsValid()) << "no big soldier to enrol";
  // The row is named by its even place, and both halves must be free: row 2 stands for places 2
  // and 3.
  const auto rowFree = [&](int row)
  { return Group(stackId)->GetUnitIdAt(row) == nullptr && Group(stackId)->GetUnitIdAt(row + 1) == nullptr; };
  int front = -1;
  // Steps by two, so that front is the first place of a row and front + 1 its partner. The loop
  // ends as soon as one is found.
  for (int row = 0; row < CDDUnitGroup::kPositionCount && front < 0; row += 2)
    if (rowFree(row))
      front = row;
  ASSERT_GE(front, 0);
  ASSERT_TRUE(ApplyAddUnitToGroup(big, stackId, front, terramaker::EditorCreationTurn(m_map), m_map, 1));
  // With no capacity left, an empty place could fail to mark itself for a reason that has nothing
  // to do with the big unit.
  ASSERT_GT(Group(stackId)->GetFreeCapacity(m_map), 0) << "the stack has no room left for a new unit";
  // Searches again now that the big unit stands in its row. If the leader holds a place of row 0,
  // for example, front is 2 and empty is 4.
  int empty = -1;
  for (int row = 0; row < CDDUnitGroup::kPositionCount && empty < 0; row += 2)
    if (rowFree(row))
      empty = row;
  ASSERT_GE(empty, 0);
  const int back = front + 1;
  // A kind of 2 is the dialogs' layout and 1 a garrison's, as the case texts say. In taken, -1
  // leaves the big unit whole; otherwise it names the half to lift out of the display before the
  // place in asked is questioned.
  const struct
  {
    const char* what;
    int kind;
    int taken;
    int asked;
    std::vector<int> marked;
  } cases[] = {
      {"at rest the big unit's front place marks nothing", 2, -1, front, {}},
      {"at rest the big unit's back place marks nothing", 2, -1, back, {}},
      {"an empty place marks itself", 2, -1, empty, {empty}},
      {"in the dialogs' layout the front place marks the back one", 2, back, front, {back}},
      {"in the dialogs' layout the back place marks the front one", 2, front, back, {front}},
      {"in a garrison's layout the front place marks the back one", 1, back, front, {back}},
      {"in a garrison's layout the back place stands alone", 1, front, back, {}},
  };
  for (const auto& c : cases)
  {
    // Each case builds its own group, because TakeUnit changes what the group shows and a half
    // taken in one case must not be absent in the next.
    terramaker::CDDStackGroup group(stackId, m_map, nullptr, RECT{100, 100, 155, 167}, c.kind, nullptr,
                                    nullptr);
    if (c.taken >= 0)
      ASSERT_TRUE(group.TakeUnit(c.taken).IsValid()) << c.what;
    // The whole list is compared, so an extra mark fails as surely as a lacking one. For kind 2
    // with back taken and front asked, the answer must be back alone.
    EXPECT_EQ(group.MarkedPlaces(c.asked), c.marked) << c.what;
  }
}

// A drop does what its rule allows through the visitors and nothing else:
// the leader marked for dismissal and the stack's last unit stay, a
// follower moved lands in its new place.
TEST_F(EditorDropRules, DropsChangeTheScenarioOnlyAsTheRulesAllow)
{
  const CKelmoraID stackId = EditorNeutralStack(*m_scenario);
  auto* dialog = dynamic_cast<terramaker::CStackInterf*>(Open(terramaker::MakeObjectDialog(*this, stackId)));
  ASSERT_NE(dialog, nullptr);
  terramaker::CDDStackGroup& group = *dialog->GetGroup();
  const CKelmoraID leader = *dialog->FindStack()->GetLeaderId();
  const int leaderPlace = Group(stackId)->GetPosition(leader);
  // The source comes by value, so a call can pass a temporary while Drop still gets the address of
  // a named object.
  const auto drop = [&](DropRulesSource source, int position)
  { group.Drop(&source, PointInside(group.GetPositionRect(position))); };

  // The stack's only unit: the dialog keeps it.
  std::string before = MapBytes(*m_scenario);
  ExpectStates(group, {{"a stack's last unit is only marked", DropRulesSource::Dismiss(), leaderPlace,
                        DropState::Marked}});
  // CanDropUnit has just answered Marked; this shows that Drop keeps to that answer and does not
  // dismiss the unit.
  drop(DropRulesSource::Dismiss(), leaderPlace);
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the stack's last unit was dismissed";

  const int follower = AddSoldier(stackId);
  ASSERT_GE(follower, 0);
  group.Rebuild();
  // Taken again, since the added follower changed the bytes and a comparison with the earlier ones
  // would fail for that reason.
  before = MapBytes(*m_scenario);
  drop(DropRulesSource::Dismiss(), leaderPlace);
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the leader of a stack with others was dismissed";

  // Copied before the move, because the place it is read from is expected to be empty afterwards.
  const CKelmoraID soldier = *Group(stackId)->GetUnitIdAt(follower);
  const int empty = FirstEmpty(group);
  ASSERT_GE(empty, 0);
  drop(DropRulesSource::Unit(stackId, follower), empty);
  EXPECT_EQ(Group(stackId)->GetPosition(soldier), empty);
  EXPECT_EQ(Group(stackId)->GetPosition(leader), leaderPlace);
  // No Rebuild comes between the drop and this line, so Drop itself must have brought the display
  // up to date.
  EXPECT_EQ(group.GetShownUnit(empty) ? *group.GetShownUnit(empty) : CKelmoraID::Invalid(), soldier);
}

// A ruin's guards: its last guard stays, another may go.
TEST_F(EditorDropRules, RuinKeepsItsLastGuard)
{
  const CKelmoraID ruinId = EditorObject("RU", 1);
  // Brings the ruin to exactly one guard whatever it starts with: three guards take two rounds,
  // one takes none, and an empty ruin gets a soldier below.
  while (Group(ruinId)->GetUnitCount(m_map) > 1)
    ASSERT_TRUE(ApplyRmvUnitFromGroup(*Group(ruinId)->GetUnitIdAt(FirstUnitPlace(ruinId)), ruinId, m_map, 1));
  if (Group(ruinId)->GetUnitCount(m_map) == 0)
    ASSERT_GE(AddSoldier(ruinId), 0);
  auto* dialog = dynamic_cast<terramaker::CRuinInterf*>(Open(terramaker::MakeObjectDialog(*this, ruinId)));
  ASSERT_NE(dialog, nullptr);
  terramaker::CDDReinfGroup& guards = *dialog->GetGuards();
  const int last = FirstUnitPlace(ruinId);
  ExpectStates(guards,
               {{"the last guard is only marked", DropRulesSource::Dismiss(), last, DropState::Marked}});
  const std::string before = MapBytes(*m_scenario);
  // Drop takes the address of a source it may change, so the source needs a name here.
  DropRulesSource dismiss = DropRulesSource::Dismiss();
  guards.Drop(&dismiss, PointInside(guards.GetPositionRect(last)));
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the ruin's last guard was dismissed";

  const int second = AddSoldier(ruinId);
  ASSERT_GE(second, 0);
  guards.Rebuild();
  // The answer turns from Marked to Taken because two guards now stand in the ruin and one would
  // remain.
  ExpectStates(guards, {{"a guard beside another may be dismissed", DropRulesSource::Dismiss(), second,
                         DropState::Taken}});
}

// A city's garrison in its reinforcement dialog, with a stack inside: what
// may drop where while it has room, the inside stack's leader kept in its
// place, and a full garrison (a village of the first size holds one unit)
// that refuses newcomers but lets its own unit move or go.
TEST_F(EditorDropRules, GarrisonTakesWhatFitsAndKeepsTheLeaderInItsStack)
{
  const CKelmoraID village = EditorObject("FO", 3);
  // The stack has to be inside before the dialog opens, since the dialog is expected to have a
  // group for it.
  ASSERT_TRUE(
      ApplyCreateStackInside(HumanLeaderType(), village, terramaker::EditorCreationTurn(m_map), m_map, 1));
  const CFortification* fortification = FindObjectAs<CFortification>(m_map, &village);
  // The object is tested before its stack id is read, as && stops at the first false part.
  ASSERT_TRUE(fortification != nullptr && fortification->GetStackId() != nullptr);
  const CKelmoraID inside = *fortification->GetStackId();
  const int follower = AddSoldier(inside);
  ASSERT_GE(follower, 0);
  // The garrison must start empty and with room. Place 0 is then a free place for the first
  // questions, and the soldier added later is the one that fills it.
  ASSERT_EQ(Group(village)->GetUnitCount(m_map), 0);
  ASSERT_GT(Group(village)->GetFreeCapacity(m_map), 0);
  terramaker::CReinforcementInterf* dialog = OpenReinforcement(village);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->GetGarrisonGroup() != nullptr && dialog->GetStackGroup() != nullptr);
  terramaker::CDDReinfGroup& garrison = *dialog->GetGarrisonGroup();
  terramaker::CDDStackGroup& stack = *dialog->GetStackGroup();
  // The place comes from the scenario's group of the inside stack, whose id works as a group owner
  // just as the village's does.
  const int leader = Group(inside)->GetPosition(*FindObjectAs<CKelStack>(m_map, &inside)->GetLeaderId());
  CEnrollCheck probe;
  const auto enrol = [&](int position) -> DropState
  { return garrison.CanDropUnit(&probe, PointInside(garrison.GetPositionRect(position))); };
  EXPECT_EQ(enrol(0), DropState::Taken) << "a new unit goes to an empty garrison with room";
  ExpectStates(garrison, {
                             {"an empty garrison place has nothing to dismiss", DropRulesSource::Dismiss(), 0,
                              DropState::Refused},
                             {"a follower of the stack inside joins the garrison",
                              DropRulesSource::Unit(inside, follower), 0, DropState::Taken},
                             {"the leader of the stack inside stays with its stack",
                              DropRulesSource::Unit(inside, leader), 0, DropState::Refused},
                         });

  // Its one place taken, the garrison is full.
  const int garrisoned = AddSoldier(village);
  ASSERT_GE(garrisoned, 0);
  ASSERT_EQ(Group(village)->GetFreeCapacity(m_map), 0);
  // Both groups are rebuilt, as both are questioned next and the garrison has changed since the
  // dialog opened.
  garrison.Rebuild();
  stack.Rebuild();
  const int left = FirstEmpty(garrison);
  ASSERT_GE(left, 0);
  // These two refusals have different grounds: the first place is empty but the garrison has no
  // capacity left, the second is occupied.
  EXPECT_EQ(enrol(left), DropState::Refused) << "a full garrison refuses a new unit";
  EXPECT_EQ(enrol(garrisoned), DropState::Refused) << "a new unit never goes to an occupied place";
  // Capacity matters for newcomers alone. A move from one place to another leaves the garrison at
  // one unit, so it is taken even though the free capacity is 0.
  ExpectStates(garrison, {
                             {"a full garrison refuses a follower of the stack inside",
                              DropRulesSource::Unit(inside, follower), left, DropState::Refused},
                             {"the garrison's own unit moves within the full garrison",
                              DropRulesSource::Unit(village, garrisoned), left, DropState::Taken},
                             {"the garrison's unit may be dismissed", DropRulesSource::Dismiss(), garrisoned,
                              DropState::Taken},
                         });
  // Here the leader has a follower beside it, and the stack has room for the garrison's unit in an
  // empty place but not in the leader's.
  ExpectStates(stack, {
                          {"a garrison unit may not take the leader's place",
                           DropRulesSource::Unit(village, garrisoned), leader, DropState::Refused},
                          {"a garrison unit joins the stack inside while it has room",
                           DropRulesSource::Unit(village, garrisoned), FirstEmpty(stack), DropState::Taken},
                          {"the leader of the stack inside with others is only marked",
                           DropRulesSource::Dismiss(), leader, DropState::Marked},
                      });
}

// A capital's guardian stays: it is only marked for dismissal and a drop of
// the dismiss toggle on it changes nothing, while a soldier beside it may
// go.
TEST_F(EditorDropRules, CapitalGarrisonKeepsItsGuardian)
{
  const CKelmoraID capital = EditorObject("FO", 1);
  // The capital's first occupied place is taken to be the guardian's, so the scenario must hold
  // the guardian ahead of other units there.
  const int guardian = FirstUnitPlace(capital);
  ASSERT_GE(guardian, 0) << "the capital has no guardian";
  terramaker::CReinforcementInterf* dialog = OpenReinforcement(capital);
  ASSERT_TRUE(dialog != nullptr && dialog->GetGarrisonGroup() != nullptr);
  terramaker::CDDReinfGroup& garrison = *dialog->GetGarrisonGroup();
  // A garrison's last unit may otherwise be dismissed, as the village test shows, so the mark here
  // is owed to the guardian and not to its being alone.
  ExpectStates(garrison,
               {{"the guardian is only marked", DropRulesSource::Dismiss(), guardian, DropState::Marked}});
  const std::string before = MapBytes(*m_scenario);
  DropRulesSource dismiss = DropRulesSource::Dismiss();
  garrison.Drop(&dismiss, PointInside(garrison.GetPositionRect(guardian)));
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the capital's guardian was dismissed";

  const int soldier = AddSoldier(capital);
  ASSERT_GE(soldier, 0);
  // Without this the open group would not yet show the soldier whose place is questioned next.
  garrison.Rebuild();
  ExpectStates(garrison, {{"a soldier beside the guardian may be dismissed", DropRulesSource::Dismiss(),
                           soldier, DropState::Taken}});
}

// The enrol list closed with Cancel changes nothing, from every place that
// opens it: a stack's empty place, a city's garrison and its empty stack
// slot (the leaders' list), a ruin's guards. The dialogs that change their
// texts with OK only (stack, reinforcement, ruin, training camp) keep the
// scenario as it was when they are left without OK.
TEST_F(EditorDropRules, CancelAndLeavingWithoutOkChangeNothing)
{
  const CKelmoraID ruinId = EditorObject("RU", 1);
  struct Opener
  {
    const char* what;
    // Opens the dialog and answers the point to click to open the list.
    std::function<std::pair<CPopupInterf*, POINT>()> open;
  };
  // Asks for a free place whose partner is free as well. The ^ 1 flips the last bit, which pairs 0
  // with 1, 2 with 3 and 4 with 5. When there is no such pair, -1, -1 is answered as the sign of
  // no place.
  const auto firstFree = [](terramaker::CDDStackGroup& group)
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (group.GetShownUnit(position) == nullptr && group.GetShownUnit(position ^ 1) == nullptr)
        return PointInside(group.GetPositionRect(position));
    return POINT{-1, -1};
  };
  // The functions run one at a time in the loop below, so a dialog is opened when its turn comes
  // and after the previous one was closed.
  const Opener openers[] = {
      {"a stack's empty place",
       [&]
       {
         auto* dialog = dynamic_cast<terramaker::CStackInterf*>(
             Open(terramaker::MakeObjectDialog(*this, EditorNeutralStack(*m_scenario))));
         // A dialog that failed to open goes back as null with a zero point; the loop reports it
         // with the opener's name.
         return std::pair<CPopupInterf*, POINT>(dialog, dialog ? firstFree(*dialog->GetGroup()) : POINT{});
       }},
      {"a city's garrison",
       [&]
       {
         terramaker::CReinforcementInterf* dialog = OpenReinforcement(EditorObject("FO", 4));
         return std::pair<CPopupInterf*, POINT>(dialog,
                                                dialog ? firstFree(*dialog->GetGarrisonGroup()) : POINT{});
       }},
      {"a city's empty stack slot",
       [&]
       {
         terramaker::CReinforcementInterf* dialog = OpenReinforcement(EditorObject("FO", 4));
         // The empty slot is there for a city without a stack inside, so this opener depends on
         // the chosen city having none.
         const bool slot = dialog != nullptr && dialog->GetEmptySlot() != nullptr;
         return std::pair<CPopupInterf*, POINT>(
             dialog, slot ? PointInside(dialog->GetEmptySlot()->GetSlotRect()) : POINT{});
       }},
      {"a ruin's guards",
       [&]
       {
         auto* dialog =
             dynamic_cast<terramaker::CRuinInterf*>(Open(terramaker::MakeObjectDialog(*this, ruinId)));
         return std::pair<CPopupInterf*, POINT>(dialog, dialog ? firstFree(*dialog->GetGuards()) : POINT{});
       }},
  };
  for (const Opener& opener : openers)
  {
    // Taken before the dialog opens, so a change made by merely opening it would be caught as
    // well.
    const std::string before = MapBytes(*m_scenario);
    const int modified = m_modified;
    const auto [dialog, at] = opener.open();
    ASSERT_NE(dialog, nullptr) << opener.what;
    // Press and release at the same point make up one click, which should bring the enrol list to
    // the top.
    dialog->OnMouseButton(WM_LBUTTONDOWN, at);
    dialog->OnMouseButton(WM_LBUTTONUP, at);
    auto* list = TopAs<terramaker::CEnrollUnitInterf>();
    ASSERT_NE(list, nullptr) << "no enrol list from " << opener.what;
    // Picks a row, so that Cancel has a choice to throw away and the test would notice if it
    // enrolled the unit.
    list->GetList()->SetSelectedIndex(0);
    auto* cancel = dynamic_cast<CButtonInterf*>(list->GetDialog()->FindControl("BTN_CANCEL"));
    ASSERT_NE(cancel, nullptr);
    cancel->Click(cancel);
    // The dialog underneath is on top again once the list has gone, so the cast to the list's type
    // must fail.
    EXPECT_EQ(TopAs<terramaker::CEnrollUnitInterf>(), nullptr) << "the list stayed, from " << opener.what;
    EXPECT_EQ(MapBytes(*m_scenario), before) << "Cancel changed the scenario, from " << opener.what;
    EXPECT_EQ(m_modified, modified) << opener.what;
    Open(nullptr);
  }

  // Names an edit box by its control and says whether its dialog is reached through the city's
  // reinforcement button or opened directly.
  struct Left
  {
    const char* what;
    CKelmoraID object;
    const char* control;
    bool reinforcement;
  };
  const Left dialogs[] = {
      {"the stack dialog's name", EditorNeutralStack(*m_scenario), "EDIT_NAME", false},
      {"the reinforcement dialog's leader name", EditorObject("FO", 3), "EDIT_LEADER_NAME", true},
      {"the ruin dialog's title", ruinId, "EDIT_TITLE", false},
      {"the training camp's title", EditorObject("SI", 4), "EDIT_TITLE", false},
  };
  // Gives the city a stack, and with it a leader for the name box. It is made before the loop, so
  // the bytes taken there already include it.
  ASSERT_TRUE(ApplyCreateStackInside(HumanLeaderType(), EditorObject("FO", 3),
                                     terramaker::EditorCreationTurn(m_map), m_map, 1));
  for (const Left& left : dialogs)
  {
    const std::string before = MapBytes(*m_scenario);
    CPopupInterf* dialog = left.reinforcement ? OpenReinforcement(left.object)
                                              : Open(terramaker::MakeObjectDialog(*this, left.object));
    ASSERT_NE(dialog, nullptr) << left.what;
    auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->GetDialog()->FindControl(left.control));
    ASSERT_NE(edit, nullptr) << left.what;
    // Changes the box alone; the dialog is then closed without a press on OK, and the text must be
    // lost.
    edit->SetText("Never kept");
    Open(nullptr);
    EXPECT_EQ(MapBytes(*m_scenario), before) << left.what << " changed without OK";
  }
}
}

namespace
{
// An item the player drags out of an item list onto another.
class DroppedItem : public IKelDropSource, public IKelItemExt
{
public:
  // The owner is the city or stack the item is dragged from; the list that receives the drop is
  // the new owner's.
  DroppedItem(const CKelmoraID& owner, const CKelmoraID& item) : m_owner(owner), m_item(item) {}

  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  bool HitTest(const POINT&) override { return false; }
  void EndDrag(std::int32_t) override {}
  void Draw(IDisplay*) override {}
  void OnDragCancelled() override {}
  // Answers to the item extension alone, so a target that asks for a unit or a dismissal gets
  // null.
  IKelDropSourceExt* GetExtension(std::int32_t type) override
  {
    return IsDropExtension<IKelItemExt>(type) ? static_cast<IKelItemExt*>(this) : nullptr;
  }
  const CKelmoraID* GetItem() override { return &m_item; }
  const CKelmoraID* GetOwnerId() override { return &m_owner; }

private:
  CKelmoraID m_owner;
  CKelmoraID m_item;
};

// The items an owner carries.
std::vector<CKelmoraID> CarriedItems(const IKelmoraObjectMap* map, const CKelmoraID& owner)
{
  // Copies the ids, so the result can be compared after the inventory has changed. An owner
  // without an inventory gives an empty list.
  std::vector<CKelmoraID> items;
  const CKelInventory* inventory = FindItemOwnerInventory(map, owner);
  for (int i = 0; inventory != nullptr && i < inventory->GetItemCount(); ++i)
    items.push_back(*inventory->GetItemAt(i));
  return items;
}

// Every change made in the group and item lists of the editor's dialogs
// marks the scenario modified: a unit moved to another place, the last unit
// of a city's visiting stack dismissed (the stack goes with it), an item
// dragged from the city's list to its stack's list and back.
TEST_F(EditorDropRules, ChangesInTheGroupsAndItemListsMarkTheScenario)
{
  const CKelmoraID village = EditorObject("FO", 3);
  ASSERT_TRUE(
      ApplyCreateStackInside(HumanLeaderType(), village, terramaker::EditorCreationTurn(m_map), m_map, 1));
  // Copied rather than kept as a pointer, because the last change makes the stack vanish and its
  // id is still needed to see that it has.
  const CKelmoraID inside = *FindObjectAs<CFortification>(m_map, &village)->GetStackId();
  const std::vector<CKelmoraID> types = terramaker::ListItemTypesOfGroup(0);
  ASSERT_FALSE(types.empty());
  ASSERT_TRUE(ApplyCreateItem(village, types.front(), m_map, 1));
  // The new item is expected at the end of the list. The later comparisons are with a list of just
  // this item, so city and stack must carry nothing else.
  const CKelmoraID item = CarriedItems(m_map, village).back();
  const CKelmoraID stackId = EditorNeutralStack(*m_scenario);
  const int follower = AddSoldier(stackId);
  ASSERT_GE(follower, 0);

  // make carries out the change and made looks at the scenario afterwards. An ASSERT that fails in
  // make leaves that function alone, so made is still asked and reports the change as not done.
  struct Change
  {
    const char* what;
    std::function<void()> make;
    std::function<bool()> made;
  };
  // The order matters: the item has to reach the stack before it can come back, and the stack must
  // exist until the last change removes it.
  const Change changes[] = {
      {"a unit moved to an empty place of a stack",
       [&]
       {
         auto* dialog =
             dynamic_cast<terramaker::CStackInterf*>(Open(terramaker::MakeObjectDialog(*this, stackId)));
         ASSERT_NE(dialog, nullptr);
         DropRulesSource moved = DropRulesSource::Unit(stackId, follower);
         const int empty = FirstEmpty(*dialog->GetGroup());
         ASSERT_GE(empty, 0);
         dialog->GetGroup()->Drop(&moved, PointInside(dialog->GetGroup()->GetPositionRect(empty)));
       },
       [&] { return Group(stackId)->GetUnitIdAt(follower) == nullptr; }},
      {"an item dragged from the city's list to its stack's",
       [&]
       {
         terramaker::CReinforcementInterf* dialog = OpenReinforcement(village);
         ASSERT_TRUE(dialog != nullptr && dialog->GetStackItems() != nullptr);
         DroppedItem dragged(village, item);
         dialog->GetStackItems()->Drop(&dragged, POINT{0, 0});
       },
       [&] { return CarriedItems(m_map, inside) == std::vector<CKelmoraID>{item}; }},
      {"the item dragged back to the city's list",
       [&]
       {
         // Opened anew, as the loop closes the dialogs after each change; the owner of the dragged
         // item is now the stack.
         terramaker::CReinforcementInterf* dialog = OpenReinforcement(village);
         ASSERT_TRUE(dialog != nullptr && dialog->GetGarrisonItems() != nullptr);
         DroppedItem dragged(inside, item);
         dialog->GetGarrisonItems()->Drop(&dragged, POINT{0, 0});
       },
       [&] { return CarriedItems(m_map, village) == std::vector<CKelmoraID>{item}; }},
      {"the last unit of the city's visiting stack dismissed",
       [&]
       {
         terramaker::CReinforcementInterf* dialog = OpenReinforcement(village);
         ASSERT_TRUE(dialog != nullptr && dialog->GetStackGroup() != nullptr);
         terramaker::CDDStackGroup& group = *dialog->GetStackGroup();
         // The stack was created with a leader and got no follower, so the leader's place holds
         // its last unit.
         const int leader =
             Group(inside)->GetPosition(*FindObjectAs<CKelStack>(m_map, &inside)->GetLeaderId());
         DropRulesSource dismiss = DropRulesSource::Dismiss();
         group.Drop(&dismiss, PointInside(group.GetPositionRect(leader)));
         // Unlike the last unit of a stack in its own dialog, this one may go, but Drop asks
         // first. The stack must stay until the question is answered, here with Return.
         auto* question = TopAs<CKelmoraMsgBox>();
         ASSERT_NE(question, nullptr) << "no question before the dismissal";
         question->OnKey(VK_RETURN, 0);
       },
       [&] { return FindObjectAs<CKelStack>(m_map, &inside) == nullptr; }},
  };
  for (const Change& change : changes)
  {
    // The ASSERTs inside the changes carry little text of their own, so the trace tells which
    // change a failure belongs to.
    SCOPED_TRACE(change.what);
    const int modified = m_modified;
    change.make();
    EXPECT_TRUE(change.made()) << "the change was not made";
    // A rise is enough, as one change may mark the scenario more than once.
    EXPECT_GT(m_modified, modified) << "the change left the scenario unmarked";
    Open(nullptr);
  }
}
}

namespace
{
// The two item dialogs over a city's reinforcement dialog, of the city and
// of the stack inside it: an item added from the game's types and taken
// away again goes to and from that owner, and each change marks the
// scenario.
TEST_F(EditorDropRules, ReinforcementItemDialogsChangeTheirOwnersItems)
{
  const CKelmoraID village = EditorObject("FO", 3);
  ASSERT_TRUE(
      ApplyCreateStackInside(HumanLeaderType(), village, terramaker::EditorCreationTurn(m_map), m_map, 1));
  const CKelmoraID inside = *FindObjectAs<CFortification>(m_map, &village)->GetStackId();
  // Pairs each button with the owner its dialog must work on; a mix-up of the two would show in
  // GetOwnerId and in the item counts.
  const struct
  {
    const char* button;
    CKelmoraID owner;
  } dialogs[] = {{"BTN_REINF_INV", village}, {"BTN_STACK_INV", inside}};
  for (const auto& opened : dialogs)
  {
    SCOPED_TRACE(opened.button);
    terramaker::CReinforcementInterf* reinforcement = OpenReinforcement(village);
    ASSERT_NE(reinforcement, nullptr);
    auto* button = dynamic_cast<CButtonInterf*>(reinforcement->GetDialog()->FindControl(opened.button));
    ASSERT_NE(button, nullptr);
    button->Click(button);
    auto* items = TopAs<terramaker::CInventoryInterf>();
    ASSERT_NE(items, nullptr) << "the item dialog did not open";
    items->OnActivate(true, false);
    EXPECT_EQ(items->GetOwnerId(), opened.owner);
    // Row 0 is selected below, so there has to be at least one type to add.
    ASSERT_FALSE(items->GetShownTypes().empty());
    const std::size_t before = CarriedItems(m_map, opened.owner).size();
    int modified = m_modified;
    items->GetGlobalList()->SetSelectedIndex(0);
    items->AddSelectedItem();
    EXPECT_EQ(CarriedItems(m_map, opened.owner).size(), before + 1);
    EXPECT_GT(m_modified, modified);
    // Starts the count afresh, so the mark left by the addition can't pass for one left by the
    // removal.
    modified = m_modified;
    // Row 0 need not be the item just added if the owner carried others, so the result is judged
    // by number: an owner with 2 items goes to 3 and back to 2.
    items->GetBagList()->SetSelectedIndex(0);
    EXPECT_TRUE(items->DeleteSelectedItem());
    EXPECT_EQ(CarriedItems(m_map, opened.owner).size(), before);
    EXPECT_GT(m_modified, modified);
    // Closes both dialogs, so the next round opens its own reinforcement dialog from the start.
    Open(nullptr);
  }
}
}
