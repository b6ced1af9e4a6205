#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Chat/ChatLine.h"

#include <memory>
#include <vector>

class CKelClient;
class CKelmoraScenario;
class CNetMsg;
class CNotifyClient;
class CNotifyCommand;
class ClientListenerRegistration;
class IKelScenarioObject;
class IKelmoraObjectMap;
class ILoveChat;

// A phase of the game that the client switches to: the menus, the game or
// the end of the game. It reaches the client it belongs to (not owned; a
// phase without a client answers with nothing and sends nothing).
class CPhase
{
public:
  explicit CPhase(CKelClient* client = nullptr) : m_client(client) {}
  CPhase(const CPhase&) = delete;
  CPhase& operator=(const CPhase&) = delete;
  virtual ~CPhase() = default;
  // True while the client's command queue holds pending commands for the
  // object.
  virtual bool IsObjectBusy(CKelmoraID id) const;
  // Shows the object as it now is (null when it left the data cache).
  virtual void UpdateObjectDisplay(IKelScenarioObject* object, int redraw) = 0;

  CKelClient* GetClient() const noexcept { return m_client; }
  // The local player, null until the scenario names it.
  const CKelmoraID* GetPlayerId() const;
  // Through the client to the server player; false when it was not sent.
  bool SendToServer(CNetMsg& message) const;
  // The client's copy of the scenario, and its root.
  IKelmoraObjectMap* GetObjectMap() const;
  CKelmoraScenario* GetScenario() const;

  bool AddChatListener(ILoveChat* listener) const;
  bool RemoveChatListener(ILoveChat* listener) const;
  // Hears every object that changes in the client's copy for as long as the
  // returned registration lives.
  std::unique_ptr<ClientListenerRegistration> AddClientListener(CNotifyClient* listener) const;
  bool AddCommandListener(CNotifyCommand* listener) const;
  bool RemoveCommandListener(CNotifyCommand* listener) const;
  std::vector<ChatLine> GetChatHistory() const;

private:
  CKelClient* m_client;
};
