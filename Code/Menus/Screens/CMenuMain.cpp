/*
 * Supplies CMenuButtons with the main menu's dialog and button table; the constructor adds no
 * steps of its own.
 */
#include "Menus/Screens/CMenuMain.h"

namespace
{
using A = MenuButton::Action;
}

CMenuMain::CMenuMain(CMenuScreens& screens)
    : CMenuButtons(screens, "DLG_MAIN_MENU",
                   {{"BTN_SINGLE", A::Code, 0, 0},
                    {"BTN_MULTI", A::Code, 1, 0},
                    {"BTN_INTRO", A::Code, 2, 0},
                    {"BTN_CREDITS", A::Code, 3, 0},
                    {"BTN_QUIT", A::Quit, 0, 0}})
{
}
