/*
 * Builds the opening of a scene and two checks its later steps use. The start step loads the
 * skirmish through SceneGame with the caller's preparation, which may use SceneFirstStackWithGold,
 * and then polls until the map is shown. Later, a step that has dropped something polls
 * SceneAnswerUntilSent, which compares the host's count of sent requests with the count the caller
 * took before the drop.
 */
#include "SceneSteps.h"

#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "SceneKit.h"
#include "Server/Actions/ActionChecks.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace zvtest
{
bool SceneFirstStackWithGold(CKelmoraScenarioMap& scenario, const CKelmoraID& player, int gold,
                             CKelmoraID& human, CKelmoraID& stack)
{
  human = player;
  const std::vector<CKelmoraID> stacks = ScenePlayerStacks(&scenario, &player);
  if (stacks.empty())
    return false;
  stack = stacks[0];
  // The last argument tells giving from paying: false adds the gold here, while a scene that
  // charges the player passes true. A bank that refuses the change makes the whole preparation
  // fail.
  return ChangePlayerBank(&scenario, player, SceneGold(gold), false);
}

void SceneAddSkirmishStart(LoopScript& script, SceneGame& game, const char* name,
                           std::vector<std::string>& failures, const char* failure,
                           std::function<bool(CKelmoraScenarioMap&, const CKelmoraID& human)> prepare)
{
  SceneAddStep(script, name,
               [&script, &game, &failures, failure, prepare]
               {
                 // Passes after the first only wait; the game is started once.
                 if (!script.IsStepStart())
                   return game.Tasks() != nullptr && ScenePresented() && script.StepAge() > 300;
                 // Stays false when Start fails before it calls the preparation, so either failure
                 // leads to the same note below.
                 bool prepared = false;
                 const bool started =
                     game.Start(failures, [&](CKelmoraScenarioMap& scenario, const CKelmoraID& human)
                                { prepared = prepare(scenario, human); });
                 if (!started || !prepared)
                   failures.push_back(failure);
                 else
                   game.BeginTurn();
                 return false;
               });
}

bool SceneAnswerUntilSent(const LoopScript& script, const SceneGame& game, int sent, int& presses)
{
  if (game.host.sent != sent)
    return true;
  // Enter goes out once the step is older than 400, then 800, then 1200, and not a fourth time.
  // The caller sets presses to 0 for each new question.
  if (script.StepAge() > 400u * static_cast<std::uint32_t>(presses + 1) && presses < 3)
  {
    ScenePress(SDLK_RETURN);
    ++presses;
  }
  return false;
}

std::string SceneItemPictureFault(CDialogInterf* dialog, const char* box, const CKelmoraID& itemType)
{
  auto* picture = dialog != nullptr ? dynamic_cast<CPictureInterf*>(dialog->FindControl(box)) : nullptr;
  ITransImage* shown = picture != nullptr ? picture->GetImage() : nullptr;
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (shown == nullptr || !icons)
    return std::string(box) + " shows no item picture";
  KelmoraIconImgs::ImageList layers;
  icons->GetItemIcon(layers, itemType);
  int width = 0;
  int height = 0;
  // The icon may have several layers, so its size is the largest width and the largest height
  // among them: layers of 40 x 44 and 42 x 40 make 42 x 44. The list hands over its images, so
  // each is deleted once measured.
  for (ITransImage* layer : layers)
  {
    width = std::max(width, layer->GetWidth());
    height = std::max(height, layer->GetHeight());
    delete layer;
  }
  if (shown->GetWidth() == width && shown->GetHeight() == height)
    return "";
  return std::string(box) + "'s item picture is " + std::to_string(shown->GetWidth()) + " x " +
         std::to_string(shown->GetHeight()) + ", its icon " + std::to_string(width) + " x " +
         std::to_string(height) + ": a frame stands out around it";
}
}
