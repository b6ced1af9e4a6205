/*
 * Runs the server's computer players. CreateAis builds them for the player slots, and clients
 * taking or leaving a slot switch them off and on. Two paths drive them: queued commands, held as
 * bytes and delivered one per posted message, and the timer, which steps the player under the
 * cursor while that queue is empty. Saved data must be set before CreateAis runs, or the new
 * players start from zeros.
 */
#include "Server/Logic/CKelServerLogic.h"

#include "Base/Streams/CStreamBits.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandFactory.h"
#include "Client/Lobby/CDisconnectMsg.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Ai/AiFactory.h"
#include "Server/Ai/IAi.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Turns/TurnStart.h"

#include <algorithm>
#include <thread>

void CKelServerLogic::CreateAis()
{
  // The computer players of an earlier scenario go before the new ones come.
  m_ais.clear();
  m_aiQueue.clear();
  m_currentPlayer = 0;
  CKelmoraScenarioMap* map = GetScenarioMap();
  const unsigned char* saved = m_savedAiData.empty() ? nullptr : m_savedAiData.data();
  std::vector<unsigned char> zeros;
  // The zeros live no longer than this call, while m_savedAiData outlasts it.
  if (saved == nullptr)
  {
    zeros.assign(kSavedAiDataSize, 0);
    saved = zeros.data();
  }
  for (int i = 0; i < GetPlayerSlotCount(); ++i)
  {
    const CKelmoraID player = GetPlayerSlot(i)->playerId;
    // A slot may get no computer player, so places in m_ais need not match slot numbers; FindAi
    // therefore searches by player id.
    if (IAi* ai = CreateAi(map, m_actions.Get(), player, saved))
    {
      m_ais.emplace_back(ai);
    }
    KeepPreviousRelations(map, player, nullptr);
  }
  m_aiCursor = 0;
}

void CKelServerLogic::ActivateAis(bool active)
{
  for (int i = 0; i < GetPlayerSlotCount(); ++i)
  {
    const PlayerSlot* slot = GetPlayerSlot(i);
    IAi* ai = FindAi(slot->playerId);
    // Slots already started keep their computer player's state, whichever value is passed.
    if (!slot->started && ai != nullptr)
    {
      ai->SetActive(active);
    }
  }
}

IAi* CKelServerLogic::FindAi(const CKelmoraID& player) const
{
  auto found =
      std::find_if(m_ais.begin(), m_ais.end(),
                   [&player](const std::unique_ptr<IAi>& ai) { return ai->GetPlayerId() == player; });
  return found != m_ais.end() ? found->get() : nullptr;
}

IAi* CKelServerLogic::FirstActiveAi() const
{
  auto found =
      std::find_if(m_ais.begin(), m_ais.end(), [](const std::unique_ptr<IAi>& ai) { return ai->IsActive(); });
  return found != m_ais.end() ? found->get() : nullptr;
}

bool CKelServerLogic::ClientTakesSlot(uint32_t clientId)
{
  const PlayerSlot* slot = FindSlotByClient(clientId);
  if (slot == nullptr)
  {
    return false;
  }
  if (IAi* ai = FindAi(slot->playerId))
  {
    ai->SetActive(false);
  }
  return CKelServerLogicCore::ClientTakesSlot(clientId);
}

