#pragma once

#include "KeptLog.h"

#include "Base/Containers/OwnerPtr.h"
#include "Client/Session/CNotifyCommand.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/IKelClientHost.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Platform/Com/GUID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/IServerEnvironment.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CKelClient;
class CNetMsgMap;
class IKelServerBuilder;
class IKyNetPlayer;
class IKyNetService;
class IKyNetSession;
class LRaceCategory;

namespace zvtest
{
// The log and folders the server thread gets in the tests; lines are kept
// for the test to read.
class CTestServerEnvironment : public IServerEnvironment
{
public:
  CTestServerEnvironment(std::string scenarios, std::string saves);
  ~CTestServerEnvironment() override;
  void WriteLog(const char* text) override;
  const char* GetScenariosFolder() const override { return m_scenarios.c_str(); }
  const char* GetSaveGameFolder() const override { return m_saves.c_str(); }
  const char* GetInterfaceText(const char* id) const override;
  // The game's text for the identifier, as the application's table holds it.
  void SetInterfaceText(const std::string& id, const std::string& text);
  std::vector<std::string> Lines() const;
  bool HasLine(const std::string& text) const;

private:
  std::string m_scenarios;
  std::string m_saves;
  std::map<std::string, std::string> m_texts;
  mutable std::mutex m_lock;
  std::vector<std::string> m_lines;
};

// A game without a screen: the application object of single play. It
// starts the server thread on the loopback before the client player, runs
// the client session on the main thread with phases that acknowledge every
// command at once, and records every message the client receives by name.
class CGameHarness : public IKelClientHost, public CNotifyCommand
{
public:
  CGameHarness();
  ~CGameHarness() override;

  // Takes the builder; false when the server or the client cannot start.
  bool Start(IKelServerBuilder* builder);
  // Before a start: the server thread keeps no timer of its own, and the
  // test steps the logic through RunOnServer, so that a game's course and
  // where the test stops it depend on nothing but the test's steps.
  void StepServerFromTest() { m_serverTimer = UINT32_MAX; }
  // Network play over TCP on 127.0.0.1, at a port the system chooses: hosts
  // the server thread and this client (the builder should make a network
  // game).
  bool StartHost(IKelServerBuilder* builder, const char* password = "");
  // Joins the game hosted at the port, as a client only.
  bool StartGuest(uint16_t port, const char* password = "", const char* name = "Guest");
  // The application key of the harness's sessions.
  static const GUID& Application();
  // The port a host listens on; 0 otherwise.
  uint16_t GetPort() const noexcept { return m_port; }
  // The lines the network transport logged.
  std::vector<std::string> NetLines() const;
  // Runs the main thread's messages until done() or the deadline; done().
  bool PumpUntil(const std::function<bool()>& done, int milliseconds = 20000);
  // Runs the main thread's messages until the client has received that many
  // messages of the name.
  bool WaitFor(const char* messageName, int count = 1);
  int CountReceived(const char* messageName) const;
  // Asks to walk the stack to the cell, as the map view does: along the path
  // searched on the client's own copy of the map; false when there is none
  // or the request could not be sent.
  bool WalkStack(const CKelmoraID& stack, const MapPosition& target);
  // Waits until the server has handled everything sent to it so far and the
  // client has played every command it received: a question the server
  // answers comes back, then the command queue runs empty.
  bool Settle();
  // Chooses the race (the human one unless told) and the warrior lord Edda
  // in the menus, starts the game and waits for its scenario; false when a
  // step failed.
  bool EnterAsWarrior();
  bool EnterAsWarrior(const LRaceCategory& race);

  CKelClient* GetClient() const noexcept { return m_client.get(); }
  CKelServer* GetServer() const noexcept { return m_server.get(); }
  // Runs the work on the server thread, between two of its messages, and
  // waits for it; false when the server did not run it within the deadline.
  bool RunOnServer(const std::function<void()>& work, int milliseconds = 20000);
  // Keeps the work for the server thread: it runs there just before the
  // next work handed to RunOnServer, in the same turn of the server's loop,
  // as a change the server makes on its own clock after the client took its
  // last message.
  void BeforeNextServerWork(std::function<void()> work);
  // Runs the work on the server thread at a moment when the client has
  // taken and played everything the server sent before it, the client's
  // copy of the game standing still meanwhile: the work is tried after a
  // settle, and again while a message came between the settle's answer and
  // the next. The computer players act on the server's own clock (a
  // battle's answers), so the server may send more after any settle. False
  // when it kept sending through every try or a step failed.
  bool RunCaughtUp(const std::function<void()>& work, int tries = 50);
  // Hands a message to the server's message maps on its thread as if the
  // client `sender` had sent it; whether a handler took it.
  bool DeliverToServer(CNetMsg& message, uint32_t sender);
  // Stops the server thread.
  void StopServer();
  // The client player leaves the session.
  void LeaveSession();

  // Sees every message the client receives, before it is dispatched.
  using MessageHook = std::function<void(const char* name, const unsigned char* bytes, int size)>;
  void SetMessageHook(MessageHook hook) { m_hook = std::move(hook); }

  // What the client received, in order: wire names.
  std::vector<std::string> received;
  // The texts of the message boxes the client asked for (a lost session).
  std::vector<std::string> messageBoxes;
  // The identifier types of each refresh's objects, in order.
  std::vector<std::vector<int>> refreshTypes;
  // A copy of every command the client played, in order.
  std::vector<std::unique_ptr<CCommandMsg>> played;
  // Called after each command the client played.
  std::function<void(const CCommandMsg&)> afterCommand;

  // IKelClientHost
  CNetMsgDispatcher* GetDispatcher() override { return &m_dispatcher; }
  IKyNetPlayer* GetLocalPlayer() override;
  bool SendToServer(CNetMsg& message) override;
  void ReturnToMenus() override {}
  void WriteLog(const char*) override {}
  CKelmoraID GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object) override;
  CPhase* CreateMenusPhase(CKelClient* client) override;
  CPhase* CreateGamePhase(CKelClient* client, uint8_t first) override;
  CPhase* CreateEndGamePhase(CKelClient* client, const CCmdScenarioEndMsg& end) override;
  void ShowMessageBox(const char* text, CKelClient*) override { messageBoxes.emplace_back(text ? text : ""); }

  // CNotifyCommand: every command is played at once: the animations the
  // view starts end at once, and what a screen would show is closed at once.
  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;

private:
  class CReception;
  class CServerWork;
  bool StartServer(IKelServerBuilder* builder);
  // The client player; in network play it hears of players leaving.
  bool StartClient(const char* name, bool sessionEvents);
  // One reception step of the client: records the message, then dispatches it.
  bool Receive();

  CNetMsgDispatcher m_dispatcher;
  std::unique_ptr<CKeptLog> m_netLog;
  uint16_t m_port = 0;
  OwnerPtr<IKyNetService> m_service;
  OwnerPtr<IKyNetSession> m_session;
  std::unique_ptr<CKelServer> m_server;
  uint32_t m_serverTimer = CKelServer::kTimerPeriod;
  std::unique_ptr<CReception> m_reception;
  std::unique_ptr<CServerWork> m_serverWork;
  OwnerPtr<IKyNetPlayer> m_player;
  std::unique_ptr<CKelClient> m_client;
  std::vector<unsigned char> m_buffer;
  MessageHook m_hook;
};
}
