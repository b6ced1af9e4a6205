#include "ComputerPlayerGame.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Server/Logic/CKelServerLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zvtest;

namespace
{
using EditorRoundTrip = ComputerPlayerGame;

// The scenario that the round-trip scene made by hand in the running editor
// (its file in ZV_EDITOR_ROUNDTRIP, set by the test EditorRoundTripGame after
// the scene) loads in the game's server and computer players play it to its
// end: a player meets its objective, or the game runs sixty turns without a
// stall or a failed action.
TEST_F(EditorRoundTrip, ScenarioMadeInTheEditorIsPlayedToItsEnd)
{
  const char* path = std::getenv("ZV_EDITOR_ROUNDTRIP");
  if (path == nullptr || !std::filesystem::exists(path))
    GTEST_SKIP() << "no scenario of the round-trip scene";
  CGameHarness game;
  StartAndLeave(game, path, true);
  const int turn = RunUntil(game, 60, true);
  const bool won = OnServer<bool>(game, [&] { return Logic(game)->GetWinner() != nullptr; });
  EXPECT_TRUE(won || turn >= 60) << "the game ended in turn " << turn << "\n" << ServerTail();
  EXPECT_TRUE(FailedActions().empty()) << ServerTail();
  std::printf("the editor's scenario: %s in turn %d\n", won ? "won" : "played", turn);
}
}
