#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Shell/CKyThread.h"
#include "Network2/IKyNetSystem.h"

#include <atomic>
#include <cstdint>
#include <vector>

class CNetMsg;
class CNetMsgDispatcher;
class CNetMsgMap;
class CNetMsgReceiver;
class CKelServerLogic;
class IKelServerBuilder;
class IKyNetPlayerServer;
class IKyNetSession;

// The thread the whole server runs on: it owns the server's endpoint in the
// session, takes one received message per posted "CKelServer" message and
// offers it to the logic's message maps, sends for the logic, and drives
// the logic's periodic work from a 100 ms timer. The main thread only
// constructs, starts and destroys it.
class CKelServer : public CKyThread, public IKyNetSystem
{
public:
  static constexpr uint32_t kTimerPeriod = 100;

  // Takes the builder; the session must outlive the server. A period above
  // a minute starts no timer: whoever owns the server then steps the logic
  // itself (a test that plays a game at its own pace).
  CKelServer(IKyNetSession* session, IKelServerBuilder* builder, uint32_t timerPeriod = kTimerPeriod);
  ~CKelServer() override;

  bool OnInit() override;
  void OnExit() override;
  void OnTimer() override;

  // Serialises the message and sends it to a client, or to every player for
  // target 0. A message that does not fit, or a refused send, is logged
  // ("server: error sending message [%s]") and answered false.
  bool Send(CNetMsg& message, uint32_t target);
  // A new map registered with the server's dispatcher; false for null.
  bool CreateMessageMap(CNetMsgMap** out);

  IKyNetSession* GetSession() const noexcept { return m_session; }
  IKyNetPlayerServer* GetServerPlayer() const noexcept { return m_player.Get(); }
  CKelServerLogic* GetLogic() const noexcept { return m_logic.Get(); }
  CNetMsgDispatcher* GetDispatcher() const noexcept { return m_dispatcher.Get(); }

  void OnPlayerJoined(uint32_t id) override;
  void OnPlayerLeft(uint32_t id) override;

private:
  void OnMessagesWaiting(WPARAM wParam, LPARAM lParam);

  IKyNetSession* m_session;
  OwnerPtr<IKelServerBuilder> m_builder;
  OwnerPtr<CNetMsgDispatcher> m_dispatcher;
  OwnerPtr<CNetMsgReceiver> m_receiver;
  OwnerPtr<IKyNetPlayerServer> m_player;
  OwnerPtr<CNetMsgMap> m_ownMap;
  OwnerPtr<CKelServerLogic> m_logic;
  std::vector<uint8_t> m_sendBuffer;
  uint32_t m_messageId = 0;
  int m_handlerId = 0;
  bool m_inTimer = false;
};
