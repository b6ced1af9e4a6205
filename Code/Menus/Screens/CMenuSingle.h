#pragma once

#include "Menus/Screens/CMenuButtons.h"

// The single-play menu: new campaign 0, load campaign 1, new skirmish 2,
// load skirmish 3; Escape goes back over this screen.
class CMenuSingle : public CMenuButtons
{
public:
  explicit CMenuSingle(CMenuScreens& screens);
};
