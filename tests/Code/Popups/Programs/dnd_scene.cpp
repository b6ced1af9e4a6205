// The drag-and-drop elements of the game on a screen of their own, on a
// virtual X screen, as a player uses them: the game starts up to its menus;
// a client receives the skirmish "The Great March" as the server would send
// it, with an item its leader may wear given to the human player's stack
// and a second stack of that player beside it. Over the scenario's briefing
// the test screen opens (its dialog is test content, loaded into the game's
// dialogs): both stacks' unit groups, the first stack's inventory and its
// leader's two slots. A unit is dragged from one group to the other, an
// item from the inventory into a slot, and a leader over the other stack's
// leader, where it is refused; the pictures are taken while the button is
// still down, with the drop frames and the dragging cursor, and after each
// drop and refresh. Each picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:
//   dnd_scene <installation EXE folder> <work folder> <test dialog script>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/World/CTurnNumber.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/InterfBinders.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "SceneGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The script passed as the third argument has to define a dialog of this name. The screen hands it
// to its base class and binds the close button under it.
constexpr const char* kTestDialog = "DLG_DRAG_DROP_TEST";
// The same six names, in the same order, are passed to shot() by the steps in main. SceneFinish
// gets this list at the end, so a renamed picture has to change in both places.
const std::vector<std::string> kShots = {"screen",    "unit-over",     "unit-moved",
                                         "item-over", "item-equipped", "leader-refused"};

// Set once at the start of main, before any step runs, then read for each picture and by
// SceneFinish.
std::string g_work;
// A step that goes wrong adds a sentence here and does not end the program itself. The list is
// handed over whole to SceneFinish.
std::vector<std::string> g_failures;

// The test screen: the first stack's group, slots and inventory, and the
// second stack's group, mirrored on the right. Each refresh of a stack
// shows it again.
class CDragDropTestScreen : public CKelDragDropInterf
{
public:
  // Builds both sides from the dialog's placeholders. TakeRect deletes the control it measures, so
  // each placeholder can be asked for only once. The list box is the exception: it stays in the
  // dialog, because StackSide gets the control itself and ListRect finds it again by name.
  CDragDropTestScreen(ITask* task, CPhaseGame* phase, const CKelmoraID& first, const CKelmoraID& second)
      : CKelDragDropInterf(kTestDialog, task, phase)
  {
    CDialogInterf* dialog = GetDialog();
    auto* list = dialog ? dynamic_cast<CListBoxInterf*>(dialog->FindControl("MLBOX_INVENTORY")) : nullptr;
    const StackSide::Layout layout{TakeRect("IMG_LSLOT1"), 2,    TakeRect("IMG_ARMOR"),
                                   TakeRect("IMG_WEAPON"), list, false};
    m_first = std::make_unique<StackSide>(this, task, phase, first, layout);
    // The second group stands alone, without a StackSide around it, so the screen itself registers
    // it below as a source and as a target of drags.
    m_second = std::make_unique<CDDStackGroup>(second, phase->GetObjectMap(), this, TakeRect("IMG_RSLOT1"), 1,
                                               task, phase, this);
    AddDropSource(m_second.get());
    AddDropTarget(m_second.get());
    BindButton(dialog, "BTN_CLOSE", kTestDialog,
               new CButtonIntHandlerTempl<CDragDropTestScreen>(this, &CDragDropTestScreen::OnClose),
               kEscapeKey);
  }

  // The body runs while m_second still exists; the members go after it and the base class last.
  // Without these two calls the base class would be left with pointers to a deleted group.
  ~CDragDropTestScreen() override
  {
    RemoveDropSource(m_second.get());
    RemoveDropTarget(m_second.get());
  }

  // The id of the changed object picks one reaction, and the first match wins. While a unit is
  // being dragged out of the second group, a change of that stack does not clear the group, so the
  // drag keeps the places it started from.
  void OnObjectChanged(IKelScenarioObject* object) override
  {
    const CKelmoraID* id = object ? object->GetId() : nullptr;
    if (id == nullptr)
      return;
    if (*id == m_first->GetStackId())
      m_first->Rebuild();
    else if (*id == m_second->GetOwnerId() && GetDragSource() != m_second.get())
      m_second->Clear();
    else if (id->GetType() == CKelItem::kIdType)
      m_first->RefillItems();
    // The redraw is asked for even when no branch above matched, but not while the screen is
    // inactive.
    if (IsActive())
      Invalidate();
  }

  int OnKey(std::uint16_t key, std::uint16_t keyData) override
  {
    // Escape closes the screen only when nothing is being dragged. During a drag the key goes on
    // to the base class instead.
    if (key == kEscapeKey && GetDragSource() == nullptr)
    {
      OnClose();
      return 1;
    }
    return CKelDragDropInterf::OnKey(key, keyData);
  }

