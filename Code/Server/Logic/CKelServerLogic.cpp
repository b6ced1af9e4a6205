#include "Server/Logic/CKelServerLogic.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Battle/Driver/CBattleRegistry.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandFactory.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/NetMsgFraming.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Actions/CCityActions.h"
#include "Server/Actions/CDiplomacyActions.h"
#include "Server/Actions/CNobleActions.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Actions/CSpellActions.h"
#include "Server/Actions/CStackActions.h"
#include "Server/Actions/CStackManageActions.h"
#include "Server/Actions/Codes/ChatCodes.h"
#include "Server/Ai/IAi.h"
#include "Server/Logic/GameStart.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/ServerEnvironment.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace
{
// The order in which a starting client gets the objects, by identifier type:
// the root; the containers; players and their parts; the plan; the map
// blocks; cities; units; bags and items. Everything else comes last.
const std::initializer_list<int> kObjectBatches[] = {
    {16},
    {17, 22, 24, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49},
    {25, 26, 27, 28, 51},
    {14},
    {18},
    {32},
    {34},
    {40, 38},
};

template <class Msg>
void AddHandler(CNetMsgMap* map, CKelServerLogic* logic,
                bool (CKelServerLogic::*handler)(const Msg*, uint32_t))
{
  if (map != nullptr)
  {
    map->AddEntry(new CNetMsgMapEntry_member<Msg, CKelServerLogic>(logic, handler));
  }
}
}

CKelServerLogic::CKelServerLogic(CKelServer* server, bool networkGame, int32_t version)
    : CKelServerLogicCore(server, networkGame, version), m_stackActions(new CStackActions(this)),
      m_spellActions(new CSpellActions(this)), m_cityActions(new CCityActions(this)),
      m_nobleActions(new CNobleActions(this)), m_diplomacyActions(new CDiplomacyActions(this)),
      m_manageActions(new CStackManageActions(this)),
      m_actions(new CServerActions(this, m_stackActions.Get(), m_spellActions.Get(), m_cityActions.Get(),
                                   m_nobleActions.Get(), m_diplomacyActions.Get(), m_manageActions.Get())),
      m_battles(new CBattleRegistry)
{
  AddRequestEntries();
  if (server != nullptr)
  {
    m_aiMessage = RegisterNamedMessage("AIMESSAGE");
    m_aiHandler = server->AddMsgHandler(
        SmartPtr<CMsgHandler>(new CMsgHandlerTempl<CKelServerLogic>(this, &CKelServerLogic::OnAiMessage)),
        m_aiMessage);
  }
}

CKelServerLogic::~CKelServerLogic()
{
  if (m_aiHandler != 0 && GetServer() != nullptr)
  {
    GetServer()->RemoveMsgHandler(m_aiHandler);
  }
  m_ais.clear();
  m_aiCursor = 0;
}

void CKelServerLogic::AddRequestEntries()
{
  CNetMsgMap* map = GetMessageMap();
  AddHandler<CKelChatMsg>(map, this, &CKelServerLogic::OnChat);
  AddHandler<CNextScenarioMsg>(map, this, &CKelServerLogic::OnNextScenario);
  AddActionRequests(map);
}

CKelServerLogic::KeptCommand CKelServerLogic::KeepCommand(CCommandMsg& command)
{
  CStreamBits stream;
  if (!WriteNetMsg(command, stream))
  {
    return {command.GetType(), {}};
  }
  return {command.GetType(),
          std::vector<unsigned char>(stream.GetData(), stream.GetData() + stream.GetPosition())};
}

bool CKelServerLogic::SendToPlayers(CNetMsg& message)
{
  if (auto* command = dynamic_cast<CCommandMsg*>(&message))
  {
    KeepGroupCommand(*command);
    const IAi* ai = FirstActiveAi();
    if (ai != nullptr && ai->WantsCommand(command->GetType()))
    {
      KeptCommand kept = KeepCommand(*command);
      if (!kept.bytes.empty())
      {
        QueueAiCommand(std::move(kept));
      }
    }
  }
  return CKelServerLogicCore::SendToPlayers(message);
}

