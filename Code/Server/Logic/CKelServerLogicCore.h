#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Network2/IKyNetTraffic.h"
#include "Network2/NetMsgFields.h"
#include "Server/Logic/PlayerSlotTable.h"

#include <cstdint>
#include <memory>
#include <string>

class CKelPlayer;
class CKelServer;
class CKelmoraScenarioMap;
class CMenusDiffLevelMsg;
class CMenusMaxPlayerMsg;
class CMenusReqInfoMsg;
class CMenusReqLordMsg;
class CMenusReqRaceMsg;
class CMenusReqStartGameMsg;
class CMenusReqVersionMsg;
class CMenusStartCashMsg;
class CNetMsg;
class CNetMsgMap;
class CReqKickOutPlayerMsg;
class CSaveDescriptionBlock;
class CSaveGameMsg;
class IKelmoraStreamEnv;
class LDifficultyLevel;

// What the server knows apart from the rules: the server thread, the
// authoritative scenario object map, the lobby's message map and the player
// slots that bind the session's clients to the scenario's players. It
// loads and saves games, answers the lobby and sends commands and
// refreshes. Server thread only.
class CKelServerLogicCore : public IKyNetTraffic
{
public:
  static constexpr int32_t kMaxStartCash = 2000;

  CKelServerLogicCore(CKelServer* server, bool networkGame, int32_t version);
  CKelServerLogicCore(const CKelServerLogicCore&) = delete;
  CKelServerLogicCore& operator=(const CKelServerLogicCore&) = delete;
  ~CKelServerLogicCore() override;

  void OnSent(uint32_t, uint32_t, uint32_t) override {}
  void OnReceived(uint32_t, uint32_t, uint32_t) override {}

  // Sending.
  virtual bool SendToPlayers(CNetMsg& message);
  bool SendRefresh(const NetIdSet& ids, uint32_t target);
  bool SendRefreshObject(const CKelmoraID& id, uint32_t target);

  // Clients and slots.
  virtual bool AssignClientSlot(uint32_t clientId, const LRaceCategory& race);
  virtual bool ClientTakesSlot(uint32_t clientId);
  virtual void SetHostClient(uint32_t clientId);
  virtual void ClientLeft(uint32_t clientId);
  virtual void OnTimer() {}
  // The computer players' saved data (null: none) and their part of a save.
  virtual void SetSavedAiData(const unsigned char* block) = 0;
  virtual bool NotifyAis(unsigned char* area) = 0;
  virtual bool SetPlayerSlot(uint32_t clientId, int32_t face, const LLordCategory& lord, const char* name);
  virtual void StartScenario(uint32_t clientId, bool start) = 0;

  void SendPlayerList();
  void SendLobbyInfo(uint32_t clientId);
  void SendLobbyInfoToWaiting();

  // Loading and saving.
  bool LoadFromDatabase(const CKelmoraID& scenarioId, const CKelmoraID& campaignId, bool newGame);
  bool LoadFromSaveFile(const char* path, const CKelmoraID& campaignId, bool newGame, bool random);
  bool SaveGame(const char* fileName, uint32_t clientId);
  void BuildPlayerSlots();

