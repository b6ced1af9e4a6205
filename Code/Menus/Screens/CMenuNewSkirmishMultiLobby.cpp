/*
 * Hosts a game whose session name comes from the lobby, reusing the typed-name screen with its
 * game and password boxes disabled. CreateGame asks the application for the session name again and
 * takes only the player name from its box, which stays editable.
 */
#include "Menus/Screens/CMenuNewSkirmishMultiLobby.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/InterfaceState.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"

CMenuNewSkirmishMultiLobby::CMenuNewSkirmishMultiLobby(CMenuScreens& screens) : CMenuNewSkirmishMulti(screens)
{
  // The base constructor may already have put the scenario's name here, so the session name is set
  // afterwards; disabling the box then keeps it.
  if (CEditBoxInterf* game = GetGameBox())
  {
    game->SetText(Screens().App().GetLobbySessionName().c_str());
    game->SetState(IS_DISABLED);
  }
  if (CEditBoxInterf* password = GetPasswordBox())
    password->SetState(IS_DISABLED);
  if (CEditBoxInterf* name = GetNameBox())
    name->SetText(Screens().App().GetLobbyPlayerName().c_str());
}

bool CMenuNewSkirmishMultiLobby::CreateGame()
{
  CMenuChoices& choices = Screens().Phase().Choices();
  const std::string name = BoxText(GetNameBox());
  choices.SetPlayerName(name);
  choices.SetSessionName(Screens().App().GetLobbySessionName());
  return Screens().App().HostLobbyGame(choices, name.c_str());
}