bool CKelServerLogic::SendToPlayer(CCommandMsg& command, const CKelmoraID& player)
{
  command.SetPlayerId(player);
  return SendToPlayers(command);
}

void CKelServerLogic::KeepGroupCommand(CCommandMsg& command)
{
  // Each open battle keeps its own start and question, whatever is sent
  // between them (ForEachOpenBattleCommand).
  const int type = command.GetType();
  if (type == kCmdBattleStart || type == kCmdBattleChooseAction || type == kCmdBattleResult)
  {
    return;
  }
  const int role = command.GetGroupRole();
  if (role == 2)
  {
    m_openGroup.reset();
    m_followUp.reset();
    return;
  }
  if (role != 1 && !m_openGroup)
  {
    return;
  }
  KeptCommand kept = KeepCommand(command);
  if (kept.bytes.empty())
  {
    return;
  }
  if (role == 1)
  {
    m_followUp.reset();
    m_openGroup = std::move(kept);
  }
  else
  {
    m_followUp = std::move(kept);
  }
}

void CKelServerLogic::SendKeptCommand(const std::optional<KeptCommand>& kept, uint32_t clientId)
{
  if (!kept)
  {
    return;
  }
  OwnerPtr<CCommandMsg> command(CreateCommandMsg(kept->type));
  if (!command)
  {
    return;
  }
  CStreamBits stream(kept->bytes.data(), static_cast<int>(kept->bytes.size()), false);
  try
  {
    if (ReadNetMsg(*command, stream))
    {
      Send(*command, clientId);
    }
  }
  catch (...)
  {
    // A kept copy that no longer reads is not sent again.
  }
}

bool CKelServerLogic::AssignClientSlot(uint32_t clientId, const LRaceCategory& race)
{
  return !m_winner && CKelServerLogicCore::AssignClientSlot(clientId, race);
}

bool CKelServerLogic::Chat(const CKelmoraID& sender, const CKelmoraID& receiver, const char* text)
{
  const PlayerSlot* slot = FindSlotByPlayer(sender);
  CCmdChatMsg line(text != nullptr ? text : "", slot != nullptr ? slot->race : LRaceCategory());
  SendToPlayer(line, receiver);
  return true;
}

bool CKelServerLogic::OnChat(const CKelChatMsg* message, uint32_t sender)
{
  const PlayerSlot* from = FindSlotByClient(sender);
  if (from == nullptr)
  {
    return true;
  }
  // In single play a code word is announced to every race and takes effect.
  const bool code = !IsNetworkGame() && IsChatCheatCode(message->GetText());
  ky_string text = message->GetText();
  ky_vector<LRaceCategory> recipients;
  message->GetRecipients(recipients);
  const auto add = [&recipients](const LRaceCategory& race)
  {
    if (std::none_of(recipients.begin(), recipients.end(),
                     [&race](const LRaceCategory& named) { return named.GetId() == race.GetId(); }))
    {
      recipients.push_back(race);
    }
  };
  if (code)
  {
    text = GetServerInterfaceText("X005TA0395");
    ReplacePlaceholder(text, "%CHEAT%", message->GetText());
    const CScenarioInfo* info = GetScenarioMap() != nullptr ? GetScenarioInfo(GetScenarioMap()) : nullptr;
    for (const LRaceCategory& race : info != nullptr ? info->GetRaceOrder() : CScenarioInfo::RaceOrder())
    {
      add(race);
    }
  }
  else
  {
    add(from->race);
  }
  const CKelmoraID typist = from->playerId;
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetScenarioMap(), &typist);
  for (const LRaceCategory& race : recipients)
  {
    const PlayerSlot* to = FindSlotByRace(race);
    if (to == nullptr || to->IsFree())
    {
      continue;
    }
    CKelChatMsg line(recipients, from->race, from->clientId, text.c_str(),
                     player != nullptr ? player->GetName() : "");
    Send(line, to->clientId);
  }
  if (code)
  {
    ApplyChatCheatCode(this, message->GetText(), typist);
  }
  return true;
}