  // The screen keeps ownership. The constructor fills both pointers, so they are set for as long
  // as the screen exists, and callers must not use them after it closes.
  StackSide* First() const { return m_first.get(); }
  CDDStackGroup* Second() const { return m_second.get(); }
  // Asked from the live control on each call; an all-zero rectangle when the dialog or the list is
  // missing.
  RECT ListRect() const
  {
    CInterface* list = GetDialog() ? GetDialog()->FindControl("MLBOX_INVENTORY") : nullptr;
    return list ? list->GetRect() : RECT{0, 0, 0, 0};
  }

private:
  void OnClose() { Close(); }

  // The rectangle of a placeholder, which goes.
  RECT TakeRect(const char* name)
  {
    CDialogInterf* dialog = GetDialog();
    CInterface* control = dialog ? dialog->FindControl(name) : nullptr;
    if (control == nullptr)
      return RECT{0, 0, 0, 0};
    // Copied before the control is deleted, since the control cannot be asked afterwards. A second
    // call with the same name finds nothing and returns the zero rectangle.
    const RECT rect = control->GetRect();
    dialog->DeleteControl(name);
    return rect;
  }

  std::unique_ptr<StackSide> m_first;
  std::unique_ptr<CDDStackGroup> m_second;
};

// A new stack of the player on the nearest cell around the stack where one
// may stand, led by a leader of the same type; invalid when none.
CKelmoraID AddStackBeside(CKelmoraScenarioMap& map, const CKelmoraID& stackId, const CKelmoraID& player)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  // A missing stack leaves the type null too, so the one check below covers both cases and the
  // position is read only from a stack that exists.
  const CKelmoraID* leaderType = stack ? GetUnitTypeId(stack->GetLeaderId(), &map) : nullptr;
  if (leaderType == nullptr)
    return CKelmoraID();
  const MapPosition at = *stack->GetPosition();
  // Each reach scans the whole square around the stack, from 3 by 3 cells up to 11 by 11, row by
  // row, trying inner cells again. For a stack at (10, 10) the first cells are (9, 9), (10, 9) and
  // (11, 9), so nearest means the smallest square, not the shortest line.
  for (int reach = 1; reach < 6; ++reach)
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
      {
        const MapPosition cell{at.x + dx, at.y + dy};
        // The call with 0 has to succeed before the one with 1 is made; when either fails, the
        // search goes on with the next cell.
        if (!ApplyCreateStack(*leaderType, cell, CTurnNumber(1), &map, 0) ||
            !ApplyCreateStack(*leaderType, cell, CTurnNumber(1), &map, 1))
          continue;
        // The new stack's id is found by looking at its cell, and the player is made its owner
        // only then. A failure here ends the search, because a stack has already been created and
        // another cell would add one more.
        const CKelmoraID* created = GetKelmoraPlan(&map)->FindObjectAt(cell, CKelStack::kIdType);
        if (created == nullptr || !ApplyChangeStackOwner(*created, &player, &map, 1))
          return CKelmoraID();
        return *created;
      }
  return CKelmoraID();
}

// The first place of the group holding a small unit that does not lead.
int SmallFollower(const CDDStackGroup& group, IKelmoraObjectMap* map)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &group.GetOwnerId());
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    const CKelmoraID* unit = group.GetShownUnit(position);
    // Flipping the lowest bit gives the other place of a pair: 0 and 1, 2 and 3, and so on. A unit
    // shown in both places of its pair is a large one and is skipped, as is the leader.
    if (unit && stack && !CKelmoraID::Equal(unit, stack->GetLeaderId()) &&
        !CKelmoraID::Equal(unit, group.GetShownUnit(position ^ 1)))
      return position;
  }
  return -1;
}

// The lowest place showing nothing, or -1 when the group is full. It goes by what the group
// displays, not by the stack in the scenario.
int EmptyPlace(const CDDStackGroup& group)
{
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    if (group.GetShownUnit(position) == nullptr)
      return position;
  return -1;
}

// The leader is read from the scenario and looked for among the units the group displays. The
// result is -1 when the stack is gone or its leader is not shown, which the last check of the
// refused drop relies on.
int LeaderPlace(const CDDStackGroup& group, IKelmoraObjectMap* map)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &group.GetOwnerId());
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    if (stack && CKelmoraID::Equal(group.GetShownUnit(position), stack->GetLeaderId()))
      return position;
  return -1;
}

// The leader's slot an item is meant for: weapons in the second, the rest
// in the first.
int SlotFor(const CKelmoraID& item, IKelmoraObjectMap* map)
{
  // An item without a known type or category falls into slot 0. The number is used both for the
  // slot on the screen and for the stack's equipped item, so the two must count alike.
  IItem* type = FindItemTypeOf(item, map);
  const LItemCategory* category = type ? type->GetCategory() : nullptr;
  return category && *category == LItemCategory::L_WEAPON ? 1 : 0;
}

