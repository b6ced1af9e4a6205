// The lobby's requests and the server's answers to them.
#include "Server/Logic/CKelServerLogicCore.h"

#include "Base/CCurrency.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CJoinGameMsg.h"
#include "Client/Lobby/CLoadScenarioFailureMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusMaxPlayerMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CMenusStartCashMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Lobby/CSaveGameMsg.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetSession.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"
#include "Scenario/Visitors/Info/CVisitorInfoRaceOrder.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/ServerEnvironment.h"

#include <algorithm>
#include <utility>

namespace
{
// Ties a handler to its message type. A null map is skipped, which covers the constructor's case
// of having got none.
template <class Msg, class Owner>
void AddEntry(CNetMsgMap* map, Owner* owner, bool (Owner::*handler)(const Msg*, uint32_t))
{
  if (map != nullptr)
  {
    map->AddEntry(new CNetMsgMapEntry_member<Msg, Owner>(owner, handler));
  }
}

ky_vector<LRaceCategory> ToRaceList(const std::vector<LRaceCategory>& races)
{
  ky_vector<LRaceCategory> list;
  for (const LRaceCategory& race : races)
  {
    list.push_back(race);
  }
  return list;
}
}

// Runs inside the base constructor, before the derived part exists, so it may only hand over
// pointers and must not call a virtual method meant for the derived class.
void CKelServerLogicCore::AddLobbyEntries()
{
  CNetMsgMap* map = GetMessageMap();
  using Core = CKelServerLogicCore;
  AddEntry<CMenusDiffLevelMsg, Core>(map, this, &Core::OnMenusDiffLevelMsg);
  AddEntry<CMenusStartCashMsg, Core>(map, this, &Core::OnMenusStartCashMsg);
  AddEntry<CMenusReqInfoMsg, Core>(map, this, &Core::OnMenusReqInfoMsg);
  AddEntry<CMenusReqRaceMsg, Core>(map, this, &Core::OnMenusReqRaceMsg);
  AddEntry<CMenusReqLordMsg, Core>(map, this, &Core::OnMenusReqLordMsg);
  AddEntry<CMenusReqStartGameMsg, Core>(map, this, &Core::OnMenusReqStartGameMsg);
  AddEntry<CMenusMaxPlayerMsg, Core>(map, this, &Core::OnMenusMaxPlayerMsg);
  AddEntry<CReqKickOutPlayerMsg, Core>(map, this, &Core::OnReqKickOutPlayerMsg);
  AddEntry<CSaveGameMsg, Core>(map, this, &Core::OnSaveGameMsg);
  AddEntry<CMenusReqVersionMsg, Core>(map, this, &Core::OnMenusReqVersionMsg);
}

bool CKelServerLogicCore::IsHostRequest(uint32_t sender, const char* what) const
{
  // The second test matters while no host is set: m_hostClient is then kNetServerId, and a sender
  // with that id would otherwise pass as the host.
  if (sender == m_hostClient && sender != kNetServerId)
  {
    return true;
  }
  ServerLog("SERVER: Client %08u is not the host and may not %s", sender, what);
  return false;
}

bool CKelServerLogicCore::RefuseWithoutScenario(uint32_t sender)
{
  // The constant false lets a handler return this call's result directly as its own.
  CLoadScenarioFailureMsg failure;
  Send(failure, sender);
  return false;
}

bool CKelServerLogicCore::OnMenusReqVersionMsg(const CMenusReqVersionMsg*, uint32_t sender)
{
  // Needs no scenario, so a client can learn the version even after a failed load.
  CGameVersionMsg version(m_version);
  Send(version, sender);
  return true;
}

bool CKelServerLogicCore::OnMenusReqInfoMsg(const CMenusReqInfoMsg*, uint32_t sender)
{
  if (!m_map)
  {
    return RefuseWithoutScenario(sender);
  }
  SendLobbyInfo(sender);
  return true;
}

