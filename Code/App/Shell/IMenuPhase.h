#pragma once

#include <functional>
#include <memory>
#include <string>

// The menus as the application starts them after start-up and after each
// game; the menu library installs its maker, and until it does a stand-in
// screen shows the main menu's picture.
class IMenuPhase
{
public:
  virtual ~IMenuPhase() = default;
  // From the first menu.
  virtual void Restart() = 0;
  // Straight to loading the saved game, without a menu.
  virtual void StartQuickLoad(const std::string&) { Restart(); }
  // Launched by a network lobby: straight to the lobby's game.
  virtual void StartQuickLobby() { Restart(); }
};

using MenuPhaseMaker = std::function<std::unique_ptr<IMenuPhase>()>;
