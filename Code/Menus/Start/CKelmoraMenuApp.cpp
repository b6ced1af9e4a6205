/*
 * Connects the menus to the application: their calls for music, fades, videos, settings and
 * networking go to CKelmora and its CKelNetwork, and network events come back to the menu phase. A
 * game started from here gets its session, server and local player from CreateGame; a launch
 * object then talks to the server, and its outcome moves the phase. The network may be absent, so
 * its pointer is fetched and checked anew in each call that uses it. Palette fades, videos and
 * launches can end inside their own callbacks, so they are deleted later and not on the spot.
 */
#include "Menus/Start/CKelmoraMenuApp.h"

#include "App/GameLog.h"
#include "App/Network/CKelNetwork.h"
#include "App/Shell/CKelmora.h"
#include "App/Video/CIntroAnim.h"
#include "Base/Shell/DeleteLater.h"
#include "Engine/Sound/CSoundSystemData.h"
#include "Interface/CInterfManager.h"
#include "Menus/Fades/CPaletteFadeInterf.h"
#include "Menus/Fades/CSoundFade.h"
#include "Menus/Phase/CMenuChoices.h"
#include "Menus/Phase/CMenuPhase.h"
#include "Menus/Start/CSavedGame.h"
#include "Network2/CreateSingleService.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/Tcp/Lobby/CKyNetFactoryDPlay.h"
#include "Network2/Tcp/Lobby/DPLobbySession.h"
#include "Network2/Tcp/Lobby/TcpAddress.h"
#include "Sound/CKelMusic.h"

namespace
{
// The fades before the intro and the credits: 15 steps of 55 ms to black.
constexpr int kMenuFadeSteps = 15;
// With 15 steps, a whole fade takes 825 ms.
constexpr unsigned kMenuFadePeriod = 55;

// The sound fade works on the master volume and not on the music alone, which is why
// EndMenuMusicFade has to restore it.
int MenuMasterVolume()
{
  return CSoundSystemData::Get()->GetMasterVolume();
}

void SetMenuMasterVolume(int volume)
{
  CSoundSystemData::Get()->SetMasterVolume(volume);
}

// The music has faded out: it stops, and the volume is put back for what
// plays next.
void EndMenuMusicFade(int startVolume)
{
  // The music stops before the volume returns; the other way round it would be heard again at its
  // old loudness.
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->Stop();
  SetMenuMasterVolume(startVolume);
}
}

CKelmoraMenuApp::CKelmoraMenuApp(CKelmora& application) : m_application(application) {}

CKelmoraMenuApp::~CKelmoraMenuApp()
{
  DropFades();
  DropVideo();
  // Until a client takes the session's events, they may still name this
  // object.
  CKelNetwork* network = m_application.GetNetwork();
  if (network != nullptr && network->GetClient() == nullptr)
    network->SetNetSystem(nullptr);
}

// The network takes the new service over; without a network it would have no owner, so it is
// deleted. The flag is false here and true for the services of UseNetworkService and ConnectLobby.
void CKelmoraMenuApp::UseLoopbackService()
{
  IKyNetService* service = nullptr;
  CreateSingleService(&service, GetLog());
  if (CKelNetwork* network = m_application.GetNetwork())
    network->SetNetService(service, false);
  else
    delete service;
}

void CKelmoraMenuApp::RegisterNetSink()
{
  if (CKelNetwork* network = m_application.GetNetwork())
    network->SetNetSystem(this);
}

// The local player's id goes along with the id of the one who left, so that the phase can compare
// the two.
void CKelmoraMenuApp::OnPlayerLeft(uint32_t id)
{
  CKelNetwork* network = m_application.GetNetwork();
  if (m_phase != nullptr && network != nullptr)
    m_phase->OnPlayerLeft(id, network->GetPlayerId());
}

void CKelmoraMenuApp::OnSessionLost(NetLoss loss)
{
  if (m_phase != nullptr)
    m_phase->OnSessionLost(loss);
}

void CKelmoraMenuApp::OnWrongPassword(uint32_t address)
{
  if (m_phase != nullptr)
    m_phase->OnWrongPassword(TcpAddress::Ipv4Text(address));
}

void CKelmoraMenuApp::CloseNetwork()
{
  // The launch sends through the network pointer it captured, so it is given up before the network
  // closes.
  DropLaunch();
  m_application.CloseNetwork();
}

void CKelmoraMenuApp::RestartMenuMusic()
{
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
  {
    music->PlayMenuMusic();
    music->Resume();
  }
}

// The phase is looked up when the fade ends, not when it starts, so a phase taken away in between
// is not called.
void CKelmoraMenuApp::StartFades()
{
  StartFadesThen(
      [this]
      {
        if (m_phase != nullptr)
          m_phase->OnFadeEnd();
      });
}