bool CKelServerLogicCore::OnMenusReqRaceMsg(const CMenusReqRaceMsg* message, uint32_t sender)
{
  if (!m_map)
  {
    return RefuseWithoutScenario(sender);
  }
  const LRaceCategory race = message->GetRace();
  const bool accepted = AssignClientSlot(sender, race);
  std::vector<LRaceCategory> free;
  // Collected after the assignment, so a race just granted is already gone from the list. The
  // answer goes out on refusal as well, with 0 and the races still open.
  m_slots.CollectFreeRaces(&free);
  CMenusAnsRaceMsg answer(accepted ? 1 : 0, race, ToRaceList(free));
  Send(answer, sender);
  // AssignClientSlot may have carried the client's earlier name, face and lord into this slot. For
  // a realm already played, SendRealmLord puts the realm's own back and tells the client.
  if (accepted && HoldsPlayedRealm(sender))
  {
    SendRealmLord(sender);
  }
  return true;
}

bool CKelServerLogicCore::OnMenusReqLordMsg(const CMenusReqLordMsg* message, uint32_t sender)
{
  // A realm in play keeps its lord: the sender is told it. The list goes
  // out either way, as the lobbies count on it to name a newcomer.
  if (HoldsPlayedRealm(sender))
  {
    SendRealmLord(sender);
  }
  else
  {
    SetPlayerSlot(sender, message->GetPortrait(), message->GetLord(), message->GetName());
  }
  SendPlayerList();
  return true;
}

bool CKelServerLogicCore::HoldsPlayedRealm(uint32_t clientId)
{
  const PlayerSlot* slot = FindSlotByClient(clientId);
  // False for a client without a slot; the mark belongs to the realm, not to the client that holds
  // it now.
  return slot != nullptr && slot->played;
}

void CKelServerLogicCore::SendRealmLord(uint32_t clientId)
{
  PlayerSlot* slot = FindSlotByClient(clientId);
  if (slot == nullptr)
  {
    return;
  }
  // Refreshed first, so the message carries what the scenario's player holds and not a lobby
  // choice left in the slot. The lobby's own request type serves as the reply.
  RefreshSlotFromPlayer(*slot);
  CMenusReqLordMsg lord(slot->lord, slot->face, slot->name);
  Send(lord, clientId);
}

bool CKelServerLogicCore::OnMenusDiffLevelMsg(const CMenusDiffLevelMsg* message, uint32_t sender)
{
  if (!m_map || !IsHostRequest(sender, "change the difficulty"))
  {
    return false;
  }
  // The difficulty is written straight into the scenario, which is why this setting needs a loaded
  // map, unlike the start cash and the number of players.
  ApplyInfoDifficulty(message->GetDifficulty(), m_map.get(), 1);
  SendLobbyInfoToWaiting();
  return true;
}

bool CKelServerLogicCore::OnMenusStartCashMsg(const CMenusStartCashMsg* message, uint32_t sender)
{
  if (!IsHostRequest(sender, "change the start cash"))
  {
    return false;
  }
  // Only kept here; the banks change when the host starts a new game. Both values are held to 0
  // through kMaxStartCash, so 5000 becomes 2000 and -10 becomes 0.
  m_startGold = std::clamp(message->GetGold(), 0, kMaxStartCash);
  m_startMana = std::clamp(message->GetMana(), 0, kMaxStartCash);
  SendLobbyInfoToWaiting();
  return true;
}

bool CKelServerLogicCore::OnMenusMaxPlayerMsg(const CMenusMaxPlayerMsg* message, uint32_t sender)
{
  if (!IsHostRequest(sender, "change the number of players"))
  {
    return false;
  }
  if (IKyNetPlayerServer* player = m_server != nullptr ? m_server->GetServerPlayer() : nullptr)
  {
    // The limit is not stored in this class; SendLobbyInfo reads it back from the session.
    player->SetMaxPlayers(message->GetMaxPlayers());
  }
  SendLobbyInfoToWaiting();
  return true;
}