void CKelServerLogic::ClientLeft(uint32_t clientId)
{
  // The slot is looked up before the base class handles the departure at the end.
  const PlayerSlot* slot = FindSlotByClient(clientId);
  if (slot != nullptr && slot->started)
  {
    const CKelmoraID player = slot->playerId;
    const CKelPlayer* owner = FindObjectAs<CKelPlayer>(GetScenarioMap(), &player);
    CDisconnectMsg left(player, owner != nullptr ? owner->GetName() : "");
    Send(left, kNetAllPlayers);
    if (IAi* ai = FindAi(player))
    {
      ai->SetActive(true);
      const PlayerSlot* current = GetCurrentPlayerSlot();
      // The computer player begins a turn at once only if the client left during its own turn.
      if (current != nullptr && current->playerId == player)
      {
        ai->BeginTurn(GetCurrentTurn());
      }
    }
    // The kept commands are queued as copies, so both members still hold theirs afterwards.
    for (const std::optional<KeptCommand>* kept : {&m_openGroup, &m_followUp})
    {
      if (*kept)
      {
        QueueAiCommand(**kept);
      }
    }
    ForEachOpenBattleCommand(this,
                             [&](CCommandMsg& command)
                             {
                               KeptCommand kept = KeepCommand(command);
                               if (!kept.bytes.empty())
                               {
                                 QueueAiCommand(std::move(kept));
                               }
                             });
  }
  CKelServerLogicCore::ClientLeft(clientId);
}

void CKelServerLogic::QueueAiCommand(KeptCommand command)
{
  m_aiQueue.push_back(std::move(command));
  if (GetServer() != nullptr)
  {
    GetServer()->PostMessage(m_aiMessage, 0, 0);
  }
}

void CKelServerLogic::OnAiMessage(WPARAM, LPARAM)
{
  // CreateAis may have emptied the queue after the message was posted.
  if (m_aiQueue.empty())
  {
    return;
  }
  // The command leaves the queue before delivery, so commands queued meanwhile line up behind the
  // remaining ones.
  const KeptCommand command = std::move(m_aiQueue.front());
  m_aiQueue.pop_front();
  DeliverAiCommand(command);
}

void CKelServerLogic::DeliverAiCommand(const KeptCommand& kept)
{
  // Kept bytes become a typed command again; an unknown type, a failed read or an exception drops
  // it without a word.
  OwnerPtr<CCommandMsg> command(CreateCommandMsg(kept.type));
  if (!command)
  {
    return;
  }
  CStreamBits stream(const_cast<unsigned char*>(kept.bytes.data()), static_cast<int>(kept.bytes.size()),
                     false);
  try
  {
    if (!ReadNetMsg(*command, stream))
    {
      return;
    }
  }
  catch (...)
  {
    return;
  }
  for (const std::unique_ptr<IAi>& ai : m_ais)
  {
    if (ai->IsActive())
    {
      ai->OnCommand(*command);
    }
  }
}

void CKelServerLogic::OnTimer()
{
  StepAis();
}

void CKelServerLogic::StepAis()
{
  // This also covers an empty list, which has no player to step.
  if (m_aiCursor >= m_ais.size())
  {
    return;
  }
  IAi* ai = m_ais[m_aiCursor].get();
  if (ai->IsActive())
  {
    // A step that queues commands ends the loop, so they can be delivered before further steps.
    while (m_aiQueue.empty())
    {
      const bool more = ai->Step();
      if (m_winner)
      {
        return;
      }
      if (!more)
      {
        break;
      }
      std::this_thread::yield();
    }
  }
  // Checked again because a step may have changed the list; an empty one would divide by zero.
  // With three players, cursor 2 wraps to 0.
  if (m_aiCursor < m_ais.size())
  {
    m_aiCursor = (m_aiCursor + 1) % m_ais.size();
  }
}

void CKelServerLogic::SetSavedAiData(const unsigned char* block)
{
  // The data is copied, so the caller's block may go afterwards; it must hold kSavedAiDataSize
  // bytes.
  if (block == nullptr)
  {
    m_savedAiData.assign(kSavedAiDataSize, 0);
    return;
  }
  m_savedAiData.assign(block, block + kSavedAiDataSize);
}

bool CKelServerLogic::NotifyAis(unsigned char* area)
{
  // Active computer players all write into the one area, which SaveGame fills before writing the
  // file.
  for (const std::unique_ptr<IAi>& ai : m_ais)
  {
    if (ai->IsActive() && area != nullptr)
    {
      ai->SaveData(area);
    }
  }
  return true;
}
