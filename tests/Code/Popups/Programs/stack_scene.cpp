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
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Stacks/CManageStkInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "SceneGame.h"
#include "SceneKit.h"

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
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame});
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
        zvtest::SceneAddMenusStep(script);
        zvtest::SceneAddStep(script, "the skirmish starts with a wearable item in the player's stack",
                             [&]
                             {
                               if (!script.IsStepStart())
                                 return item.IsValid() && game.Tasks() != nullptr &&
                                        zvtest::ScenePresented() && script.StepAge() > 300;
                               auto prepare = [&](CKelmoraScenarioMap& scenario, const CKelmoraID& human)
                               {
                                 stacks = zvtest::ScenePlayerStacks(&scenario, &human);
                                 if (!stacks.empty())
                                   item = zvtest::SceneGiveWearable(&scenario, stacks[0], g_failures);
                               };
                               if (!game.Start(g_failures, prepare) || !item.IsValid())
                               {
                                 for (const std::string& failure : g_failures)
                                   std::fprintf(stderr, "%s\n", failure.c_str());
                                 return false;
                               }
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
                manage = task->GetScreen();
                game.Tasks()->SetTask(task);
              }
              if (!zvtest::SceneShotWhenShown(script, manage, g_work, "manage-stack", g_failures))
                return false;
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
                                 zvtest::SceneDrag(zvtest::SceneCentre(group->GetPositionRect(from)),
                                                   zvtest::SceneCentre(group->GetPositionRect(to)));
                                 return false;
                               }
                               if (manage->GetSide()->GetGroup()->GetShownUnit(to) == nullptr ||
                                   script.StepAge() < 300)
                                 return false;
                               game.Refresh({stacks[0]});
                               return true;
                             });
        zvtest::SceneAddStep(script, "the moved unit shows after the refresh",
                             [&]
                             {
                               if (manage->GetSide()->GetGroup()->GetShownUnit(to) == nullptr)
                                 return false;
                               return zvtest::SceneShotWhenShown(script, manage, g_work, "manage-moved",
                                                                 g_failures);
                             });
        zvtest::SceneAddClosingSteps(script, game);
        gaveUp = script.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "stacks-");
}
