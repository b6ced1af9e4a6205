/*
 * Turns server messages, session events and finished commands into chat lines, phase changes and
 * listener calls. The constructor binds each message handler to a map entry, so the handlers run
 * when the core's map delivers their message class. Lines from every source meet in AddChatLine,
 * which trims the history and tells the chat listeners. m_ownPlayer, set when a scenario starts,
 * decides which player lines are left out and which finished commands count as the local player's.
 * The host creates the phases, while the client owns the current one.
 */
#include "Client/Session/CKelClient.h"

#include "Base/Shell/CUIManager.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Chat/ILoveChat.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Lobby/CConnectMsg.h"
#include "Client/Lobby/CDisconnectMsg.h"
#include "Client/Lobby/CJoinGameMsg.h"
#include "Client/Lobby/CLoadScenarioFailureMsg.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Client/Session/ClientTextIds.h"
#include "Client/Session/ClientTexts.h"
#include "Client/Session/IKelClientHost.h"
#include "Client/Session/INotifyPlayerList.h"
#include "Client/Session/ListenerList.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/NetIds.h"
#include "Scenario/Players/CKelPlayer.h"

#include <algorithm>

namespace
{
constexpr const char* kConnectText = "X006TA0001";
constexpr const char* kDisconnectText = "X006TA0002";
constexpr const char* kJoinText = "X005TA0532";
constexpr const char* kTurnText = "X005TA0085";
constexpr const char* kWaitingText = "X006TA0080";

// Another client holds a slot of the game but is still in the lobby.
bool WaitsInLobby(const CPlayerListEntry& entry, uint32_t own)
{
  // All four tests must hold: with free 0 and started 0, client 7 counts when own is 5, but not
  // when own is 7.
  return entry.free == 0 && entry.started == 0 && entry.client != own && entry.client != kNetServerId;
}

// The named race constant of the race's identifier, in the order dwarf,
// undead, heretic, human; null for none of them.
const LRaceCategory* NamedRace(const LRaceCategory* race)
{
  if (race == nullptr)
  {
    return nullptr;
  }
  for (const LRaceCategory* named : {&LRaceCategory::L_DWARF, &LRaceCategory::L_UNDEAD,
                                     &LRaceCategory::L_HERETIC, &LRaceCategory::L_HUMAN})
  {
    // Matching by identifier yields a pointer to a static constant, which may be kept after the
    // caller's race object is gone. A race with identifier -1 matches none of them.
    if (named->GetId() == race->GetId() && named->GetId() != -1)
    {
      return named;
    }
  }
  return nullptr;
}

uint32_t MainLoopTime()
{
  const SmartPtr<CUIManager> shell = CUIManager::Get();
  return shell ? shell->GetTime() : 0;
}

// Msg is deduced from the handler's parameter, so the method's signature alone decides which
// message class reaches it.
template <class Msg> void AddEntry(CKelClient* client, bool (CKelClient::*handler)(const Msg*, uint32_t))
{
  client->AddMsgEntry(new CNetMsgMapEntry_member<Msg, CKelClient>(client, handler));
}
}

CKelClient::CKelClient(IKelClientHost* host) : CKelClientCore(host)
{
  // One place more than the limit, because AddChatLine appends before it erases the oldest line:
  // 51 for a moment, then 50.
  m_chat.reserve(kChatHistorySize + 1);
  m_players.reserve(4);
  m_registration.Reset(new ClientListenerRegistration(this, this));
  AddEntry(this, &CKelClient::OnLoadScenarioFailure);
  AddEntry(this, &CKelClient::OnChatMsg);
  AddEntry(this, &CKelClient::OnStartScenario);
  AddEntry(this, &CKelClient::OnConnect);
  AddEntry(this, &CKelClient::OnJoinGame);
  AddEntry(this, &CKelClient::OnDisconnect);
  AddEntry(this, &CKelClient::OnPlayerList);
  // Without a host there is no phase, which is why OnObjectChanged tests m_phase.
  if (host != nullptr)
  {
    SetPhase(host->CreateMenusPhase(this));
  }
  GetCommandQueue()->AddNotify(this);
}

