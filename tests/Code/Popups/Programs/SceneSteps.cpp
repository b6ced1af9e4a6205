#include "SceneSteps.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "SceneKit.h"
#include "Server/Actions/ActionChecks.h"

#include <SDL.h>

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
  return ChangePlayerBank(&scenario, player, SceneGold(gold), false);
}

void SceneAddSkirmishStart(LoopScript& script, SceneGame& game, const char* name,
                           std::vector<std::string>& failures, const char* failure,
                           std::function<bool(CKelmoraScenarioMap&, const CKelmoraID& human)> prepare)
{
  SceneAddStep(script, name,
               [&script, &game, &failures, failure, prepare]
               {
                 if (!script.IsStepStart())
                   return game.Tasks() != nullptr && ScenePresented() && script.StepAge() > 300;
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
  if (script.StepAge() > 400u * static_cast<std::uint32_t>(presses + 1) && presses < 3)
  {
    ScenePress(SDLK_RETURN);
    ++presses;
  }
  return false;
}
}