// Starts a sound fade and a palette fade with the same number of steps and the same period, after
// dropping those still running. Only the end of the palette fade calls the given function; the
// sound fade finishes through EndMenuMusicFade.
void CKelmoraMenuApp::StartFadesThen(std::function<void()> end)
{
  DropFades();
  m_soundFade = std::make_unique<CSoundFade>(kMenuFadeSteps, kMenuFadePeriod, MenuMasterVolume,
                                             SetMenuMasterVolume, EndMenuMusicFade);
  m_paletteFade = new CPaletteFadeInterf(0, kMenuFadeSteps, kMenuFadePeriod,
                                         [this, end = std::move(end)]
                                         {
                                           // The fades are dropped before the function runs,
                                           // because it may start new ones, which a later drop
                                           // would remove at once. The function itself lives in
                                           // the callback of the palette fade, so that object has
                                           // to last until this call returns.
                                           DropFades();
                                           if (end)
                                             end();
                                         });
}

void CKelmoraMenuApp::UseMenuPalette()
{
  m_application.SetMenusPalette();
}

// Clearing the pointer at the end lets a later call return early and keeps the same fade from
// being handed over for deletion twice.
void CKelmoraMenuApp::DropFades()
{
  m_soundFade.reset();
  if (m_paletteFade == nullptr)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_paletteFade);
  // Ended from its own timer.
  DeleteLater(m_paletteFade);
  m_paletteFade = nullptr;
}

void CKelmoraMenuApp::PlayVideoWithSound(const char* video)
{
  DropVideo();
  m_video = new CIntroAnim(video,
                           [this]
                           {
                             // Dropped before the transition, since the next state may play a
                             // video of its own, and a drop afterwards would take that one away.
                             DropVideo();
                             if (m_phase != nullptr)
                               m_phase->Transition(0);
                           });
}

void CKelmoraMenuApp::DropVideo()
{
  if (m_video == nullptr)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_video);
  // Ended from its own idle handler.
  DeleteLater(m_video);
  m_video = nullptr;
}

void CKelmoraMenuApp::Quit()
{
  DropLaunch();
  m_application.Quit();
}

bool CKelmoraMenuApp::IsGamePaletteShown() const
{
  return m_application.IsInterfPaletteSet();
}

void CKelmoraMenuApp::UseGamePalette()
{
  m_application.SetInterfPalette();
}

void CKelmoraMenuApp::CreateClient()
{
  m_application.CreateClient();
}

const char* CKelmoraMenuApp::GetDefaultPlayerName() const
{
  return m_application.GetSettings().GetDefPlayer().c_str();
}

std::string CKelmoraMenuApp::GetLastAddress() const
{
  return m_application.GetSettings().GetAddress();
}

void CKelmoraMenuApp::KeepAddress(const std::string& address)
{
  m_application.GetSettings().SetAddress(address.c_str());
}

// Releasing empties m_launch at once, so a new launch can be stored while the old one still waits
// to be deleted.
void CKelmoraMenuApp::DropLaunch()
{
  // The launch may be answering from its own message handler.
  DeleteLater(m_launch.release());
}

// Builds a game in a fixed order: the session, then the server, then the local player. The server
// maker is called with the session already set on the network, and no player is created if it
// fails. A failure after that point leaves the session with the network, as nothing is undone
// here.
bool CKelmoraMenuApp::CreateGame(const char* sessionName, const char* password, const ServerMaker& server,
                                 const char* playerName)
{
  CKelNetwork* network = m_application.GetNetwork();
  if (network == nullptr || network->GetNetService() == nullptr)
    return false;
  IKyNetSession* session =
      network->GetNetService()->CreateSession(CKelNetwork::GetAppGuid(), sessionName, password);
  if (session == nullptr)
    return false;
  network->SetNetSession(session);
  return server(*network) && network->CreateNetPlayer(playerName);
}

// Only builds the launch; the caller begins it once m_launch holds it, so an outcome reported
// during the start can already drop it. A null result means that the refusal has been passed to
// OnLaunchEnded, and the caller has nothing more to do.
CSinglePlayLaunch* CKelmoraMenuApp::Launch(bool created, CSinglePlayLaunch::Lord lord)
{
  CKelNetwork* network = m_application.GetNetwork();
  if (network == nullptr || !created)
  {
    WriteLog("Menus: the game could not be created");
    OnLaunchEnded(CSinglePlayLaunch::Outcome::Refused);
    return nullptr;
  }
  m_launch = std::make_unique<CSinglePlayLaunch>(
      network->GetDispatcher(), [network](CNetMsg& message) { return network->SendToServer(message); },
      std::move(lord), [this](CSinglePlayLaunch::Outcome outcome) { OnLaunchEnded(outcome); });
  return m_launch.get();
}

