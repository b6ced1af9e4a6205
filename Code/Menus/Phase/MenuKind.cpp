/*
 * Maps each menu kind to a fixed string, whose static storage means callers neither copy nor free
 * it.
 */
#include "Menus/Phase/MenuKind.h"

const char* MenuKindName(MenuKind kind)
{
  // There is no default case, so a compiler that checks enum switches can point out a kind added
  // without its name here.
  switch (kind)
  {
  case MenuKind::Main:
    return "CMenuMain";
  case MenuKind::Single:
    return "CMenuSingle";
  case MenuKind::Multi:
    return "CMenuMulti";
  case MenuKind::Protocol:
    return "CMenuProtocol";
  case MenuKind::Session:
    return "CMenuSession";
  case MenuKind::NewSkirmishSingle:
    return "CMenuNewSkirmishSingle";
  case MenuKind::NewSkirmishMulti:
    return "CMenuNewSkirmishMulti";
  case MenuKind::NewSkirmishMultiLobby:
    return "CMenuNewSkirmishMultiLobby";
  case MenuKind::RaceSkirmish:
    return "CMenuRaceSkirmish";
  case MenuKind::RaceCampaign:
    return "CMenuRaceCampaign";
  case MenuKind::Lord:
    return "CMenuLord";
  case MenuKind::LoadCampaign:
    return "CMenuLoadCampaign";
  case MenuKind::LoadSkirmishSingle:
    return "CMenuLoadSkirmishSingle";
  case MenuKind::LoadSkirmishMulti:
    return "CMenuLoadSkirmishMulti";
  case MenuKind::LobbyHost:
    return "CMenuLobbyHost";
  case MenuKind::LobbyJoin:
    return "CMenuLobbyJoin";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; callers get an empty
  // string, not null.
  return "";
}
