// The stack screens of a skirmish on a virtual X screen, as a player uses
// them: the game starts up to its menus; a client receives the skirmish
// "The Great March" as the server would send it, with an item its leader
// may wear given to the human player's stack. The stack
// management screen of that stack opens and a unit is dragged to another
// place, shown at once and again after the refresh the server would answer
// with.
// The screens open over the scenario's briefing. Each picture is saved and
// compared with a screenshot. Run by run-on-xvfb.sh:
//   stack_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/Briefing/InstallBriefings.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Stacks/CManageStkInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "SceneGame.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
std::string g_work;
std::vector<std::string> g_failures;
const std::vector<std::string> kShots = {"manage-stack", "manage-moved"};

POINT Centre(const RECT& rect)
{
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A left-button drag from one point to another.
void Drag(const POINT& from, const POINT& to)
{
  zvtest::PushMouseMove(from.x, from.y);
  zvtest::PushMouseButton(true, from.x, from.y);
  zvtest::PushMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
  zvtest::PushMouseMove(to.x, to.y);
  zvtest::PushMouseButton(false, to.x, to.y);
}

// The player's stacks, in list order.
std::vector<CKelmoraID> PlayerStacks(IKelmoraObjectMap* map, const CKelmoraID* player)
{
  std::vector<CKelmoraID> stacks;
  const CKelStackList* list = GetStackList(map);
  for (auto it = list ? list->Begin() : CKelStackList::const_iterator(); list && it != list->End(); ++it)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &*it);
    if (stack && player && CKelmoraID::Equal(stack->GetOwnerId(), player))
      stacks.push_back(*it);
  }
  return stacks;
}

// A new item in the stack's inventory that its leader may wear.
CKelmoraID GiveWearable(IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  for (auto it = types ? types->Begin() : TItemTypeList::const_iterator();
       stack && types && it != types->End(); ++it)
  {
    if (!ApplyCreateItem(stackId, it->first, map, 1))
      continue;
    const CKelInventory* inventory = stack->GetInventory();
    const CKelmoraID item = *inventory->GetItemAt(inventory->GetItemCount() - 1);
    if (stack->CanEquipItem(&item, map))
      return item;
    ApplyDestroyItem(stackId, item, map, 1);
  }
  g_failures.push_back("no item the leader may wear");
  return CKelmoraID();
}

// The first occupied place of a small unit and the first empty place.
bool MovePlaces(const CDDStackGroup& group, int* from, int* to)
{
  *from = -1;
  *to = -1;
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    const bool shown = group.GetShownUnit(position) != nullptr;
    const bool partnerSame =
        CKelmoraID::Equal(group.GetShownUnit(position), group.GetShownUnit(position ^ 1));
    if (shown && !partnerSame && *from < 0)
      *from = position;
    if (!shown && *to < 0)
      *to = position;
  }
  return *from >= 0 && *to >= 0;
}

// The step, named on the error stream when it begins, so a run that hangs
// tells where.
void AddStep(zvtest::LoopScript& script, const char* name, std::function<bool()> step)
{
  script.Add(name,
             [&script, name, step]
             {
               if (script.IsStepStart())
                 std::fprintf(stderr, "step: %s\n", name);
               return step();
             });
}

// Waits until the screen shows, then takes its picture.
bool ShotWhenShown(zvtest::LoopScript& script, CInterface* screen, const char* name)
{
  if (screen == nullptr || zvtest::SceneTop() != screen || !zvtest::ScenePresented() ||
      script.StepAge() < 300)
    return false;
  return zvtest::SceneShoot(g_work, name, g_failures);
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
  std::filesystem::create_directories(g_work);
  InstallBriefings();
  zvtest::SceneGame game;
  CManageStkInterf* manage = nullptr;
  std::vector<CKelmoraID> stacks;
  CKelmoraID item;
  int from = -1;
  int to = -1;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript script;
        AddStep(script, "the game reaches its menus",
                [&]
                { return CKelmora::GetInstance().GetMenuPhase() != nullptr && zvtest::ScenePresented(); });
        AddStep(script, "the skirmish starts with a wearable item in the player's stack",
                [&]
                {
                  if (!script.IsStepStart())
                    return item.IsValid() && game.Tasks() != nullptr && zvtest::ScenePresented() &&
                           script.StepAge() > 300;
                  auto prepare = [&](CKelmoraScenarioMap& scenario, const CKelmoraID& human)
                  {
                    stacks = PlayerStacks(&scenario, &human);
                    if (!stacks.empty())
                      item = GiveWearable(&scenario, stacks[0]);
                  };
                  if (!game.Start(g_failures, prepare) || !item.IsValid())
                  {
                    for (const std::string& failure : g_failures)
                      std::fprintf(stderr, "%s\n", failure.c_str());
                    return false;
                  }
                  return false;
                });
        AddStep(script, "the stack management screen opens",
                [&]
                {
                  if (script.IsStepStart())
                  {
                    auto* task =
                        new CTaskOpenInterfParam<CManageStkInterf>(game.Tasks(), game.phase.get(), stacks[0]);
                    manage = task->GetScreen();
                    game.Tasks()->SetTask(task);
                  }
                  return ShotWhenShown(script, manage, "manage-stack");
                });
        AddStep(script, "a unit is dragged to an empty place",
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
                    Drag(Centre(group->GetPositionRect(from)), Centre(group->GetPositionRect(to)));
                    return false;
                  }
                  if (manage->GetSide()->GetGroup()->GetShownUnit(to) == nullptr || script.StepAge() < 300)
                    return false;
                  game.Refresh({stacks[0]});
                  return true;
                });
        AddStep(script, "the moved unit shows after the refresh",
                [&]
                {
                  if (manage->GetSide()->GetGroup()->GetShownUnit(to) == nullptr)
                    return false;
                  return ShotWhenShown(script, manage, "manage-moved");
                });
        AddStep(script, "Esc closes the screen",
                [&]
                {
                  if (script.IsStepStart())
                    zvtest::ScenePress(SDLK_ESCAPE);
                  return zvtest::SceneTop() == game.phase->GetCurrentScreen();
                });
        AddStep(script, "the game ends",
                [&]
                {
                  game.End();
                  CKelmora::GetInstance().Quit();
                  return false;
                });
        gaveUp = script.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  int status = code == 0 ? 0 : 1;
  if (!gaveUp.empty() && gaveUp != "the game ends")
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : g_failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= g_failures.empty() ? 0 : 1;
  status |= zvtest::SceneCompare(g_work, kShots, "stacks-");
  return status;
}
