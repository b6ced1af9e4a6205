#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Server/Logic/CKelServerLogicCore.h"

#include <cstdint>
#include <optional>
#include <vector>

class CCityActions;
class CCommandMsg;
class CDiplomacyActions;
class CKelChatMsg;
class CNextScenarioMsg;
class CNobleActions;
class CReqEndTurnMsg;
class CServerActions;
class CSpellActions;
class CStackActions;
class CStackManageActions;

// The game server proper: the request handlers that turn each player's
// request into an action of the facade, the start of a game and the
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
  void SetSavedAiData(const unsigned char* block) override;
  bool NotifyAis(unsigned char* area) override;
  void StartScenario(uint32_t clientId, bool start) override;
  // Every object of the scenario to one client, in batches by kind.
  void SendScenarioObjects(uint32_t clientId);

  // The facade's "Chat": the line goes to the receiving player; true.
  bool Chat(const CKelmoraID& sender, const CKelmoraID& receiver, const char* text);
  // The facade's "EndTurn"; refused until turns are played.
  bool Perform(const CKelmoraID& player, const CReqEndTurnMsg& request);

  CServerActions* GetActions() const noexcept { return m_actions.Get(); }
  // The slot whose turn it is; null before the first turn.
  PlayerSlot* GetCurrentPlayerSlot() { return GetPlayerSlot(m_currentPlayer); }
  const CKelmoraID* GetWinner() const noexcept { return m_winner.Get(); }
  const std::vector<unsigned char>& GetSavedAiData() const noexcept { return m_savedAiData; }

private:
  // A command kept to be sent again: its type and its bytes on the wire.
  struct KeptCommand
  {
    int type = 0;
    std::vector<unsigned char> bytes;
  };

  void AddRequestEntries();
  void KeepGroupCommand(CCommandMsg& command);
  void SendKeptCommand(const std::optional<KeptCommand>& kept, uint32_t clientId);
  // Each lord's gifts of a new game and the bank bonus of single play.
  void GiveLordsTheirStart(const PlayerSlot& startingSlot);
  void SendTurnResume(const PlayerSlot& slot);
  void SendTurnToJoiningClient(const PlayerSlot& slot, uint32_t clientId);
  bool OnChat(const CKelChatMsg* message, uint32_t sender);
  bool OnNextScenario(const CNextScenarioMsg* message, uint32_t sender);

  OwnerPtr<CStackActions> m_stackActions;
  OwnerPtr<CSpellActions> m_spellActions;
  OwnerPtr<CCityActions> m_cityActions;
  OwnerPtr<CNobleActions> m_nobleActions;
  OwnerPtr<CDiplomacyActions> m_diplomacyActions;
  OwnerPtr<CStackManageActions> m_manageActions;
  OwnerPtr<CServerActions> m_actions;
  std::vector<unsigned char> m_savedAiData;
  int m_currentPlayer = -1;
  OwnerPtr<CKelmoraID> m_winner;
  std::optional<KeptCommand> m_openGroup;
  std::optional<KeptCommand> m_followUp;
};
