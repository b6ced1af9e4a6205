/*
 * Binds the session's clients to the scenario's player slots and sends out messages and refreshes.
 * A client first gets a slot by race, and its lobby choices wait in that slot. When it starts,
 * those choices are written into the scenario's player the first time a person takes the realm;
 * from then on the player is the source and the slot is refilled from it. Writing kNetServerId
 * into a slot's clientId releases the slot. Everything sent here ends in Send, which reports
 * failure when there is no server.
 */
#include "Server/Logic/CKelServerLogicCore.h"

#include "Base/Random.h"
#include "Client/Lobby/CConnectMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Refresh/RefreshBatches.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/TRaceType.h"
#include "Network2/CNetMsgMap.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeDescription.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeFace.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeLord.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeName.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/ServerEnvironment.h"

namespace
{
// A leader name of the race, drawn with the display side's generator; an
// empty text when the race has none.
const char* DrawLeaderName(const LRaceCategory& race)
{
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  const TRaceType* type = races != nullptr ? races->FindRaceByCategory(race) : nullptr;
  // The count is tested before the draw, so the generator is never asked for a number out of an
  // empty range.
  if (type == nullptr || type->GetLeaderNames().GetCount() <= 0)
  {
    return "";
  }
  const CRaceLeaderNames& names = type->GetLeaderNames();
  const char* name = names.GetName(static_cast<int>(RandomCrt(static_cast<unsigned>(names.GetCount()))));
  return name != nullptr ? name : "";
}
}

CKelServerLogicCore::CKelServerLogicCore(CKelServer* server, bool networkGame, int32_t version)
    : m_server(server), m_networkGame(networkGame), m_version(version), m_hostClient(kNetServerId)
{
  // Without a server, or when it cannot create a map, the message map stays empty and
  // AddLobbyEntries registers nothing. The host starts as kNetServerId, which stands for no host
  // yet.
  CNetMsgMap* map = nullptr;
  if (m_server != nullptr && m_server->CreateMessageMap(&map))
  {
    m_messageMap.Reset(map);
  }
  AddLobbyEntries();
}

CKelServerLogicCore::~CKelServerLogicCore()
{
  // The message map's entries hold a bare pointer to this object, so the map must not outlive it.
  m_slots.Clear();
  m_map.reset();
  m_messageMap.Reset();
}

bool CKelServerLogicCore::Send(CNetMsg& message, uint32_t target)
{
  return m_server != nullptr && m_server->Send(message, target);
}

bool CKelServerLogicCore::SendToPlayers(CNetMsg& message)
{
  return Send(message, kNetAllPlayers);
}

bool CKelServerLogicCore::SendRefresh(const NetIdSet& ids, uint32_t target)
{
  if (!m_map)
  {
    return false;
  }
  // Objects that do not fit one message go out in as many refreshes as
  // they need; an empty set still sends one empty refresh.
  std::vector<OwnerPtr<CRefreshInfo>> refreshes;
  BuildRefreshes(*m_map, ids, refreshes);
  if (refreshes.empty())
  {
    CRefreshInfo empty(*m_map->GetScenarioId());
    return Send(empty, target);
  }
  bool sent = true;
  for (OwnerPtr<CRefreshInfo>& refresh : refreshes)
  {
    // Send stands before the && so that a failure does not stop the rest: if the second of three
    // refreshes fails, the third still goes out and the result is false.
    sent = Send(*refresh, target) && sent;
  }
  return sent;
}

bool CKelServerLogicCore::SendRefreshObject(const CKelmoraID& id, uint32_t target)
{
  NetIdSet ids;
  ids.Insert(id);
  return SendRefresh(ids, target);
}

void CKelServerLogicCore::SetHostClient(uint32_t clientId)
{
  // The first client named here stays the host; a later call finds the id already set and changes
  // nothing.
  if (m_hostClient == kNetServerId)
  {
    m_hostClient = clientId;
  }
}

const CKelPlayer* CKelServerLogicCore::FindSlotPlayer(const PlayerSlot& slot) const
{
  return m_map ? FindObjectAs<CKelPlayer>(m_map.get(), &slot.playerId) : nullptr;
}

// Without a scenario player the name becomes empty, while face and lord keep their values. A
// player without a lord category leaves the slot's lord alone too.
void CKelServerLogicCore::RefreshSlotFromPlayer(PlayerSlot& slot) const
{
  const CKelPlayer* player = FindSlotPlayer(slot);
  slot.SetName(player != nullptr ? player->GetName() : "");
  if (player != nullptr)
  {
    slot.face = player->GetFace();
    if (const LLordCategory* lord = player->GetLordCategory())
    {
      slot.lord = *lord;
    }
  }
}

