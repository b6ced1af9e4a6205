#include "EditorDialogFixture.h"
#include "EditorFixture.h"
#include "StorageHelpers.h"

#include "Data/Units/IUsSoldier.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Extensions/DropExtensionType.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/Extensions/IKelUnitExt.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"
#include "Terramaker/Dialogs/Units/CRuinInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

#include <gtest/gtest.h>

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
  static DropRulesSource Dismiss() { return DropRulesSource(CKelmoraID::Invalid(), -1); }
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
    if (m_position < 0)
      return IsDropExtension<IKelDismissExt>(type) ? static_cast<IKelDismissExt*>(this) : nullptr;
    return IsDropExtension<IKelUnitExt>(type) ? static_cast<IKelUnitExt*>(this) : nullptr;
  }

  int GetDragPosition() override { return m_position; }
  const CKelmoraID* GetDragUnitId() override { return nullptr; }
  const CKelmoraID* GetGroupId() override { return &m_group; }
  CKelmoraID TakeUnit(int) override { return CKelmoraID::Invalid(); }
  void PutUnit(const CKelmoraID*, int) override {}

private:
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
  default:
    return "refused";
  }
}

class EditorDropRules : public EditorDialogs
{
protected:
  void SetUp() override
  {
    EditorDialogs::SetUp();
    m_scenario = MakeEditorScenario();
    m_map = m_scenario.get();
    m_soldier = FirstSmallSoldier();
    ASSERT_TRUE(m_soldier.IsValid());
  }

  static CKelmoraID FirstSmallSoldier()
  {
    for (const CKelmoraID& type : terramaker::ListEnrollTypes(terramaker::EnrollKind::Soldiers))
      if (const IUsSoldier* soldier = terramaker::FindSoldierType(type); soldier && soldier->IsSizeSmall())
        return type;
    return CKelmoraID::Invalid();
  }

  CKelUnitGroup* Group(const CKelmoraID& owner) const { return GetUnitGroup(m_map, owner); }

  // A small soldier in the owner's first free place (and its neighbour's
  // place free of a big unit); the place, -1 when none is left.
  int AddSoldier(const CKelmoraID& owner)
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (Group(owner)->GetUnitIdAt(position) == nullptr &&
          ApplyAddUnitToGroup(m_soldier, owner, position, terramaker::EditorCreationTurn(m_map), m_map, 1))
        return position;
    return -1;
  }

  int FirstUnitPlace(const CKelmoraID& owner) const
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (Group(owner)->GetUnitIdAt(position) != nullptr)
        return position;
    return -1;
  }

  static int FirstEmpty(const CDDUnitGroup& group)
  {
    for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
      if (group.GetShownUnit(position) == nullptr)
        return position;
    return -1;
  }

  struct Case
  {
    const char* what;
    DropRulesSource source;
    int position;
    DropState expected;
  };

  static void ExpectStates(terramaker::CDDStackGroup& group, std::vector<Case> cases)
  {
    for (Case& c : cases)
    {
      ASSERT_GE(c.position, 0) << c.what;
      const DropState state = group.CanDropUnit(&c.source, PointInside(group.GetPositionRect(c.position)));
      EXPECT_EQ(state, c.expected) << c.what << ": " << DropRulesStateName(state);
    }
  }

  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  CKelmoraID m_soldier;
};

// A stack's group in its dialog: what may drop where while it has room,
// where its leader stands, and once its leader leads no more.
TEST_F(EditorDropRules, StackGroupTakesWhatFitsAndKeepsItsLeader)
{
  const CKelmoraID stackId = EditorNeutralStack(*m_scenario);
  const CKelmoraID village = EditorObject("FO", 3);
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
  ASSERT_GT(Group(stackId)->GetFreeCapacity(m_map), 0);
  CEnrollCheck probe;
  const auto enrol = [&](int position) -> DropState
  { return group.CanDropUnit(&probe, PointInside(group.GetPositionRect(position))); };
  EXPECT_EQ(enrol(empty), DropState::Taken) << "a new unit goes to an empty place";
  EXPECT_EQ(enrol(follower), DropState::Refused) << "a new unit never goes to an occupied place";
  EXPECT_EQ(enrol(leader), DropState::Refused) << "a new unit never takes the leader's place";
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
  ASSERT_EQ(Group(stackId)->GetFreeCapacity(m_map), 0);
  group.Rebuild();
  // The leader leads fewer than the six places: one stays empty.
  const int left = FirstEmpty(group);
  ASSERT_GE(left, 0);
  EXPECT_EQ(enrol(left), DropState::Refused) << "a full group refuses a new unit";
  ExpectStates(group, {{"a full group refuses a unit of another group",
                        DropRulesSource::Unit(village, garrisoned), left, DropState::Refused}});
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
  const auto drop = [&](DropRulesSource source, int position)
  { group.Drop(&source, PointInside(group.GetPositionRect(position))); };

  // The stack's only unit: the dialog keeps it.
  std::string before = MapBytes(*m_scenario);
  ExpectStates(group, {{"a stack's last unit is only marked", DropRulesSource::Dismiss(), leaderPlace,
                        DropState::Marked}});
  drop(DropRulesSource::Dismiss(), leaderPlace);
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the stack's last unit was dismissed";

  const int follower = AddSoldier(stackId);
  ASSERT_GE(follower, 0);
  group.Rebuild();
  before = MapBytes(*m_scenario);
  drop(DropRulesSource::Dismiss(), leaderPlace);
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the leader of a stack with others was dismissed";

  const CKelmoraID soldier = *Group(stackId)->GetUnitIdAt(follower);
  const int empty = FirstEmpty(group);
  ASSERT_GE(empty, 0);
  drop(DropRulesSource::Unit(stackId, follower), empty);
  EXPECT_EQ(Group(stackId)->GetPosition(soldier), empty);
  EXPECT_EQ(Group(stackId)->GetPosition(leader), leaderPlace);
  EXPECT_EQ(group.GetShownUnit(empty) ? *group.GetShownUnit(empty) : CKelmoraID::Invalid(), soldier);
}

// A ruin's guards: its last guard stays, another may go.
TEST_F(EditorDropRules, RuinKeepsItsLastGuard)
{
  const CKelmoraID ruinId = EditorObject("RU", 1);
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
  DropRulesSource dismiss = DropRulesSource::Dismiss();
  guards.Drop(&dismiss, PointInside(guards.GetPositionRect(last)));
  EXPECT_EQ(MapBytes(*m_scenario), before) << "the ruin's last guard was dismissed";

  const int second = AddSoldier(ruinId);
  ASSERT_GE(second, 0);
  guards.Rebuild();
  ExpectStates(guards, {{"a guard beside another may be dismissed", DropRulesSource::Dismiss(), second,
                         DropState::Taken}});
}
}