void CKelServerLogic::StartScenario(uint32_t clientId, bool start)
{
  const CScenarioInfo* info = GetScenarioMap() != nullptr ? GetScenarioInfo(GetScenarioMap()) : nullptr;
  PlayerSlot* slot = FindSlotByClient(clientId);
  if (info == nullptr || slot == nullptr)
  {
    return;
  }
  const bool firstTurn = info->GetCurrentTurn().Get() == 0;
  if (firstTurn && start)
  {
    GiveLordsTheirStart(*slot);
  }
  if (start)
  {
    CreateAis();
    ActivateAis(true);
  }
  SendScenarioObjects(clientId);
  if (start && firstTurn)
  {
    StartNewRound();
    StartPlayerTurn();
  }
  else if (start)
  {
    SendTurnResume(*slot);
    // Those waiting in the lobby of a loaded game may start now.
    SendLobbyInfoToWaiting();
  }
  else if (!start)
  {
    SendTurnToJoiningClient(*slot, clientId);
  }
  CStartScenarioMsg begin(*GetScenarioMap()->GetScenarioId(), slot->playerId, firstTurn ? 1 : 0);
  Send(begin, clientId);
  SendKeptCommand(m_openGroup, clientId);
  SendKeptCommand(m_followUp, clientId);
  ForEachOpenBattleCommand(this, [&](CCommandMsg& command) { Send(command, clientId); });
}

void CKelServerLogic::GiveLordsTheirStart(const PlayerSlot& startingSlot)
{
  CKelmoraScenarioMap* map = GetScenarioMap();
  for (int i = 0; i < GetPlayerSlotCount(); ++i)
  {
    GiveLordLeader(map, *GetPlayerSlot(i));
    GiveLordBuilding(map, *GetPlayerSlot(i));
  }
  if (!IsNetworkGame())
  {
    ApplyStartBankBonus(map, startingSlot);
  }
}

void CKelServerLogic::SendTurnResume(const PlayerSlot& slot)
{
  const int32_t turn = GetScenarioInfo(GetScenarioMap())->GetCurrentTurn().Get();
  CCmdBeginTurnMsg begin(slot.playerId);
  SendToPlayer(begin, slot.playerId);
  CCmdTurnInfoMsg info(turn, 1, 1);
  SendToPlayer(info, slot.playerId);
}

void CKelServerLogic::SendTurnToJoiningClient(const PlayerSlot& slot, uint32_t clientId)
{
  SendRefreshObject(slot.playerId, kNetAllPlayers);
  const PlayerSlot* current = GetCurrentPlayerSlot();
  if (current == nullptr)
  {
    return;
  }
  const int32_t turn = GetScenarioInfo(GetScenarioMap())->GetCurrentTurn().Get();
  // The turn's begin as every player heard it: addressed to all, so that
  // one who comes in while another moves waits as the others do.
  CCmdBeginTurnMsg begin(current->playerId);
  Send(begin, clientId);
  CCmdTurnInfoMsg info(turn, 0, 0);
  info.SetPlayerId(current->playerId);
  Send(info, clientId);
}

void CKelServerLogic::SendScenarioObjects(uint32_t clientId)
{
  CKelmoraScenarioMap* map = GetScenarioMap();
  if (map == nullptr)
  {
    return;
  }
  NetIdSet left;
  map->ForEach([&left](const IKelScenarioObject* object) { left.Insert(*object->GetId()); });
  for (const std::initializer_list<int>& types : kObjectBatches)
  {
    NetIdSet batch;
    NetIdSet rest;
    for (const CKelmoraID& id : left)
    {
      const bool inBatch = std::find(types.begin(), types.end(), id.GetType()) != types.end();
      (inBatch ? batch : rest).Insert(id);
    }
    SendRefresh(batch, clientId);
    left = std::move(rest);
  }
  SendRefresh(left, clientId);
}