// Does nothing when there is no cursor object. The cursor is hidden from the start up to the first
// drag, so the picture of the freshly opened screen is taken without it.
void ShowCursor(bool visible)
{
  if (SmartPtr<CCursor> cursor = CCursor::Get())
    cursor->SetVisible(visible);
}
}

int main(int argc, char** argv)
{
  if (argc < 4)
  {
    std::fprintf(stderr, "usage: dnd_scene <EXE folder> <work folder> <test dialog script>\n");
    return 2;
  }
  g_work = argv[2];
  const std::string script = argv[3];
  std::filesystem::create_directories(g_work);
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame});
  zvtest::SceneGame game;
  // These variables carry results from one step to the next. The steps capture them by reference,
  // so they are declared outside the function given to RunGame. The screen is null until the
  // second step opens it, and later steps use it unchecked, so their order matters.
  CDragDropTestScreen* screen = nullptr;
  CKelmoraID first;
  CKelmoraID second;
  CKelmoraID item;
  int from = -1;
  int to = -1;
  int slot = 0;
  // The point where the current drag is held. The step that grabs sets it, and the next step
  // releases the button at the same point.
  POINT at{0, 0};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        ShowCursor(false);
        // A step's function is called repeatedly until it returns true. IsStepStart marks the
        // first call, where the input is given; the later calls wait for its effect.
        zvtest::LoopScript steps;
        auto shot = [&](const char* name)
        { return zvtest::SceneShotWhenShown(steps, screen, g_work, name, g_failures); };
        // Asks the phase again on every call, as there is no game to ask while the steps are still
        // being added.
        auto map = [&] { return game.phase->GetObjectMap(); };
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddStep(
            steps, "the skirmish starts with two stacks of the player and a wearable item",
            [&]
            {
              if (!steps.IsStepStart())
                return game.Tasks() != nullptr && zvtest::ScenePresented() && steps.StepAge() > 300;
              // Fills first, item and second while the scenario is being prepared. With no stacks
              // it returns early and leaves the ids invalid, which the check after Start reports.
              auto prepare = [&](CKelmoraScenarioMap& scenario, const CKelmoraID& human)
              {
                const std::vector<CKelmoraID> stacks = zvtest::ScenePlayerStacks(&scenario, &human);
                if (stacks.empty())
                  return;
                first = stacks[0];
                item = zvtest::SceneGiveWearable(&scenario, first, g_failures);
                second = AddStackBeside(scenario, first, human);
              };
              // Start stands first in the condition on purpose: the ids are tested only after it
              // has had the chance to run prepare.
              if (!game.Start(g_failures, prepare) || !item.IsValid() || !second.IsValid())
                g_failures.push_back("the skirmish gives no two stacks with an item");
              return false;
            });
        zvtest::SceneAddStep(steps, "the test screen opens",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // The script has to be loaded before the task is created, because
                                 // the screen's constructor already looks for its controls in the
                                 // dialog.
                                 CAutoDialog* dialogs = CKelmora::GetInstance().GetInterfDialogs();
                                 if (dialogs == nullptr || !dialogs->LoadFile(script.c_str()))
                                   g_failures.push_back("the test dialog does not load: " + script);
                                 auto* task = new CTaskOpenInterfParam<CDragDropTestScreen>(
                                     game.Tasks(), game.phase.get(), first, second);
                                 screen = task->GetScreen();
                                 game.Tasks()->SetTask(task);
                               }
                               return shot("screen");
                             });
        zvtest::SceneAddStep(steps, "a unit is held over an empty place of the other group",
                             [&]
                             {
                               CDDStackGroup* group = screen->First()->GetGroup();
                               if (steps.IsStepStart())
                               {
                                 // Both places are chosen before the button goes down, and kept,
                                 // since the next two steps check the same places.
                                 from = SmallFollower(*group, map());
                                 to = EmptyPlace(*screen->Second());
                                 if (from < 0 || to < 0)
                                 {
                                   g_failures.push_back("no unit to move to the other group");
                                   return false;
                                 }
                                 ShowCursor(true);
                                 at = zvtest::SceneCentre(screen->Second()->GetPositionRect(to));
                                 // Grabs the unit and carries it to the empty place without
                                 // letting go. The button stays down until the next step releases
                                 // it, so the picture shows the drag under way.
                                 zvtest::SceneGrab(zvtest::SceneCentre(group->GetPositionRect(from)), at);
                                 return false;
                               }
                               // The picture waits until the screen names this group as the
                               // source, that is, until the drag has really begun.
                               if (screen->GetDragSource() != group)
                                 return false;
                               return shot("unit-over");
                             });
        zvtest::SceneAddStep(steps, "the unit dropped there shows in the other group after the refresh",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::SceneRelease(at);
                                 return false;
                               }
                               // The unit has to show in its new place and the drag has to be over
                               // before anything is judged.
                               if (screen->Second()->GetShownUnit(to) == nullptr ||
                                   screen->GetDragSource() != nullptr)
                                 return false;
                               if (steps.StepAge() < 300)
                                 return false;
                               // Checked before the refresh, so the drop itself must have emptied
                               // the old place. On failure the step ends without refreshing.
                               if (screen->First()->GetGroup()->GetShownUnit(from) != nullptr)
                               {
                                 g_failures.push_back("the moved unit still shows in its first group");
                                 return true;
                               }
                               // Both stacks are named because the move changed both: one lost the
                               // unit and the other gained it.
                               game.Refresh({first, second});
                               return true;
                             });
        zvtest::SceneAddStep(steps, "the moved unit stays after the refresh",
                             [&]
                             {
                               // Waits for the unit to show again after the refresh, so that the
                               // picture is not taken of a group still being filled.
                               if (screen->Second()->GetShownUnit(to) == nullptr)
                                 return false;
                               return shot("unit-moved");
                             });
        zvtest::SceneAddStep(steps, "an item is held over its slot",
                             [&]
                             {
                               CDDStackInventoryDisplay* inventory = screen->First()->GetInventory();
                               if (steps.IsStepStart())
                               {
                                 // The list is dragged from by line, so the item's line is looked
                                 // up first and turned into a point inside the list's rectangle.
                                 const int line = inventory->GetCounter()->LineOfItem(item);
                                 slot = SlotFor(item, map());
                                 at = zvtest::SceneCentre(screen->First()->GetSlot(slot)->GetRect());
                                 zvtest::SceneGrab(zvtest::SceneLineCentre(screen->ListRect(), line, 40), at);
                                 return false;
                               }
                               if (screen->GetDragSource() != inventory)
                                 return false;
                               return shot("item-over");
                             });
        zvtest::SceneAddStep(steps, "the item dropped there is worn after the refresh",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::SceneRelease(at);
                                 return false;
                               }
                               const CKelStack* stack = FindObjectAs<CKelStack>(map(), &first);
                               // This looks at the stack in the scenario, not at the screen: the
                               // item must be in the slot it was dropped on. What the screen shows
                               // is left to the next step.
                               if (stack == nullptr ||
                                   !CKelmoraID::Equal(stack->GetEquippedItem(slot), &item) ||
                                   screen->GetDragSource() != nullptr || steps.StepAge() < 300)
                                 return false;
                               game.Refresh({first, item});
                               return true;
                             });
        zvtest::SceneAddStep(steps, "the worn item shows in its slot",
                             [&]
                             {
                               // Here the slot on the screen is asked, so the step passes only
                               // once the display has caught up with the scenario.
                               if (!CKelmoraID::Equal(screen->First()->GetSlot(slot)->GetItem(), &item))
                                 return false;
                               return shot("item-equipped");
                             });
        zvtest::SceneAddStep(steps, "a leader held over the other leader is refused",
                             [&]
                             {
                               CDDStackGroup* group = screen->Second();
                               if (steps.IsStepStart())
                               {
                                 // This drag runs the other way, from the second group to the
                                 // first, and ends on the place of the first stack's leader.
                                 const int leader = LeaderPlace(*group, map());
                                 const int other = LeaderPlace(*screen->First()->GetGroup(), map());
                                 if (leader < 0 || other < 0)
                                 {
                                   g_failures.push_back("no leaders to hold over each other");
                                   return false;
                                 }
                                 at =
                                     zvtest::SceneCentre(screen->First()->GetGroup()->GetPositionRect(other));
                                 zvtest::SceneGrab(zvtest::SceneCentre(group->GetPositionRect(leader)), at);
                                 return false;
                               }
                               if (screen->GetDragSource() != group)
                                 return false;
                               return shot("leader-refused");
                             });
        zvtest::SceneAddStep(steps, "the refused drop changes nothing",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::SceneRelease(at);
                                 return false;
                               }
                               // A refused drop gives no new unit to wait for, so the end of the
                               // drag is the only sign that it has been handled.
                               if (screen->GetDragSource() != nullptr)
                                 return false;
                               const CKelStack* stack = FindObjectAs<CKelStack>(map(), &second);
                               // The second stack must still exist and its group must still show
                               // its leader.
                               if (stack == nullptr || LeaderPlace(*screen->Second(), map()) < 0)
                                 g_failures.push_back("the refused leader left its group");
                               ShowCursor(false);
                               return true;
                             });
        zvtest::SceneAddClosingSteps(steps, game);
        // Up to here the steps were only added; this runs them. The game is ended afterwards,
        // while the objects the steps refer to still exist.
        gaveUp = steps.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "dnd-");
}