void CKelmoraMenuApp::StartSinglePlayGame(const CMenuChoices& choices, const char* playerName, int lord,
                                          int portrait, int difficulty)
{
  DropLaunch();
  // The session is named after the default player of the settings, not after playerName, and has
  // an empty password. The choices can be captured by reference because the server maker runs
  // before CreateGame returns.
  const bool created = CreateGame(
      m_application.GetSettings().GetDefPlayer().c_str(), "",
      [&choices](CKelNetwork& network) { return ServerOfChoices(network, choices); }, playerName);
  if (CSinglePlayLaunch* launch =
          Launch(created, CSinglePlayLaunch::Lord{choices.GetRace(), lord, portrait, playerName}))
    launch->Begin(difficulty);
}

void CKelmoraMenuApp::StartSavedGame(const CSavedGame& game, const char* sessionName, const char* password,
                                     const char* playerName, bool lordAndStart)
{
  DropLaunch();
  const bool created = CreateGame(
      sessionName, password,
      [&game](CKelNetwork& network) {
        return network.CreateServerFromSaveFile(game.GetPath().c_str(), game.GetCampaign(),
                                                game.GetRaceCount());
      },
      playerName);
  // The lord takes race, index, portrait and name from the save, while the network player created
  // above goes by the name passed in.
  if (CSinglePlayLaunch* launch =
          Launch(created, CSinglePlayLaunch::Lord{game.GetRace(), game.GetLordIndex(), game.GetPortrait(),
                                                  game.GetPlayerName()}))
    launch->BeginSaved(lordAndStart);
}

// Every outcome but Started leads back to the start of the menus; without a phase the outcome is
// dropped.
void CKelmoraMenuApp::OnLaunchEnded(CSinglePlayLaunch::Outcome outcome)
{
  if (m_phase == nullptr)
    return;
  if (outcome == CSinglePlayLaunch::Outcome::Started)
    m_phase->Transition(0); // the waiting screen, then the client
  else
    m_phase->GoToStart(true, false);
}

std::string CKelmoraMenuApp::GetSaveGameFolder() const
{
  return m_application.GetSettings().GetFolder(CKelSettings::SaveGame);
}

std::string CKelmoraMenuApp::GetScenariosFolder() const
{
  return m_application.GetSettings().GetScenariosFolder();
}

std::string CKelmoraMenuApp::GetExportsFolder() const
{
  return m_application.GetSettings().GetExportsFolder();
}

bool CKelmoraMenuApp::IncludeCampaign() const
{
  return m_application.GetSettings().GetIncludeCampaign();
}

// A scenario file takes precedence: the scenario's identifier is used only when the file name is
// null. Both ways pass on the same campaign and player count.
bool CKelmoraMenuApp::ServerOfChoices(CKelNetwork& network, const CMenuChoices& choices)
{
  return choices.GetScenarioFile() != nullptr
             ? network.CreateServerFromScenarioFile(choices.GetScenarioFile(), choices.GetCampaignId(),
                                                    choices.GetPlayerCount())
             : network.CreateServerFromDatabase(choices.GetScenarioId(), choices.GetCampaignId(),
                                                choices.GetPlayerCount());
}

// The names keep the order of the enumeration, because UseNetworkService takes a position in that
// order as its connection number.
std::vector<std::string> CKelmoraMenuApp::GetConnections() const
{
  ky_vector<CKyNetFactoryDPlay::Connection> connections;
  CKyNetFactoryDPlay::EnumConnections(connections);
  std::vector<std::string> names;
  for (const CKyNetFactoryDPlay::Connection& connection : connections)
    names.push_back(connection.name.c_str());
  return names;
}

// The connections are enumerated afresh, so the number is checked against the present list and not
// the one shown earlier: with two connections, 0 and 1 pass, while -1 and 2 are refused.
bool CKelmoraMenuApp::UseNetworkService(int connection, const std::string& address)
{
  ky_vector<CKyNetFactoryDPlay::Connection> connections;
  CKyNetFactoryDPlay::EnumConnections(connections);
  CKelNetwork* network = m_application.GetNetwork();
  if (network == nullptr || connection < 0 || connection >= static_cast<int>(connections.size()))
    return false;
  CKyNetFactoryDPlay::Connection chosen = connections[static_cast<std::size_t>(connection)];
  CKyNetFactoryDPlay::SetAddress(chosen, address.c_str());
  IKyNetService* service = nullptr;
  // The network receives the service only after this check, so a failed attempt leaves its earlier
  // service in place.
  if (!CKyNetFactoryDPlay::CreateService(&service, chosen, GetLog()) || service == nullptr)
  {
    WriteLog(("Menus: no network service at '" + address + "'").c_str());
    return false;
  }
  network->SetNetService(service, true);
  return true;
}

