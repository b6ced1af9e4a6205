// The stack screens of a skirmish on a virtual X screen, as a player uses
// them: the game starts up to its menus; a client receives the skirmish
// "The Great March" as the server would send it, with an item its leader
// may wear given to the human player's stack. The stack
// management screen of that stack opens and a unit is dragged to another
// place, shown at once and again after the refresh the server would answer
// with. The stack's inventory shows each item's icon whole in its cell; a
// scroll dropped on an equipment place is refused with a box that tells
// where it goes; a potion dropped on the leader asks first, its icon staying
// in the inventory until the answer, and only Yes sends the request.
// The screens open over the scenario's briefing. Each picture is saved and
// compared with a screenshot. Run by run-on-xvfb.sh:
//   stack_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Stacks/CManageStkInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "SceneGame.h"
#include "SceneKit.h"
#include "ScreenShots.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Set once from the second program argument before a step runs. Pictures are saved here, and the
// potion check reads one back from here.
std::string g_work;
// Most checks add a line here and let the run go on, so one run can report several faults; the
// whole list goes to SceneFinish.
std::vector<std::string> g_failures;
// These names must match the ones the steps pass to SceneShotWhenShown, since SceneFinish gets
// this list and the work folder, not the steps.
const std::vector<std::string> kShots = {"manage-stack", "manage-moved", "scroll-on-slot", "potion-question"};
// The side of an inventory's cell on the stack screen.
constexpr int kStackSceneCell = 40;

// A new item of the first type of the category in the stack's inventory;
// invalid when no type of it can be made.
CKelmoraID GiveItemOf(CKelmoraScenarioMap& map, const CKelmoraID& stackId, const LItemCategory& category)
{
  // A null stack or a null table makes the loop below end before its first turn, so both cases
  // fall through to the invalid id.
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  // ApplyCreateItem stands last in the condition because it changes the map: it runs only for a
  // type of the wanted category, and when it fails the search goes on with the next type. The id
  // returned is that of the inventory's last entry, which relies on a new item being added at the
  // end.
  for (auto it = types ? types->Begin() : TItemTypeList::const_iterator();
       stack && types && it != types->End(); ++it)
    if (const IItem* type = FindItemType(it->first); type != nullptr && type->GetCategory() != nullptr &&
                                                     *type->GetCategory() == category &&
                                                     ApplyCreateItem(stackId, it->first, &map, 1))
      return *stack->GetInventory()->GetItemAt(stack->GetInventory()->GetItemCount() - 1);
  return CKelmoraID();
}

// The message box on top of the screens, or null.
CKelmoraMsgBox* TopBox()
{
  // The cast gives null both when nothing is on top and when the top screen is of another kind, so
  // a step can call this again and again while it waits for a box.
  return dynamic_cast<CKelmoraMsgBox*>(zvtest::SceneTop());
}

// Gives an empty string when there is no box, no dialog, or no text box named TXT_INFO, so that a
// check on the text records a failure instead of following a null pointer.
std::string BoxText(CKelmoraMsgBox* box)
{
  auto* text = box != nullptr && box->GetDialog() != nullptr
                   ? dynamic_cast<CTextBoxInterf*>(box->GetDialog()->FindControl("TXT_INFO"))
                   : nullptr;
  return text != nullptr ? text->GetText() : "";
}

// The place of the group's leader; -1 when it shows none.
int LeaderPlace(const CDDStackGroup& group, const CKelStack& stack)
{
  // The place is found by comparing the ids the group shows with the leader's id in the scenario,
  // so it follows what is on the screen.
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    if (CKelmoraID::Equal(group.GetShownUnit(position), stack.GetLeaderId()))
      return position;
  return -1;
}

