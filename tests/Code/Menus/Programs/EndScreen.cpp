/*
 * Finds the client's end-of-game phase and builds the script step that takes a finished scenario
 * through its end screen. The step returns false while it still waits and true once it has sent
 * the last Enter; the times it keeps between passes are ages of the step in milliseconds.
 */
#include "EndScreen.h"

#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseEndGame.h"
#include "App/Shell/CKelmora.h"
#include "Client/Session/CKelClient.h"
#include "Popups/Ending/CEndScenarioInterf.h"

#include <SDL.h>

namespace zvmenus
{
CPhaseEndGame* EndPhase()
{
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  CKelClient* client = network != nullptr ? network->GetClient() : nullptr;
  return client != nullptr ? dynamic_cast<CPhaseEndGame*>(client->GetPhase()) : nullptr;
}

zvtest::LoopScript::Step EndScreenStep(CMenuScene& scene, zvtest::LoopScript& script, const std::string& way,
                                       bool won, std::function<void()> start, int stay)
{
  // Both times start at -1, meaning not yet, and live in the mutable lambda from one pass to the
  // next.
  return [&scene, &script, way, won, start, stay, pressedAt = -1, shownAt = -1]() mutable
  {
    if (script.IsStepStart() && start)
      start();
    CPhaseEndGame* phase = EndPhase();
    auto* screen = phase != nullptr ? dynamic_cast<CEndScenarioInterf*>(phase->GetCurrentScreen()) : nullptr;
    const int age = static_cast<int>(script.StepAge());
    if (screen == nullptr)
    {
      // The map's notice of the end waits for its answer.
      if (age > 1000 && age - pressedAt > 1000)
      {
        // Repeated while no end screen shows, more than a second apart: after an Enter at 1200 the
        // next comes after 2200.
        CMenuScene::PressKey(SDLK_RETURN);
        pressedAt = age;
      }
      return false;
    }
    if (!CMenuScene::Presented() || age - pressedAt < 500)
      return false;
    if (shownAt < 0)
    {
      if (screen->IsWon() != won)
        scene.Fail(way + ": the end screen shows the wrong outcome");
      scene.Shoot(way + "-end");
      shownAt = age;
    }
    // With a stay of 0 the Enter follows in the same pass as the picture.
    if (age - shownAt < stay)
      return false;
    CMenuScene::PressKey(SDLK_RETURN);
    return true;
  };
}
}
