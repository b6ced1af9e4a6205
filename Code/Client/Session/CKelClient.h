#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Client/Chat/ChatLine.h"
#include "Client/Lobby/CPlayerListEntry.h"
#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"

#include <cstdint>
#include <list>
#include <vector>

class CConnectMsg;
class CDisconnectMsg;
class CJoinGameMsg;
class CKelChatMsg;
class CLoadScenarioFailureMsg;
class CPhase;
class CPlayerListMsg;
class CStartScenarioMsg;
class ClientListenerRegistration;
class ILoveChat;
class INotifyPlayerList;

// The game's side of a network session: receives what the server sends,
// keeps the chat history and the player list for the screens, follows the
// session's life and switches the game phases (menus, game, end of game).
// Main thread only.
class CKelClient : public CKelClientCore, public CNotifyClient, public CNotifyCommand
{
public:
  static constexpr int kChatHistorySize = 50;

  // Starts in the menus phase.
  explicit CKelClient(IKelClientHost* host);
  ~CKelClient() override;

  void OnPlayerLeft(uint32_t id) override;
  void OnSessionLost(NetLoss loss) override;
  // The session-lost box was closed: back to the menus.
  void OnMessageBoxClosed();

  void OnObjectChanged(IKelScenarioObject* object) override;
  void OnCommandEnd(CCommandMsg* command) override;

  // Asks the server for the next scenario of the campaign with the choices
  // carried over; the next scenario's refresh builds a new data cache.
  bool RequestNextScenario(const CKelmoraID* leader, const NetIdSet& items);

  const CKelmoraID* GetLocalPlayerId() const override;
  CKelmoraID GetOwnPlayerId() const noexcept { return m_ownPlayer; }
  std::vector<ChatLine> GetChatHistory() const { return m_chat; }
  ky_vector<CPlayerListEntry> GetPlayerList() const { return m_players; }
  CPhase* GetPhase() const noexcept { return m_phase.Get(); }

  // False when already there / not there.
  bool AddChatListener(ILoveChat* listener);
  bool RemoveChatListener(ILoveChat* listener);
  bool AddPlayerListListener(INotifyPlayerList* listener);
  bool RemovePlayerListListener(INotifyPlayerList* listener);

  // Keeps the line (at most 50, the oldest goes first) and tells the chat
  // listeners. A race other than the four named ones is kept as none.
  void AddChatLine(const LRaceCategory* race, const char* text);

private:
  bool OnLoadScenarioFailure(const CLoadScenarioFailureMsg* message, uint32_t sender);
  bool OnChatMsg(const CKelChatMsg* message, uint32_t sender);
  bool OnStartScenario(const CStartScenarioMsg* message, uint32_t sender);
  bool OnConnect(const CConnectMsg* message, uint32_t sender);
  bool OnJoinGame(const CJoinGameMsg* message, uint32_t sender);
  bool OnDisconnect(const CDisconnectMsg* message, uint32_t sender);
  bool OnPlayerList(const CPlayerListMsg* message, uint32_t sender);
  // A line about another player joining or leaving, with that player's race.
  void AddPlayerLine(CKelmoraID player, const char* name, const char* textId);
  // After the player's own turn has ended: a line for each other client
  // whose slot is chosen but not started.
  void SayWhoWaitsInLobby();
  // The box of the way out, once.
  void ShowLoss(const char* textId);
  void SetPhase(CPhase* phase);

  OwnerPtr<ClientListenerRegistration> m_registration;
  OwnerPtr<CPhase> m_phase;
  CKelmoraID m_ownPlayer;
  std::vector<ChatLine> m_chat;
  std::list<ILoveChat*> m_chatListeners;
  std::list<INotifyPlayerList*> m_playerListListeners;
  ky_vector<CPlayerListEntry> m_players;
  bool m_lossShown = false;
};
