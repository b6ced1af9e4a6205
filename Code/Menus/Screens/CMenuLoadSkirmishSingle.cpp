/*
 * Sets the load menu up for skirmish saves, then describes the selected one.
 */
#include "Menus/Screens/CMenuLoadSkirmishSingle.h"

CMenuLoadSkirmishSingle::CMenuLoadSkirmishSingle(CMenuScreens& screens)
    : CMenuLoad(screens, "DLG_LOAD", true, true)
{
  ShowSelected();
}
