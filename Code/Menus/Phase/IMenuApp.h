#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMenuChoices;
class CNetMsg;
class CNetMsgDispatcher;
class CSavedGame;
class IKyNetService;
class IKyNetSession;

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
  // The same fades of screen and music, then the given end in place of the
  // menu phase's; without fades (an application that shows nothing) the end
  // comes at once.
  virtual void StartFadesThen(std::function<void()> end)
  {
    if (end)
      end();
  }
  // The menus' palette again after a fade to black.
  virtual void UseMenuPalette() {}
  virtual void PlayVideoWithSound(const char* video) = 0;
  virtual void Quit() = 0;
  // Creates the client, which ends the menu phase.
  virtual void CreateClient() = 0;
  // The game's palette and dialog scripts, which the waiting screen and the
  // game's screens are drawn from.
  virtual void UseGamePalette() {}
  // Whether the game's palette is the one shown (the menus' cursors wait
  // for their own).
  virtual bool IsGamePaletteShown() const { return false; }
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

  // Network play. The machine's connections by name, in order.
  virtual std::vector<std::string> GetConnections() const { return {}; }
  // The network service of the connection at the typed address ("host:port")
  // becomes the application's; false when it cannot be made.
  // The host address typed last (the settings file's), empty when none;
  // keeping one writes it there.
  virtual std::string GetLastAddress() const { return ""; }
  virtual void KeepAddress(const std::string& /*address*/) {}
  virtual bool UseNetworkService(int /*connection*/, const std::string& /*address*/) { return false; }
  virtual IKyNetService* GetNetService() const { return nullptr; }
  // The network session the application holds, null without one.
  virtual IKyNetSession* GetNetSession() const { return nullptr; }
  // A session joined on the service: the application takes it, leaves the
  // server to its host and enters it under the name; false when the name is
  // refused.
  virtual bool EnterJoinedSession(IKyNetSession* /*session*/, const char* /*playerName*/) { return false; }
  // A new network game: the session with the name and password on the
  // current service, the server of the chosen scenario, the local player;
  // false at the first failure.
  virtual bool HostNewGame(const CMenuChoices& /*choices*/, const char* /*sessionName*/,
                           const char* /*password*/, const char* /*playerName*/)
  {
    return false;
  }
  // The launch by a network lobby: its session's and player's names.
  virtual std::string GetLobbySessionName() const { return ""; }
  virtual std::string GetLobbyPlayerName() const { return ""; }
  // Completes the lobby's connection to the session it prepared and enters
  // it as a joining player under the lobby's player name; false when either
  // fails.
  virtual bool JoinLobbySession() { return false; }
  // Completes the lobby's connection to the session it created, then the
  // server of the chosen scenario and the local player under the name;
  // false at the first failure.
  virtual bool HostLobbyGame(const CMenuChoices& /*choices*/, const char* /*playerName*/) { return false; }
  // Where the server's answers arrive, and the way to the server.
  virtual CNetMsgDispatcher* GetDispatcher() { return nullptr; }
  virtual bool SendToServer(CNetMsg& /*message*/) { return false; }
  // This process runs the server of the game.
  virtual bool HasServer() const { return false; }
  // The local player's identifier in the session; 0 without one.
  virtual std::uint32_t GetLocalPlayerId() const { return 0; }
};
