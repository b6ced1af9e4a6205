/*
 * Builds its screen entirely from a button table given to the base class, with no handlers of its
 * own to keep in step.
 */
#include "Menus/Screens/CMenuSingle.h"

namespace
{
using A = MenuButton::Action;
}

CMenuSingle::CMenuSingle(CMenuScreens& screens)
    : CMenuButtons(screens, "DLG_SINGLE_PLAYER",
                   {{"BTN_NEW_TOURNEMENT", A::Code, 0, 0},
                    {"BTN_LOAD_TOURNEMENT", A::Code, 1, 0},
                    {"BTN_NEW_SKIRMISH", A::Code, 2, 0},
                    {"BTN_LOAD_SKIRMISH", A::Code, 3, 0},
                    {"BTN_BACK", A::BackShort, 0, 27}})
{
}