CKelClient::~CKelClient()
{
  // The queue belongs to the base class and is destroyed after this body. It must forget this
  // observer while both still exist.
  GetCommandQueue()->RemoveNotify(this);
  m_registration.Reset();
  m_phase.Reset();
}

void CKelClient::SetPhase(CPhase* phase)
{
  // Callers create the new phase in the argument, so the old one is still in place while the new
  // one is built.
  m_phase.Reset(phase);
}

bool CKelClient::OnLoadScenarioFailure(const CLoadScenarioFailureMsg*, uint32_t)
{
  GetHost()->ReturnToMenus();
  return true;
}

bool CKelClient::OnChatMsg(const CKelChatMsg* message, uint32_t)
{
  // A local copy is enough, since AddChatLine stores only the matching named constant and not this
  // address.
  const LRaceCategory race = message->GetSenderRace();
  AddChatLine(&race, message->GetText());
  return true;
}

bool CKelClient::OnStartScenario(const CStartScenarioMsg* message, uint32_t)
{
  // Set before the phase is created, so that GetLocalPlayerId already answers for the new scenario
  // while the phase is being built.
  m_ownPlayer = message->GetPlayer();
  SetPhase(GetHost()->CreateGamePhase(this, message->GetFirst()));
  return true;
}

bool CKelClient::OnConnect(const CConnectMsg* message, uint32_t)
{
  if (message->GetClient() != GetNetworkId())
  {
    AddChatLine(nullptr, ClientText(kConnectText).c_str());
  }
  return true;
}

bool CKelClient::OnJoinGame(const CJoinGameMsg* message, uint32_t)
{
  AddPlayerLine(message->GetPlayer(), message->GetName(), kJoinText);
  return true;
}

bool CKelClient::OnDisconnect(const CDisconnectMsg* message, uint32_t)
{
  AddPlayerLine(message->GetPlayer(), message->GetName(), kDisconnectText);
  return true;
}

void CKelClient::AddPlayerLine(CKelmoraID player, const char* name, const char* textId)
{
  // Covers joining, leaving and turn lines alike: the local player gets no line about itself.
  if (player == m_ownPlayer)
  {
    return;
  }
  // The race comes from the cached player object. A player not found there still gets a line, only
  // without a race.
  const CKelPlayer* scenarioPlayer = FindObjectAs<CKelPlayer>(GetDataCache(), &player);
  AddChatLine(scenarioPlayer != nullptr ? scenarioPlayer->GetRaceCategory() : nullptr,
              ClientTextWithPlayer(textId, name != nullptr ? name : "").c_str());
}

bool CKelClient::OnPlayerList(const CPlayerListMsg* message, uint32_t)
{
  // Stored before the listeners are told, so one that calls GetPlayerList from its callback gets
  // the new list.
  m_players = message->GetEntries();
  ForEachListener(m_playerListListeners,
                  [this](INotifyPlayerList* listener) { listener->OnPlayerListChanged(m_players); });
  return true;
}

void CKelClient::OnPlayerLeft(uint32_t id)
{
  // Only the server's or this client's own departure ends the session here. With own identifier 5,
  // a 5 picks the text for oneself, and another client's 7 does nothing.
  if (id == kNetServerId || id == GetNetworkId())
  {
    ShowLoss(TextId::PlayerLeftText(id == GetNetworkId()));
  }
}

void CKelClient::OnSessionLost(NetLoss loss)
{
  ShowLoss(TextId::SessionLostText(loss));
}

void CKelClient::ShowLoss(const char* textId)
{
  // The first news says what happened: the host's orderly end is followed
  // by its link closing.
  if (m_lossShown)
  {
    return;
  }
  // Set before the host is called, so further news arriving while the box opens cannot open a
  // second. It stays set for the client's lifetime.
  m_lossShown = true;
  GetHost()->ShowMessageBox(ClientText(textId).c_str(), this);
}

void CKelClient::OnMessageBoxClosed()
{
  GetHost()->ReturnToMenus();
}