bool CKelServerLogicCore::OnReqKickOutPlayerMsg(const CReqKickOutPlayerMsg* message, uint32_t sender)
{
  const uint32_t kicked = message->GetClient();
  if (!IsHostRequest(sender, "kick a player out"))
  {
    return false;
  }
  // The host cannot remove itself, and the id must belong to a client now in the session, as it
  // comes from the message unchecked.
  if (kicked == m_hostClient || !IsSessionClient(kicked))
  {
    ServerLog("SERVER: Client %08u cannot be kicked out", kicked);
    return false;
  }
  if (IKyNetPlayerServer* player = m_server != nullptr ? m_server->GetServerPlayer() : nullptr)
  {
    player->DestroyRemotePlayer(kicked);
  }
  SendPlayerList();
  return true;
}

bool CKelServerLogicCore::IsSessionClient(uint32_t clientId) const
{
  IKyNetSession* session = m_server != nullptr ? m_server->GetSession() : nullptr;
  // The server's id and the all-players id name no single client, so they are turned down before
  // the session is asked for its players.
  if (session == nullptr || clientId == kNetServerId || clientId == kNetAllPlayers)
  {
    return false;
  }
  ky_vector<OwnerPtr<IKyNetPlayerEnum>> players;
  session->EnumPlayers(players);
  return std::any_of(players.begin(), players.end(),
                     [clientId](const OwnerPtr<IKyNetPlayerEnum>& player)
                     { return player->GetId() == clientId; });
}

bool CKelServerLogicCore::OnSaveGameMsg(const CSaveGameMsg* message, uint32_t sender)
{
  if (!m_map || !IsHostRequest(sender, "save the game"))
  {
    return false;
  }
  // The sender goes along as the client the save was requested by.
  return SaveGame(message->GetFileName(), sender);
}

bool CKelServerLogicCore::OnMenusReqStartGameMsg(const CMenusReqStartGameMsg*, uint32_t sender)
{
  if (!m_map)
  {
    return RefuseWithoutScenario(sender);
  }
  PlayerSlot* host = FindSlotByClient(m_hostClient);
  // The host must hold a slot, and other clients may start only after it has. The sender needs a
  // slot as well, which the lookups further down depend on.
  if (host == nullptr || (sender != m_hostClient && !host->started) || FindSlotByClient(sender) == nullptr)
  {
    return false;
  }
  if (FindSlotByClient(sender)->started)
  {
    ServerLog("SERVER: Client %08u has started already", sender);
    return false;
  }
  const bool isHost = sender == m_hostClient;
  // The start cash is a new game's: a loaded game's banks are the saved ones.
  const CScenarioInfo* info = GetScenarioInfo(m_map.get());
  // Read before StartScenario, so the answer does not depend on what starting does to the turn
  // counter.
  const bool newGame = info != nullptr && info->GetCurrentTurn().Get() == 0;
  // Comes before StartScenario, so the slot is marked started and the realm carries the player's
  // choices by the time the scenario starts.
  ClientTakesSlot(sender);
  if (isHost)
  {
    // Done before StartScenario as well, so the game begins with the host's race already first in
    // the order.
    MoveHostRaceFirst(FindSlotByClient(sender)->race);
  }
  StartScenario(sender, isHost);
  if (isHost && newGame)
  {
    // Only the host's start adds the cash, so players who start later do not cause it to be added
    // again.
    ApplyStartCash(m_startGold, m_startMana);
  }
  // Looked up again instead of reusing an earlier pointer, because MoveHostRaceFirst may have
  // reordered the slot table.
  PlayerSlot* slot = FindSlotByClient(sender);
  if (slot != nullptr)
  {
    const CKelPlayer* player = FindSlotPlayer(*slot);
    CJoinGameMsg join(slot->playerId, player != nullptr ? player->GetName() : "");
    Send(join, kNetAllPlayers);
  }
  SendPlayerList();
  return true;
}