// The first occupied place of a small unit and the first empty place.
bool MovePlaces(const CDDStackGroup& group, int* from, int* to)
{
  *from = -1;
  *to = -1;
  // Both places are found in one pass, and the tests for a negative value keep the first match of
  // each.
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    const bool shown = group.GetShownUnit(position) != nullptr;
    // Flipping the lowest bit pairs places 0 and 1, 2 and 3, and so on. A unit that fills both
    // places of a pair shows the same id in each and is passed over. With one unit on 0 and 1,
    // another on 2 and nothing on 3, from becomes 2 and to becomes 3.
    const bool partnerSame =
        CKelmoraID::Equal(group.GetShownUnit(position), group.GetShownUnit(position ^ 1));
    if (shown && !partnerSame && *from < 0)
      *from = position;
    if (!shown && *to < 0)
      *to = position;
  }
  // On false at least one of the two is still -1 and must not be used as a place.
  return *from >= 0 && *to >= 0;
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: stack_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  // Creates missing parent folders too, and an existing folder is no error, so the same work
  // folder can be used again.
  std::filesystem::create_directories(g_work);
  // Must come before RunGame, as the stack screens open over the scenario's briefing.
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame});
  // The game and the variables below are declared outside the callback because the steps hold them
  // by reference and pass values on: one step fills an id, a pointer or a place that later steps
  // read.
  zvtest::SceneGame game;
  CManageStkInterf* manage = nullptr;
  std::vector<CKelmoraID> stacks;
  CKelmoraID item;
  CKelmoraID scroll;
  CKelmoraID potion;
  // The host's count of sent requests at the moment the potion is dropped; the No and Yes steps
  // measure against it.
  int sentBefore = 0;
  int from = -1;
  int to = -1;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // A visible cursor would be drawn into the pictures and could spoil the comparison with
        // the screenshots.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript script;
        zvtest::SceneAddMenusStep(script);
        zvtest::SceneAddStep(script, "the skirmish starts with a wearable item in the player's stack",
                             [&]
                             {
                               // A step's function is called repeatedly until it returns true. The
                               // first call starts the game; the later ones only wait here until
                               // the item exists, the tasks are there, a picture has been
                               // presented and the step's age is above 300.
                               if (!script.IsStepStart())
                                 return item.IsValid() && game.Tasks() != nullptr &&
                                        zvtest::ScenePresented() && script.StepAge() > 300;
                               // Handed to Start so that the three items are put into the
                               // scenario; their ids are kept for the steps that drag them.
                               auto prepare = [&](CKelmoraScenarioMap& scenario, const CKelmoraID& human)
                               {
                                 stacks = zvtest::ScenePlayerStacks(&scenario, &human);
                                 // Without a stack the three ids stay invalid, which the test
                                 // after Start catches.
                                 if (stacks.empty())
                                   return;
                                 item = zvtest::SceneGiveWearable(&scenario, stacks[0], g_failures);
                                 scroll = GiveItemOf(scenario, stacks[0], LItemCategory::L_SCROLL);
                                 potion = GiveItemOf(scenario, stacks[0], LItemCategory::L_POTION_BOOST);
                               };
                               if (!game.Start(g_failures, prepare) || !item.IsValid() || !scroll.IsValid() ||
                                   !potion.IsValid())
                               {
                                 // Printed at once, so the reason for a failed start is on the
                                 // error stream before the script ends.
                                 for (const std::string& failure : g_failures)
                                   std::fprintf(stderr, "%s\n", failure.c_str());
                                 return false;
                               }
                               // A good start also returns false, because the step is finished by
                               // the waiting branch above on a later call.
                               return false;
                             });
        zvtest::SceneAddStep(
            script, "the stack management screen opens",
            [&]
            {
              if (script.IsStepStart())
              {
                auto* task =
                    new CTaskOpenInterfParam<CManageStkInterf>(game.Tasks(), game.phase.get(), stacks[0]);
                // The screen belongs to the task just made, and the later steps use this pointer,
                // so the task must stay open until they are done.
                manage = task->GetScreen();
                game.Tasks()->SetTask(task);
              }
              // False until the picture has been taken, so the step is simply asked again.
              if (!zvtest::SceneShotWhenShown(script, manage, g_work, "manage-stack", g_failures))
                return false;
              // Reads the saved picture, so it has to follow the shot.
              zvtest::SceneKit::ExpectNoBlackBox(g_work, "manage-stack", g_failures);
              return true;
            });
        zvtest::SceneAddStep(script, "a unit is dragged to an empty place",
                             [&]
                             {
                               CDDStackGroup* group = manage->GetSide()->GetGroup();
                               if (script.IsStepStart())
                               {
                                 if (!MovePlaces(*group, &from, &to))
                                 {
                                   g_failures.push_back("no unit to move to an empty place");
                                   return false;
                                 }
                                 // The drag runs from centre to centre, so small shifts in the
                                 // layout still hit the right places.
                                 zvtest::SceneDrag(zvtest::SceneCentre(group->GetPositionRect(from)),
                                                   zvtest::SceneCentre(group->GetPositionRect(to)));
                                 return false;
                               }
                               // The unit must show in its new place before any refresh, which
                               // proves that the screen itself moves it. Only then does the
                               // refresh below play the server's answer.
                               if (manage->GetSide()->GetGroup()->GetShownUnit(to) == nullptr ||
                                   script.StepAge() < 300)
                                 return false;
                               game.Refresh({stacks[0]});
                               return true;
                             });
        zvtest::SceneAddStep(script, "the moved unit shows after the refresh",
                             [&]
                             {
                               // The place is the one chosen before the drag, so a refresh that
                               // put the unit back would keep this step from finishing.
                               if (manage->GetSide()->GetGroup()->GetShownUnit(to) == nullptr)
                                 return false;
                               return zvtest::SceneShotWhenShown(script, manage, g_work, "manage-moved",
                                                                 g_failures);
                             });
        zvtest::SceneAddStep(script, "the inventory shows each item's icon whole in its cell",
                             [&]
                             {
                               CDDStackInventoryDisplay* inventory = manage->GetSide()->GetInventory();
                               // An icon of exactly 40 by 40 passes, while 41 in either direction
                               // is recorded. Lines without a picture are skipped.
                               for (int line = 0; line < inventory->GetPictureCount(); ++line)
                                 if (ITransImage* icon = inventory->GetLinePicture(line);
                                     icon != nullptr && (icon->GetWidth() > kStackSceneCell ||
                                                         icon->GetHeight() > kStackSceneCell))
                                   g_failures.push_back("the icon of inventory line " + std::to_string(line) +
                                                        " is " + std::to_string(icon->GetWidth()) + " x " +
                                                        std::to_string(icon->GetHeight()) +
                                                        ", larger than its cell: it shows cut");
                               // At least three pictures are expected: the wearable item, the
                               // scroll and the potion given at the start.
                               return inventory->GetPictureCount() >= 3;
                             });
        zvtest::SceneAddStep(
            script, "a scroll dropped on an equipment place is refused with a word",
            [&]
            {
              StackSide* side = manage->GetSide();
              if (script.IsStepStart())
              {
                // The line is looked up by the item's id, so the step does not depend on the order
                // of the inventory.
                const int line = side->GetInventory()->GetCounter()->LineOfItem(scroll);
                zvtest::SceneDrag(
                    zvtest::SceneLineCentre(side->GetInventory()->GetListRect(), line, kStackSceneCell),
                    zvtest::SceneCentre(side->GetSlot(0)->GetRect()));
                return false;
              }
              CKelmoraMsgBox* box = TopBox();
              if (box == nullptr)
                return false;
              // The whole text must equal the interface text of this id. A different text is
              // recorded, but the picture is still taken and the box still closed.
              if (BoxText(box) != InterfText(CKelmoraID("X005TA0793")))
                g_failures.push_back("the scroll's refusal says '" + BoxText(box) + "'");
              if (!zvtest::SceneShotWhenShown(script, box, g_work, "scroll-on-slot", g_failures))
                return false;
              // Closes the box; the potion step that follows reports a failure if one is still
              // open.
              zvtest::ScenePress(SDLK_RETURN);
              return true;
            });
        // Whether the stack's inventory shows the potion's icon on its line,
        // and, where a picture is named, whether the picture shows it there
        // under the question (strokes lighter than the cell's dark ground).
        int potionLine = -1;
        auto potionShown = [&](const char* shot)
        {
          const CDDStackInventoryDisplay* inventory = manage->GetSide()->GetInventory();
          const int line = inventory->GetCounter()->LineOfItem(potion);
          if (line < 0 || inventory->GetLinePicture(line) == nullptr)
            return false;
          // Without a picture name, the line and its icon in the control are proof enough.
          if (shot == nullptr)
            return true;
          // Uses the line the potion had when it was dragged, as the picture must show the icon at
          // that spot.
          const POINT centre = zvtest::SceneLineCentre(inventory->GetListRect(), potionLine, kStackSceneCell);
          // A square of 28 by 28 inside the cell of 40 leaves 6 pixels free on each side, so the
          // cell's edges do not count as the icon. A centre at x 100 gives 86 to 114.
          const RECT cell{centre.x - 14, centre.y - 14, centre.x + 14, centre.y + 14};
          return zvtest::CountBrightPixels(g_work + "/" + shot + ".bmp", cell, 250) > 30;
        };
        // Drops the potion on the leader and waits for the question.
        auto askPotion = [&](const char* shot)
        {
          CDDStackGroup* group = manage->GetSide()->GetGroup();
          const CKelStack* stack = FindObjectAs<CKelStack>(game.phase->GetObjectMap(), &stacks[0]);
          if (script.IsStepStart())
          {
            // Taken before the drag, so a request sent by the drop itself is counted.
            sentBefore = game.host.sent;
            const int line = manage->GetSide()->GetInventory()->GetCounter()->LineOfItem(potion);
            potionLine = line;
            const int leader = stack != nullptr ? LeaderPlace(*group, *stack) : -1;
            // A box left over from an earlier step would be taken for the question, so an open box
            // is a failure here too.
            if (line < 0 || leader < 0 || TopBox() != nullptr)
            {
              g_failures.push_back("no potion in the inventory, no leader shown or a box left open");
              return false;
            }
            zvtest::SceneDrag(zvtest::SceneLineCentre(manage->GetSide()->GetInventory()->GetListRect(), line,
                                                      kStackSceneCell),
                              zvtest::SceneCentre(group->GetPositionRect(leader)));
            return false;
          }
          CKelmoraMsgBox* box = TopBox();
          // No question will come once the request is out, so the step records this and ends
          // instead of waiting for a box.
          if (box == nullptr && game.host.sent > sentBefore)
          {
            g_failures.push_back("the potion was drunk without a question");
            return true;
          }
          // With a null name the picture is left out, and the step goes on as soon as the box is
          // there.
          if (box == nullptr ||
              (shot != nullptr && !zvtest::SceneShotWhenShown(script, box, g_work, shot, g_failures)))
            return false;
          // Only the item type's name has to occur in the question; the rest of the wording is not
          // checked.
          const IItem* type = FindItemTypeOf(potion, game.phase->GetObjectMap());
          if (type == nullptr || BoxText(box).find(type->GetName()) == std::string::npos)
            g_failures.push_back("the potion's question says '" + BoxText(box) + "'");
          // Comes after the shot, because with a name it reads the picture file just saved.
          if (!potionShown(shot))
            g_failures.push_back("the potion's icon left the inventory while the question is open");
          // The box is left open on purpose: the step after this one answers it.
          return script.StepAge() > 300;
        };
        zvtest::SceneAddStep(script, "a potion dropped on the leader asks first",
                             [&] { return askPotion("potion-question"); });
        zvtest::SceneAddStep(script, "No leaves the potion undrunk",
                             [&]
                             {
                               // Escape answers No.
                               if (script.IsStepStart())
                                 zvtest::ScenePress(SDLK_ESCAPE);
                               // Besides the closed box, the wait gives a wrongly sent request
                               // time to be counted before the check below.
                               if (TopBox() != nullptr || script.StepAge() < 300)
                                 return false;
                               if (game.host.sent != sentBefore)
                                 g_failures.push_back("No sent a request");
                               if (!potionShown(nullptr))
                                 g_failures.push_back("the potion's icon is not back after No");
                               return true;
                             });
        // Asks anew and takes a new count of sent requests, so the Yes step measures from this
        // drop. No picture is needed a second time.
        zvtest::SceneAddStep(script, "the potion dropped again asks again",
                             [&] { return askPotion(nullptr); });
        zvtest::SceneAddStep(script, "Yes sends the potion's request",
                             [&]
                             {
                               // Return answers Yes.
                               if (script.IsStepStart())
                                 zvtest::ScenePress(SDLK_RETURN);
                               if (TopBox() != nullptr || script.StepAge() < 300)
                                 return false;
                               // Exactly one request is right. From a count of 4, 5 passes, while
                               // 6 is recorded as 2 requests and 4 as 0.
                               if (game.host.sent != sentBefore + 1)
                                 g_failures.push_back(
                                     "Yes sent " + std::to_string(game.host.sent - sentBefore) + " requests");
                               return true;
                             });
        zvtest::SceneAddClosingSteps(script, game);
        // The steps added above run only here. They refer to locals of this callback, such as the
        // script and the potion's line, so the run must end before it returns.
        gaveUp = script.Run(shell);
        game.End();
        // Failed checks do not change this value; they reach SceneFinish through the list of
        // failures.
        return 0;
      },
      argv[1]);
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "stacks-");
}
