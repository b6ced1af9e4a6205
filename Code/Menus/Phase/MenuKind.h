#pragma once

// The menu screens of the pre-game flow, as the menu phase asks for them.
enum class MenuKind
{
  Main,
  Single,
  Multi,
  Protocol,
  Session,
  NewSkirmishSingle,
  NewSkirmishMulti,
  NewSkirmishMultiLobby,
  RaceSkirmish,
  RaceCampaign,
  Lord,
  LoadCampaign,
  LoadSkirmishSingle,
  LoadSkirmishMulti,
  LobbyHost,
  LobbyJoin,
};

// The menu's class name, for logs and tests.
const char* MenuKindName(MenuKind kind);