  // Queries.
  int GetPlayerSlotCount() const { return m_slots.GetCount(); }
  PlayerSlot* GetPlayerSlot(int index) { return m_slots.GetAt(index); }
  PlayerSlot* FindSlotByClient(uint32_t clientId) { return m_slots.FindByClient(clientId); }
  PlayerSlot* FindSlotByPlayer(const CKelmoraID& playerId) { return m_slots.FindByPlayer(playerId); }
  PlayerSlot* FindSlotByRace(const LRaceCategory& race) { return m_slots.FindByRace(race); }
  PlayerSlotTable& GetSlotTable() noexcept { return m_slots; }
  bool HasClientsInLobby() const;
  bool IsNetworkGame() const noexcept { return m_networkGame; }
  CKelmoraID GetCampaignId() const;
  LDifficultyLevel GetGameDifficulty() const;
  // True once a scenario was loaded whole; a failed load leaves no map.
  bool HasScenario() const noexcept { return m_map != nullptr; }
  CKelmoraScenarioMap* GetScenarioMap() const noexcept { return m_map.get(); }
  CKelServer* GetServer() const noexcept { return m_server; }
  uint32_t GetHostClient() const noexcept { return m_hostClient; }
  int32_t GetStartGold() const noexcept { return m_startGold; }
  int32_t GetStartMana() const noexcept { return m_startMana; }

protected:
  CNetMsgMap* GetMessageMap() const noexcept { return m_messageMap.Get(); }
  // Sends one message through the server thread.
  bool Send(CNetMsg& message, uint32_t target);

private:
  bool OnMenusDiffLevelMsg(const CMenusDiffLevelMsg* message, uint32_t sender);
  bool OnMenusStartCashMsg(const CMenusStartCashMsg* message, uint32_t sender);
  bool OnMenusReqInfoMsg(const CMenusReqInfoMsg* message, uint32_t sender);
  bool OnMenusReqRaceMsg(const CMenusReqRaceMsg* message, uint32_t sender);
  bool OnMenusReqLordMsg(const CMenusReqLordMsg* message, uint32_t sender);
  bool OnMenusReqStartGameMsg(const CMenusReqStartGameMsg* message, uint32_t sender);
  bool OnMenusMaxPlayerMsg(const CMenusMaxPlayerMsg* message, uint32_t sender);
  bool OnReqKickOutPlayerMsg(const CReqKickOutPlayerMsg* message, uint32_t sender);
  bool OnSaveGameMsg(const CSaveGameMsg* message, uint32_t sender);
  bool OnMenusReqVersionMsg(const CMenusReqVersionMsg* message, uint32_t sender);
  void AddLobbyEntries();
  // Whether a lobby setting or a save may come from the client: the host only.
  bool IsHostRequest(uint32_t sender, const char* what) const;
  // Answers a client that asks about a scenario that failed to load.
  bool RefuseWithoutScenario(uint32_t sender);
  // A client of the session other than the server.
  bool IsSessionClient(uint32_t clientId) const;

  bool ReadScenario(IKelmoraStreamEnv* env, const CKelmoraID& scenarioId, const CKelmoraID& campaignId,
                    bool newGame, const unsigned char* savedAiData);
  // Writes the server's scenario with the block to the path; false, with the
  // reason, when the save failed (the file at the path is then untouched).
  bool WriteSaveFile(const std::string& path, const CSaveDescriptionBlock& block, std::string* reason) const;
  void PrepareNewGame(const CKelmoraID& campaignId);
  // Debug builds log every inconsistency of the scenario, `when` it was
  // loaded or saved.
  void LogInconsistencies(const char* when) const;
  void MoveHostRaceFirst(const LRaceCategory& hostRace);
  void ApplyStartCash(int32_t gold, int32_t mana);
  const CKelPlayer* FindSlotPlayer(const PlayerSlot& slot) const;
  // The slot's name, face and lord from its scenario player.
  void RefreshSlotFromPlayer(PlayerSlot& slot) const;
  // Gives the slot's realm the name, face and lord chosen in the lobby and,
  // before the first turn, a leader's name drawn for its race.
  bool ApplySlotToRealm(const PlayerSlot& slot);
  // Whether the client's slot holds a realm a person has played.
  bool HoldsPlayedRealm(uint32_t clientId);
  // Tells a player who took a realm a person has played that realm's lord,
  // face and name, which its lobby shows and cannot change.
  void SendRealmLord(uint32_t clientId);

  CKelServer* m_server;
  bool m_networkGame;
  int32_t m_version;
  OwnerPtr<CNetMsgMap> m_messageMap;
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  uint32_t m_hostClient;
  PlayerSlotTable m_slots;
  int32_t m_startGold = 0;
  int32_t m_startMana = 0;
};
