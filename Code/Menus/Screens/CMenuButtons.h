#pragma once

#include "Menus/Screens/CMenuBase.h"

#include <cstdint>
#include <initializer_list>

// A button of a button menu and what it does.
struct MenuButton
{
  enum class Action
  {
    Code,      // Transition with the code
    BackLong,  // back to the start from a black screen (1, 0)
    BackShort, // back to the start over this screen (0, 1)
    Quit,      // end the program at once
  };
  const char* name;
  Action action;
  int code;
  std::int32_t hotKey;
};

// The menus made of buttons only (main, single play, multiplayer): each
// button reports a code to the state machine or goes back to the start.
class CMenuButtons : public CMenuBase
{
public:
  CMenuButtons(CMenuScreens& screens, const char* dialog, std::initializer_list<MenuButton> buttons);

  void Press(const MenuButton& button);
};