bool CKelServerLogicCore::AssignClientSlot(uint32_t clientId, const LRaceCategory& race)
{
  PlayerSlot remembered;
  bool moved = false;
  if (PlayerSlot* held = FindSlotByClient(clientId))
  {
    // A player in the game keeps its race: another would hand it someone
    // else's player.
    if (held->started)
    {
      ServerLog("SERVER: Client %08u has started already and keeps its race", clientId);
      return false;
    }
    // The choices are copied before the old slot is released, because the refresh below overwrites
    // them with the scenario player's own. Releasing first also lets a client ask again for the
    // race it already holds and get it back.
    remembered = *held;
    moved = true;
    held->clientId = kNetServerId;
    RefreshSlotFromPlayer(*held);
  }
  else
  {
    // A client that holds no slot is announced to everyone before one is sought for it.
    CConnectMsg connect(clientId);
    Send(connect, kNetAllPlayers);
  }
  PlayerSlot* asked = FindSlotByRace(race);
  if (asked == nullptr)
  {
    return false;
  }
  bool result = false;
  if (asked->IsFree())
  {
    asked->clientId = clientId;
    if (moved)
    {
      asked->SetName(remembered.name);
      asked->face = remembered.face;
      asked->lord = remembered.lord;
    }
    char id[11];
    ServerLog("SERVER: Client %08u has joined as player %s", clientId, asked->playerId.ToString(id));
    result = true;
  }
  // The list goes out even when the race was taken. The loop then updates the other waiting
  // lobbies; the asking client is left out, since OnMenusReqRaceMsg answers it directly.
  SendPlayerList();
  for (int i = 0; i < m_slots.GetCount(); ++i)
  {
    const PlayerSlot* slot = m_slots.GetAt(i);
    if (!slot->started && !slot->IsFree() && slot->clientId != clientId)
    {
      SendLobbyInfo(slot->clientId);
    }
  }
  return result;
}

bool CKelServerLogicCore::SetPlayerSlot(uint32_t clientId, int32_t face, const LLordCategory& lord,
                                        const char* name)
{
  // Only the slot changes here; the scenario's player gets these values later, through
  // ApplySlotToRealm.
  PlayerSlot* slot = FindSlotByClient(clientId);
  if (slot == nullptr)
  {
    return false;
  }
  slot->lord = lord;
  slot->face = face;
  slot->SetName(name);
  return true;
}

bool CKelServerLogicCore::ClientTakesSlot(uint32_t clientId)
{
  PlayerSlot* slot = FindSlotByClient(clientId);
  if (slot == nullptr || !m_map)
  {
    return false;
  }
  slot->started = true;
  // A realm a person has played keeps its own name, face and lord: a player
  // who comes back takes it as it was.
  const bool applied = slot->played || ApplySlotToRealm(*slot);
  // Set only after the line above has read it. The first start finds false and writes the lobby's
  // choices; a later one finds true, writes nothing and counts as applied.
  slot->played = true;
  RefreshSlotFromPlayer(*slot);
  SendPlayerList();
  return applied;
}

bool CKelServerLogicCore::ApplySlotToRealm(const PlayerSlot& slot)
{
  CKelmoraScenarioMap* map = m_map.get();
  ApplyPlayerChangeName(slot.playerId, slot.name, map, 1);
  ApplyPlayerChangeFace(slot.playerId, slot.face, map, 1);
  ApplyPlayerChangeLord(slot.playerId, slot.lord, map, 1);
  const CScenarioInfo* info = GetScenarioInfo(map);
  // At turn 0 both tests fail and the leader's name is drawn and applied. At turn 3, or without
  // scenario info, the || stops early and the result is true with no draw.
  return info == nullptr || info->GetCurrentTurn().Get() != 0 ||
         ApplyPlayerChangeDescription(slot.playerId, DrawLeaderName(slot.race), map, 1);
}

void CKelServerLogicCore::ClientLeft(uint32_t clientId)
{
  if (PlayerSlot* slot = FindSlotByClient(clientId))
  {
    const CKelPlayer* player = FindSlotPlayer(*slot);
    // The played mark is left set, so whoever takes this realm next gets it with its own name,
    // face and lord.
    slot->started = false;
    slot->clientId = kNetServerId;
    slot->SetName(player != nullptr ? player->GetName() : "");
    SendPlayerList();
    SendLobbyInfoToWaiting();
  }
  ServerLog("SERVER: Client %08u has left the session", clientId);
}

void CKelServerLogicCore::SendPlayerList()
{
  CPlayerListMsg list;
  for (int i = 0; i < m_slots.GetCount(); ++i)
  {
    const PlayerSlot* slot = m_slots.GetAt(i);
    list.AddEntry(slot->race, slot->clientId, slot->name, slot->IsFree(), slot->started);
  }
  Send(list, kNetAllPlayers);
}

bool CKelServerLogicCore::HasClientsInLobby() const
{
  // Compares slots without a client with slots not started. With 4 slots, 3 clients and 2 of them
  // started, 1 differs from 2, so someone waits; once the third starts, both are 1. This relies on
  // a released slot not being marked started, which ClientLeft ensures.
  return m_slots.GetCount() - m_slots.CountWithClient() != m_slots.CountNotStarted();
}

CKelmoraID CKelServerLogicCore::GetCampaignId() const
{
  const CScenarioInfo* info = m_map ? GetScenarioInfo(m_map.get()) : nullptr;
  return info != nullptr ? info->GetCampaignId() : CKelmoraID::Invalid();
}

LDifficultyLevel CKelServerLogicCore::GetGameDifficulty() const
{
  const CScenarioInfo* info = m_map ? GetScenarioInfo(m_map.get()) : nullptr;
  return info != nullptr ? info->GetGameDifficulty() : LDifficultyLevel();
}
