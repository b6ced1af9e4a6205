#pragma once

#include "App/Network/ClientPhaseMakers.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Client/Session/IKelClientHost.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Platform/Com/GUID.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CGameServerEnvironment;
class CKelClient;
class CKelServer;
class CKelSettings;
class IKelServerBuilder;
class IKyNetPlayer;
class IKyNetService;
class IKyNetSession;
class IKyNetSystem;

// The network half of the application object: the service, the session, the
// local network player, the server thread when this process hosts or plays
// alone, and the client. Everything the client and the menus send leaves
// through SendToServer; everything addressed to this machine comes in one
// message per posted "KELMORA NETMSG" (ReceiveOne). Main thread only.
class CKelNetwork : public IKelClientHost
{
public:
  // window and message: where the reception posts "KELMORA NETMSG".
  CKelNetwork(CKelSettings& settings, HWND window, UINT message);
  ~CKelNetwork() override;
  CKelNetwork(const CKelNetwork&) = delete;
  CKelNetwork& operator=(const CKelNetwork&) = delete;

  // The version of the game's network talk: a server answers the version
  // question with it, and a joining player takes part only when it matches.
  static constexpr std::int32_t kNetworkVersion = 1;

  // The fixed key under which every copy of the game creates and lists its
  // sessions.
  static const GUID& GetAppGuid();

  // Takes the service (the old one is deleted) and sets the network flag.
  void SetNetService(IKyNetService* service, bool network);
  void SetNetSession(IKyNetSession* session);
  IKyNetService* GetNetService() const { return m_service.Get(); }
  IKyNetSession* GetNetSession() const { return m_session.Get(); }
  // Keeps the name as the "DefPlayer" setting and enters the session under
  // it; false when the session has no room or the name is empty.
  bool CreateNetPlayer(const char* name);
  // Session events of the local player go to the system (not owned).
  void SetNetSystem(IKyNetSystem* system);

  // The server of a new game from the scenario database, of a new game from
  // a scenario file, or of a saved game; its thread runs when true.
  bool CreateServerFromDatabase(const CKelmoraID& scenario, const CKelmoraID& campaign, int players);
  bool CreateServerFromScenarioFile(const char* file, const CKelmoraID& campaign, int players);
  bool CreateServerFromSaveFile(const char* file, const CKelmoraID& campaign, int players);
  void ClearServerFlag() { m_runsServer = false; }

  // The client, which asks for the menus phase at once.
  void CreateClient();
  // Releases the client, the server (its thread stops), the local player,
  // the session and the service, in that order; clears both flags.
  void CloseNetwork();
  // One waiting message to the dispatcher; true when more wait.
  bool ReceiveOne();

  bool IsNetworkGame() const { return m_network; }
  bool HasServer() const { return m_runsServer; }
  // The local network player's session identifier; 0 without one.
  std::uint32_t GetPlayerId() const;
  CKelClient* GetClient() const { return m_client.get(); }
  CKelServer* GetServer() const { return m_server.get(); }

  static void SetPhaseMakers(ClientPhaseMakers makers);
  // Called with each new client; the application hooks the game's start here.
  static void SetClientCreated(std::function<void(CKelClient*)> created);

  // IKelClientHost
  CNetMsgDispatcher* GetDispatcher() override { return &m_dispatcher; }
  IKyNetPlayer* GetLocalPlayer() override;
  bool SendToServer(CNetMsg& message) override;
  void ReturnToMenus() override;
  void WriteLog(const char* text) override;
  CKelmoraID GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object) override;
  CPhase* CreateMenusPhase(CKelClient* client) override;
  CPhase* CreateGamePhase(CKelClient* client, uint8_t first) override;
  CPhase* CreateEndGamePhase(CKelClient* client, const CCmdScenarioEndMsg& end) override;
  void ShowMessageBox(const char* text, CKelClient* owner) override;

private:
  bool StartServer(IKelServerBuilder* builder);
  void OnBoxClosed();

  CKelSettings& m_settings;
  HWND m_window;
  UINT m_message;
  CNetMsgDispatcher m_dispatcher;
  OwnerPtr<IKyNetService> m_service;
  OwnerPtr<IKyNetSession> m_session;
  OwnerPtr<IKyNetPlayer> m_player;
  std::unique_ptr<CGameServerEnvironment> m_environment;
  std::unique_ptr<CKelServer> m_server;
  std::unique_ptr<CKelClient> m_client;
  bool m_network = false;
  bool m_runsServer = false;
  std::vector<unsigned char> m_buffer;
  CQuestionBox m_box;
  CKelClient* m_boxOwner = nullptr;
};
