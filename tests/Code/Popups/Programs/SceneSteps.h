#pragma once

#include "App/Screens/ScreenMakers.h"
#include "Base/CKelmoraID.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "SceneGame.h"
#include "SceneGold.h"

#include <functional>
#include <string>
#include <vector>

class CDialogInterf;
class CKelmoraScenarioMap;

// The steps that the stack and site scenes share: the skirmish's start,
// a screen opened from the map's makers, and the question a drop
// asks before its request goes.
namespace zvtest
{
// Takes the human and the first of its stacks, and gives it the gold;
// false when the player has no stack.
bool SceneFirstStackWithGold(CKelmoraScenarioMap& scenario, const CKelmoraID& player, int gold,
                             CKelmoraID& human, CKelmoraID& stack);
// The skirmish starts, changed by the preparation first, and the human's
// turn begins; the step ends once the map is shown. A preparation that
// returns false notes the failure.
void SceneAddSkirmishStart(LoopScript& script, SceneGame& game, const char* name,
                           std::vector<std::string>& failures, const char* failure,
                           std::function<bool(CKelmoraScenarioMap&, const CKelmoraID& human)> prepare);
// Enter for the question a screen asks before it sends its request: the
// first press once the question has had time to open, again after a longer
// while when a slow pass opened it late, three at most. True once the
// request has gone.
bool SceneAnswerUntilSent(const LoopScript& script, const SceneGame& game, int sent, int& presses);
// What is wrong with the item's picture in the dialog's picture box: it
// should be the item type's icon alone, as large as the icon, without a
// face frame around it; empty when it is.
std::string SceneItemPictureFault(CDialogInterf* dialog, const char* box, const CKelmoraID& itemType);

// The screen the map's maker opens for the object, set as the phase's task;
// null, with the failure noted, when the maker makes another kind of screen.
template <class TScreen>
TScreen* SceneOpenScreen(SceneGame& game, ScreenKind kind, const CKelmoraID& object, CKelmoraID& stack,
                         std::vector<std::string>& failures, const char* failure)
{
  ITask* task = ScreenMakers::Make(kind, game.Tasks(), *game.phase, object, &stack);
  auto* open = dynamic_cast<CTaskOpenInterfParam<TScreen>*>(task);
  if (open == nullptr)
  {
    failures.push_back(failure);
    delete task;
    return nullptr;
  }
  game.Tasks()->SetTask(task);
  return open->GetScreen();
}

// A step that opens the screen and ends when `shown` says it is shown.
template <class TScreen>
void SceneAddOpenStep(LoopScript& script, SceneGame& game, const char* name, ScreenKind kind,
                      const CKelmoraID& object, CKelmoraID& stack, TScreen*& screen,
                      std::vector<std::string>& failures, const char* failure, std::function<bool()> shown)
{
  SceneAddStep(script, name,
               [&script, &game, kind, &object, &stack, &screen, &failures, failure, shown]
               {
                 if (script.IsStepStart())
                   screen = SceneOpenScreen<TScreen>(game, kind, object, stack, failures, failure);
                 return screen != nullptr && shown();
               });
}
}
