#pragma once

#include <string>

class CMenuChoices;
class CSavedGame;

// What the menus ask of the application object: the network, the music, the
// intro and credits with sound, and the start of the client.
class IMenuApp
{
public:
  virtual ~IMenuApp() = default;

  virtual void UseLoopbackService() = 0;
  virtual void RegisterNetSink() = 0;
  virtual void CloseNetwork() = 0;
  virtual bool IsLobbyLaunched() const = 0;
  virtual bool LobbyWantsHost() const = 0;
  virtual void RestartMenuMusic() = 0;
  // The music and palette fades before the intro or credits; their end
  // calls CMenuPhase::OnFadeEnd.
  virtual void StartFades() = 0;
  virtual void PlayVideoWithSound(const char* video) = 0;
  virtual void Quit() = 0;
  // Creates the client, which ends the menu phase.
  virtual void CreateClient() = 0;
  // The game's palette and dialog scripts, which the waiting screen and the
  // game's screens are drawn from.
  virtual void UseGamePalette() {}
  // The "DefPlayer" setting: the name the name boxes start with.
  virtual const char* GetDefaultPlayerName() const = 0;
  // A new single-play game from the lord menu: the session, the server of
  // the chosen scenario, the local player under the typed name, then the
  // lobby requests in order; a granted start calls Transition(0).
  virtual void StartSinglePlayGame(const CMenuChoices& choices, const char* playerName, int lord,
                                   int portrait, int difficulty) = 0;
  // A saved game from the load menus: a session with the name and the
  // password on the current service, the server of the file with its
  // campaign and number of races, the local player under the player name,
  // then the request for the saved player's race and, with lordAndStart,
  // its lord and the start. A granted race calls Transition(0); anything
  // else goes back to the start the long way.
  virtual void StartSavedGame(const CSavedGame& game, const char* sessionName, const char* password,
                              const char* playerName, bool lordAndStart) = 0;
  // The folder of the saved games ("" for none).
  virtual std::string GetSaveGameFolder() const { return ""; }
  // Where a new game's scenarios come from: the scenario database's folder
  // and the exported scenarios' folder ("" skips a source), and whether the
  // campaigns' scenarios are offered too ("IncludeCampaign").
  virtual std::string GetScenariosFolder() const { return ""; }
  virtual std::string GetExportsFolder() const { return ""; }
  virtual bool IncludeCampaign() const { return false; }
};
