#pragma once

#include <functional>
#include <memory>

// The menus as the application starts them after start-up and after each
// game; the menu library installs its maker, and until it does a stand-in
// screen shows the main menu's picture.
class IMenuPhase
{
public:
  virtual ~IMenuPhase() = default;
  // From the first menu.
  virtual void Restart() = 0;
};

using MenuPhaseMaker = std::function<std::unique_ptr<IMenuPhase>()>;
