#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Platform/Os/WinTypes.h"
#include "Server/Logic/CKelServerLogicCore.h"
#include "Server/Turns/CampaignCarryOver.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class CBattleRegistry;
class CCityActions;
class CCommandMsg;
class CDiplomacyActions;
class CKelChatMsg;
class CNextScenarioMsg;
class CNobleActions;
class CServerActions;
class CSpellActions;
class CStackActions;
class CStackManageActions;
class IAi;

// The game server proper: the request handlers that turn each player's
// request into an action of the facade, the turns, the computer players,
// the start of a game, the passage to a campaign's next scenario and the
// commands kept for clients that arrive later. Server thread only.
class CKelServerLogic : public CKelServerLogicCore
{
public:
  // The computer players' part of a saved game.
  static constexpr std::size_t kSavedAiDataSize = 16384;

  CKelServerLogic(CKelServer* server, bool networkGame, int32_t version);
  ~CKelServerLogic() override;

  bool SendToPlayers(CNetMsg& message) override;
  // The command addressed to one player, sent to all.
  bool SendToPlayer(CCommandMsg& command, const CKelmoraID& player);
  bool AssignClientSlot(uint32_t clientId, const LRaceCategory& race) override;
  bool ClientTakesSlot(uint32_t clientId) override;
  void ClientLeft(uint32_t clientId) override;
  void OnTimer() override;
  void SetSavedAiData(const unsigned char* block) override;
  bool NotifyAis(unsigned char* area) override;
  void StartScenario(uint32_t clientId, bool start) override;
  // Every object of the scenario to one client, in batches by kind.
  void SendScenarioObjects(uint32_t clientId);

  // The facade's "Chat": the line goes to the receiving player; true.
  bool Chat(const CKelmoraID& sender, const CKelmoraID& receiver, const char* text);

  // Turns. EndTurn is the facade's "EndTurn": the turn passes to the next
  // slot (a new round after the last one) unless a joined client still
  // waits in the lobby; always true.
  bool EndTurn(const CKelmoraID& player);
  bool StartNewRound();
  bool StartPlayerTurn();
  // The game is over: the winner is kept, the computer players stop, every
  // spell ends, every unit lives and heals, and the clients hear the end.
  void EndGame(const CKelmoraID& winner);
  // The scenario after the loaded one in its campaign; none for the last
  // one or outside a campaign.
  std::optional<CKelmoraID> FindNextCampaignScenario() const;

  // Computer players: one per player slot once a game has started.
  void CreateAis();
  // Switches the computer players of the slots no person has started.
  void ActivateAis(bool active);
  IAi* FindAi(const CKelmoraID& player) const;
  int GetAiCount() const noexcept { return static_cast<int>(m_ais.size()); }
  // One timer tick: a run of steps of the computer player at the cursor.
  void StepAis();

  // The battles the server runs.
  CBattleRegistry& GetBattles() { return *m_battles; }
  CServerActions* GetActions() const noexcept { return m_actions.Get(); }
  // The slot whose turn it is; null before the first turn.
  PlayerSlot* GetCurrentPlayerSlot() { return GetPlayerSlot(m_currentPlayer); }
  int GetCurrentPlayerIndex() const noexcept { return m_currentPlayer; }
  const CKelmoraID* GetWinner() const noexcept { return m_winner.Get(); }
  int GetCurrentTurn() const;
  const std::vector<unsigned char>& GetSavedAiData() const noexcept { return m_savedAiData; }
  CampaignCarryOver& GetCarryOver() noexcept { return m_carryOver; }

private:
  // A command kept to be sent again or to be handed to the computer
  // players: its type and its bytes on the wire.
  struct KeptCommand
  {
    int type = 0;
    std::vector<unsigned char> bytes;
  };

  void AddRequestEntries();
  void AddActionRequests(CNetMsgMap* map);
  // The command's type and its bytes on the wire; no bytes when it does
  // not write.
  static KeptCommand KeepCommand(CCommandMsg& command);
  void KeepGroupCommand(CCommandMsg& command);
  void SendKeptCommand(const std::optional<KeptCommand>& kept, uint32_t clientId);
  // Each lord's gifts of a new game and the bank bonus of single play.
  void GiveLordsTheirStart(const PlayerSlot& startingSlot);
  void SendTurnResume(const PlayerSlot& slot);
  void SendTurnToJoiningClient(const PlayerSlot& slot, uint32_t clientId);
  bool OnChat(const CKelChatMsg* message, uint32_t sender);
  bool OnNextScenario(const CNextScenarioMsg* message, uint32_t sender);
  // Whether the client may take the game on to the next scenario with that
  // leader and those items; logs a refusal.
  bool MayGoOn(const CNextScenarioMsg& message, uint32_t sender);
  // Queues the command for the computer players and posts "AIMESSAGE".
  void QueueAiCommand(KeptCommand command);
  void OnAiMessage(WPARAM wParam, LPARAM lParam);
  void DeliverAiCommand(const KeptCommand& command);
  IAi* FirstActiveAi() const;

  OwnerPtr<CStackActions> m_stackActions;
  OwnerPtr<CSpellActions> m_spellActions;
  OwnerPtr<CCityActions> m_cityActions;
  OwnerPtr<CNobleActions> m_nobleActions;
  OwnerPtr<CDiplomacyActions> m_diplomacyActions;
  OwnerPtr<CStackManageActions> m_manageActions;
  OwnerPtr<CServerActions> m_actions;
  OwnerPtr<CBattleRegistry> m_battles;
  std::vector<std::unique_ptr<IAi>> m_ais;
  std::size_t m_aiCursor = 0;
  std::vector<unsigned char> m_savedAiData;
  int m_currentPlayer = -1;
  OwnerPtr<CKelmoraID> m_winner;
  CampaignCarryOver m_carryOver;
  std::deque<KeptCommand> m_aiQueue;
  std::optional<KeptCommand> m_openGroup;
  std::optional<KeptCommand> m_followUp;
  UINT m_aiMessage = 0;
  int m_aiHandler = 0;
};
