/*
 * Supplies CMenuButtons with the multiplayer dialog and its button table; only "BTN_BACK" is given
 * a key.
 */
#include "Menus/Screens/CMenuMulti.h"

namespace
{
using A = MenuButton::Action;
}

CMenuMulti::CMenuMulti(CMenuScreens& screens)
    : CMenuButtons(screens, "DLG_LOAD_NEW_MULTI",
                   {{"BTN_HOST", A::Code, 0, 0},
                    {"BTN_JOIN", A::Code, 1, 0},
                    {"BTN_LOAD", A::Code, 2, 0},
                    {"BTN_BACK", A::BackLong, 0, 27}})
{
}
