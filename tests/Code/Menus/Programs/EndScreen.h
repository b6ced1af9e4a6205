#pragma once

#include "LoopScript.h"
#include "MenuScene.h"

#include <functional>
#include <string>

class CPhaseEndGame;

// The end of a scenario as a player meets it, shared by the scenes of the
// ways back to the menus.
namespace zvmenus
{
// The client's end-of-game phase, or null.
CPhaseEndGame* EndPhase();
// `start` runs on the step's first pass; then the map's notice of the end
// is answered with Enter until the end screen shows, which must show the
// outcome; its picture "<way>-end", then Enter leaves it, once it has
// stood for `stay` milliseconds (the other players of a network game are
// still reading theirs).
zvtest::LoopScript::Step EndScreenStep(CMenuScene& scene, zvtest::LoopScript& script, const std::string& way,
                                       bool won, std::function<void()> start = {}, int stay = 0);
}
