#pragma once

#include "Menus/Screens/CMenuButtons.h"

// The multiplayer menu: host 0, join 1, load 2; Escape goes back from a
// black screen.
class CMenuMulti : public CMenuButtons
{
public:
  explicit CMenuMulti(CMenuScreens& screens);
};
