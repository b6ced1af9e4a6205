#pragma once

#include "Menus/Phase/IMenuApp.h"
#include "Menus/Start/CSinglePlayLaunch.h"
#include "Network2/IKyNetSystem.h"

#include <functional>
#include <memory>

class CAnimInterf;
class CKelNetwork;
class CKelmora;
class CMenuPhase;
class CPaletteFadeInterf;
class CSoundFade;

// The menus' way to the application object: the loopback service, the
// session sink, the music, the intro and credits with sound, the single-play
// launch and the client.
class CKelmoraMenuApp : public IMenuApp, public IKyNetSystem
{
public:
  explicit CKelmoraMenuApp(CKelmora& application);
  ~CKelmoraMenuApp() override;
  CKelmoraMenuApp(const CKelmoraMenuApp&) = delete;
  CKelmoraMenuApp& operator=(const CKelmoraMenuApp&) = delete;

  // The phase told of session events and of the launch's outcome.
  void SetPhase(CMenuPhase* phase) { m_phase = phase; }

  void UseLoopbackService() override;
  void RegisterNetSink() override;
  void CloseNetwork() override;
  bool IsLobbyLaunched() const override;
  bool LobbyWantsHost() const override;
  void RestartMenuMusic() override;
  void StartFades() override;
  void PlayVideoWithSound(const char* video) override;
  void Quit() override;
  void CreateClient() override;
  void UseGamePalette() override;
  void StartFadesThen(std::function<void()> end) override;
  void UseMenuPalette() override;
  bool IsGamePaletteShown() const override;
  const char* GetDefaultPlayerName() const override;
  std::string GetLastAddress() const override;
  void KeepAddress(const std::string& address) override;
  void StartSinglePlayGame(const CMenuChoices& choices, const char* playerName, int lord, int portrait,
                           int difficulty) override;
  void StartSavedGame(const CSavedGame& game, const char* sessionName, const char* password,
                      const char* playerName, bool lordAndStart) override;
  std::string GetSaveGameFolder() const override;
  std::string GetScenariosFolder() const override;
  std::string GetExportsFolder() const override;
  bool IncludeCampaign() const override;
  std::vector<std::string> GetConnections() const override;
  bool UseNetworkService(int connection, const std::string& address) override;
  IKyNetService* GetNetService() const override;
  IKyNetSession* GetNetSession() const override;
  bool EnterJoinedSession(IKyNetSession* session, const char* playerName) override;
  bool HostNewGame(const CMenuChoices& choices, const char* sessionName, const char* password,
                   const char* playerName) override;
  std::string GetLobbySessionName() const override;
  std::string GetLobbyPlayerName() const override;
  bool JoinLobbySession() override;
  bool HostLobbyGame(const CMenuChoices& choices, const char* playerName) override;
  CNetMsgDispatcher* GetDispatcher() override;
  bool SendToServer(CNetMsg& message) override;
  bool HasServer() const override;
  std::uint32_t GetLocalPlayerId() const override;

  // IKyNetSystem
  void OnPlayerJoined(uint32_t) override {}
  void OnPlayerLeft(uint32_t id) override;
  void OnSessionLost(NetLoss loss) override;
  void OnWrongPassword(uint32_t address) override;

private:
  using ServerMaker = std::function<bool(CKelNetwork& network)>;
  // The session on the current service, the server and the local player;
  // false at the first failure.
  bool CreateGame(const char* sessionName, const char* password, const ServerMaker& server,
                  const char* playerName);
  // The server of the chosen scenario: from its file or from the database.
  static bool ServerOfChoices(CKelNetwork& network, const CMenuChoices& choices);
  // The lobby talk of the launch; false when the game could not be made.
  CSinglePlayLaunch* Launch(bool created, CSinglePlayLaunch::Lord lord);
  void OnLaunchEnded(CSinglePlayLaunch::Outcome outcome);
  void DropLaunch();
  void DropVideo();
  // The fades before the intro or the credits go: a sound fade that still
  // runs ends (the music stops, the volume comes back).
  void DropFades();
  // The lobby's connection completed: its service becomes the
  // application's and its session is given; null when it fails.
  IKyNetSession* ConnectLobby();

  CKelmora& m_application;
  CMenuPhase* m_phase = nullptr;
  std::unique_ptr<CSinglePlayLaunch> m_launch;
  CAnimInterf* m_video = nullptr;
  std::unique_ptr<CSoundFade> m_soundFade;
  CPaletteFadeInterf* m_paletteFade = nullptr;
};