IKyNetSession* CKelmoraMenuApp::GetNetSession() const
{
  CKelNetwork* network = m_application.GetNetwork();
  return network != nullptr ? network->GetNetSession() : nullptr;
}

IKyNetService* CKelmoraMenuApp::GetNetService() const
{
  CKelNetwork* network = m_application.GetNetwork();
  return network != nullptr ? network->GetNetService() : nullptr;
}

// Takes the session over in every case: it is deleted when there is no network and set on the
// network otherwise, so a caller must not delete it after a false result.
bool CKelmoraMenuApp::EnterJoinedSession(IKyNetSession* session, const char* playerName)
{
  CKelNetwork* network = m_application.GetNetwork();
  if (network == nullptr)
  {
    delete session;
    return false;
  }
  network->SetNetSession(session);
  // A joining player has no server of its own, so a flag left from a game hosted earlier is
  // cleared before the player is created.
  network->ClearServerFlag();
  return network->CreateNetPlayer(playerName);
}

// Unlike StartSinglePlayGame, this makes no launch: it returns with session, server and player in
// place, and the caller carries on from there.
bool CKelmoraMenuApp::HostNewGame(const CMenuChoices& choices, const char* sessionName, const char* password,
                                  const char* playerName)
{
  DropLaunch();
  return CreateGame(
      sessionName, password, [&choices](CKelNetwork& network) { return ServerOfChoices(network, choices); },
      playerName);
}

bool CKelmoraMenuApp::IsLobbyLaunched() const
{
  return m_application.GetLobbySession() != nullptr;
}

// False without a lobby session as well as for one that is to join, so IsLobbyLaunched is needed
// to tell the two apart.
bool CKelmoraMenuApp::LobbyWantsHost() const
{
  const DPLobbySession* lobby = m_application.GetLobbySession();
  return lobby != nullptr && lobby->IsHost();
}

std::string CKelmoraMenuApp::GetLobbySessionName() const
{
  const DPLobbySession* lobby = m_application.GetLobbySession();
  return lobby != nullptr ? lobby->GetSessionName().c_str() : "";
}

std::string CKelmoraMenuApp::GetLobbyPlayerName() const
{
  const DPLobbySession* lobby = m_application.GetLobbySession();
  return lobby != nullptr ? lobby->GetPlayerName().c_str() : "";
}

// Obtains a service and a session together from the lobby's data. The service is set on the
// network here, but the session is only returned, and the caller has to set it: JoinLobbySession
// does so through EnterJoinedSession, HostLobbyGame directly.
IKyNetSession* CKelmoraMenuApp::ConnectLobby()
{
  CKelNetwork* network = m_application.GetNetwork();
  IKyNetService* service = nullptr;
  IKyNetSession* session = nullptr;
  if (network == nullptr ||
      !CKyNetFactoryDPlay::ConnectLobby(&service, &session, GetLog(), m_application.GetLobbySession()))
  {
    WriteLog("Menus: the network lobby's session cannot be reached");
    return nullptr;
  }
  network->SetNetService(service, true);
  return session;
}

bool CKelmoraMenuApp::JoinLobbySession()
{
  IKyNetSession* session = ConnectLobby();
  return session != nullptr && EnterJoinedSession(session, GetLobbyPlayerName().c_str());
}

// The session comes from the lobby, so CreateGame, which would make a new one, is not used. The
// order is the same, though: session, server, player.
bool CKelmoraMenuApp::HostLobbyGame(const CMenuChoices& choices, const char* playerName)
{
  DropLaunch();
  IKyNetSession* session = ConnectLobby();
  CKelNetwork* network = m_application.GetNetwork();
  if (session == nullptr || network == nullptr)
    return false;
  network->SetNetSession(session);
  return ServerOfChoices(*network, choices) && network->CreateNetPlayer(playerName);
}

CNetMsgDispatcher* CKelmoraMenuApp::GetDispatcher()
{
  CKelNetwork* network = m_application.GetNetwork();
  return network != nullptr ? network->GetDispatcher() : nullptr;
}

// False when there is no network as well as when sending fails; CMenuSession shows its waiting box
// only on true.
bool CKelmoraMenuApp::SendToServer(CNetMsg& message)
{
  CKelNetwork* network = m_application.GetNetwork();
  return network != nullptr && network->SendToServer(message);
}

bool CKelmoraMenuApp::HasServer() const
{
  CKelNetwork* network = m_application.GetNetwork();
  return network != nullptr && network->HasServer();
}

// An id of 0 is returned when there is no network.
std::uint32_t CKelmoraMenuApp::GetLocalPlayerId() const
{
  CKelNetwork* network = m_application.GetNetwork();
  return network != nullptr ? network->GetPlayerId() : 0;
}
