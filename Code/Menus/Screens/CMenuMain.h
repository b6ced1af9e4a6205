#pragma once

#include "Menus/Screens/CMenuButtons.h"

// The main menu: single play 0, multiplayer 1, intro 2, credits 3, and quit,
// at once and without a question; no hot keys.
class CMenuMain : public CMenuButtons
{
public:
  explicit CMenuMain(CMenuScreens& screens);
};
