#pragma once

#include "Menus/Screens/CMenuLoad.h"

// The saved games of the race campaigns, loaded in single play.
class CMenuLoadCampaign : public CMenuLoad
{
public:
  explicit CMenuLoadCampaign(CMenuScreens& screens);
};