void CKelServerLogicCore::MoveHostRaceFirst(const LRaceCategory& hostRace)
{
  const CScenarioInfo* info = GetScenarioInfo(m_map.get());
  if (info == nullptr)
  {
    return;
  }
  // Works on a copy, which is then applied to the scenario and to the slot table so that both keep
  // the same order.
  CScenarioInfo::RaceOrder order = info->GetRaceOrder();
  auto host =
      std::find_if(order.begin(), order.end(),
                   [&hostRace](const LRaceCategory& race) { return race.GetId() == hostRace.GetId(); });
  // A race missing from the order, or already first, leaves everything as it is.
  if (host == order.end() || host == order.begin())
  {
    return;
  }
  // This is a swap, not a shift: with the order A, B, C, D and host race C, the result is C, B, A,
  // D.
  std::iter_swap(order.begin(), host);
  ApplyInfoRaceOrder(order, m_map.get(), 1);
  m_slots.Reorder(order);
}

void CKelServerLogicCore::ApplyStartCash(int32_t gold, int32_t mana)
{
  // With both amounts zero nothing would change, so no bank is touched and no refresh is sent.
  if ((gold == 0 && mana == 0) || !m_map)
  {
    return;
  }
  CCurrency amount;
  amount.Clear();
  // Kind 0 takes the gold, and each other kind takes the full mana amount, not a share of it. Gold
  // 500 and mana 200 raise a bank holding 100 of kind 0 and nothing else to 600 of kind 0 and 200
  // of each other kind.
  amount.Set(0, gold);
  for (int kind = 1; kind < CCurrency::kKinds; ++kind)
  {
    amount.Set(kind, mana);
  }
  NetIdSet changed;
  const CKelPlayerList* players = GetPlayerList(m_map.get());
  if (players == nullptr)
  {
    return;
  }
  for (const CKelmoraID& playerId : *players)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(m_map.get(), &playerId);
    if (player == nullptr)
    {
      continue;
    }
    // The amount is added to what the bank holds, on a copy; the scenario changes only through the
    // call below. Players whose change fails stay out of the refresh.
    CCurrency bank = player->GetBank();
    bank += amount;
    if (ApplyChangePlayerBank(playerId, bank, m_map.get(), 1))
    {
      changed.Insert(playerId);
    }
  }
  SendRefresh(changed, kNetAllPlayers);
}

void CKelServerLogicCore::SendLobbyInfo(uint32_t clientId)
{
  const CScenarioInfo* info = m_map ? GetScenarioInfo(m_map.get()) : nullptr;
  if (info == nullptr)
  {
    return;
  }
  std::vector<LRaceCategory> free;
  m_slots.CollectFreeRaces(&free);
  const PlayerSlot* host = FindSlotByClient(m_hostClient);
  IKyNetSession* session = m_server != nullptr ? m_server->GetSession() : nullptr;
  // The last value tells the lobby whether the host has started, the condition
  // OnMenusReqStartGameMsg sets for everyone else. Without a session the player limit is given as
  // 0.
  CMenusAnsInfoMsg answer(ToRaceList(free), info->GetName(), info->GetDescription(),
                          info->GetGameDifficulty(), m_startGold, m_startMana, info->GetCurrentTurn().Get(),
                          session != nullptr ? session->GetMaxPlayers() : 0,
                          host != nullptr && host->started ? 1 : 0);
  Send(answer, clientId);
}

void CKelServerLogicCore::SendLobbyInfoToWaiting()
{
  for (int i = 0; i < m_slots.GetCount(); ++i)
  {
    const PlayerSlot* slot = m_slots.GetAt(i);
    // Waiting means holding a slot without having started. Clients that have no slot yet are not
    // reached here and get the info by asking for it.
    if (!slot->IsFree() && !slot->started)
    {
      SendLobbyInfo(slot->clientId);
    }
  }
}
