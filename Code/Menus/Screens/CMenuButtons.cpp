/*
 * Builds a menu out of a table of buttons and turns each click into a step of the menu phase.
 * Every bound button gets a handler that passes its table row to Press, which chooses between a
 * transition, the two ways back and quitting.
 */
#include "Menus/Screens/CMenuButtons.h"

#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"

namespace
{

struct ButtonPress : CButtonIntHandler
{
  ButtonPress(CMenuButtons* menu, const MenuButton& button) : menu(menu), button(button) {}
  void OnClick() override { menu->Press(button); }
  CMenuButtons* menu;
  // A copy, because the constructor's initializer list does not live as long as the handler.
  MenuButton button;
};

} // namespace

CMenuButtons::CMenuButtons(CMenuScreens& screens, const char* dialog,
                           std::initializer_list<MenuButton> buttons)
    : CMenuBase(screens)
{
  if (!LoadDialog(dialog))
    return;
  for (const MenuButton& button : buttons)
    BindButton(GetDialog(), button.name, dialog, new ButtonPress(this, button), button.hotKey);
}

void CMenuButtons::Press(const MenuButton& button)
{
  switch (button.action)
  {
  case MenuButton::Action::Code:
    // The code is used by this action alone.
    Screens().Phase().Transition(button.code);
    break;
  case MenuButton::Action::BackLong:
    Screens().Phase().GoToStart(true, false);
    break;
  case MenuButton::Action::BackShort:
    Screens().Phase().GoToStart(false, true);
    break;
  case MenuButton::Action::Quit:
    Screens().App().Quit();
    break;
  }
}
