/*
 * Sets the load menu up for campaign saves, then describes the selected one.
 */
#include "Menus/Screens/CMenuLoadCampaign.h"

CMenuLoadCampaign::CMenuLoadCampaign(CMenuScreens& screens)
    : CMenuLoad(screens, "DLG_LOAD_TOURNEMENT", false, true)
{
  ShowSelected();
}
