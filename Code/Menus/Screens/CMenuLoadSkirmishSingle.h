#pragma once

#include "Menus/Screens/CMenuLoad.h"

// The saved skirmishes, loaded in single play.
class CMenuLoadSkirmishSingle : public CMenuLoad
{
public:
  explicit CMenuLoadSkirmishSingle(CMenuScreens& screens);
};