void CKelClient::OnObjectChanged(IKelScenarioObject* object)
{
  if (m_phase)
  {
    m_phase->UpdateObjectDisplay(object, 1);
  }
}

void CKelClient::OnCommandEnd(CCommandMsg* command)
{
  // Those waiting read whose turn begins: one line for each turn of another
  // player, person or computer.
  if (command != nullptr && command->GetType() == kCmdBeginTurn)
  {
    // Handled ahead of the address test below, because turns of other players matter here.
    // AddPlayerLine drops the local player's own turn.
    const CKelmoraID player = static_cast<const CCmdBeginTurnMsg&>(*command).GetPlayer();
    const CKelPlayer* mover = FindObjectAs<CKelPlayer>(GetDataCache(), &player);
    AddPlayerLine(player, mover != nullptr ? mover->GetName() : "", kTurnText);
  }
  // From here on only commands addressed to the local player count.
  if (command == nullptr || !command->IsAddressedTo(GetLocalPlayerId()))
  {
    return;
  }
  if (command->GetType() == kCmdEndTurn)
  {
    SayWhoWaitsInLobby();
  }
  if (command->GetType() == kCmdScenarioEnd)
  {
    // The type test above is what permits the cast, so the two must be changed together.
    SetPhase(GetHost()->CreateEndGamePhase(this, static_cast<const CCmdScenarioEndMsg&>(*command)));
  }
}

void CKelClient::SayWhoWaitsInLobby()
{
  // The game went on without them; they come in when they start.
  for (const CPlayerListEntry& entry : m_players)
  {
    if (WaitsInLobby(entry, GetNetworkId()))
    {
      const LRaceCategory race = entry.GetRace();
      AddChatLine(&race, ClientTextWithPlayer(kWaitingText, entry.name.c_str()).c_str());
    }
  }
}

bool CKelClient::RequestNextScenario(const CKelmoraID* leader, const NetIdSet& items)
{
  CNextScenarioMsg request(leader, items);
  // Sent before the cache is freed, so a leader pointer into a cached object would still be valid
  // when read. The cache and chat are emptied whatever the result.
  const bool sent = SendToServer(request);
  FreeDataCache();
  // The next chapter's chat starts empty: what was said belongs to the last.
  m_chat.clear();
  return sent;
}

const CKelmoraID* CKelClient::GetLocalPlayerId() const
{
  // Null until OnStartScenario has stored a valid player. The pointer refers to the member, so a
  // later scenario start changes what it shows.
  return m_ownPlayer.IsValid() ? &m_ownPlayer : nullptr;
}

// The lists keep bare pointers, so a listener has to remove itself before it is destroyed.
bool CKelClient::AddChatListener(ILoveChat* listener)
{
  return AddListener(m_chatListeners, listener);
}

bool CKelClient::RemoveChatListener(ILoveChat* listener)
{
  return RemoveListener(m_chatListeners, listener);
}

bool CKelClient::AddPlayerListListener(INotifyPlayerList* listener)
{
  return AddListener(m_playerListListeners, listener);
}

bool CKelClient::RemovePlayerListListener(INotifyPlayerList* listener)
{
  return RemoveListener(m_playerListListeners, listener);
}

void CKelClient::AddChatLine(const LRaceCategory* race, const char* text)
{
  ChatLine line;
  line.race = NamedRace(race);
  line.text = text != nullptr ? text : "";
  line.time = MainLoopTime();
  m_chat.push_back(std::move(line));
  if (m_chat.size() > std::size_t(kChatHistorySize))
  {
    // One erase is enough, as each call adds a single line.
    m_chat.erase(m_chat.begin());
  }
  // Race and text are taken out of the vector first: a listener that adds a line or requests the
  // next scenario changes m_chat during the walk.
  const LRaceCategory* named = m_chat.back().race;
  const easy_string said = m_chat.back().text;
  ForEachListener(m_chatListeners, [&](ILoveChat* listener) { listener->OnChat(named, said.c_str()); });
}
