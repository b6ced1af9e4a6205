/*
 * Passes the turn from slot to slot and ends the game. EndTurn moves m_currentPlayer on, lets
 * StartNewRound reset it once it runs past the last slot, and then starts the turn of the slot it
 * points at. StartPlayerTurn announces the turn, applies its start effects and looks for a winner.
 * EndGame stores that winner in m_winner, which keeps later turn starts from deciding the game
 * again.
 */
#include "Server/Logic/CKelServerLogic.h"

#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdEndTurnMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/NetIds.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/Info/CVisitorInfoCurrentTurn.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Ai/IAi.h"
#include "Server/Rules/Objectives.h"
#include "Server/Rules/TurnCare.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Turns/TurnStart.h"

int CKelServerLogic::GetCurrentTurn() const
{
  const CScenarioInfo* info = GetScenarioMap() != nullptr ? GetScenarioInfo(GetScenarioMap()) : nullptr;
  return info != nullptr ? info->GetCurrentTurn().Get() : 0;
}

bool CKelServerLogic::EndTurn(const CKelmoraID& player)
{
  // A guest still in the lobby holds up no one: the computer player plays
  // its realm until it starts, and it then comes in as a returning player
  // does.
  CCmdEndTurnMsg end(1);
  SendToPlayer(end, player);
  ++m_currentPlayer;
  // With three slots the index goes 0, 1, 2; the next increment gives 3, and StartNewRound puts it
  // back to 0 before StartPlayerTurn reads it.
  if (m_currentPlayer >= GetPlayerSlotCount())
  {
    StartNewRound();
  }
  StartPlayerTurn();
  return true;
}

bool CKelServerLogic::StartNewRound()
{
  m_currentPlayer = 0;
  CKelmoraScenarioMap* map = GetScenarioMap();
  // The turn number rises once per round, not once per player. Clients get the scenario info again
  // only when the change was applied.
  if (ApplyInfoCurrentTurn(CTurnNumber(GetCurrentTurn() + 1), map, 1))
  {
    if (const CScenarioInfo* info = GetScenarioInfo(map))
    {
      SendRefreshObject(*info->GetId(), kNetAllPlayers);
    }
  }
  ProcessTurnStart(this, nullptr, nullptr);
  SendLobbyInfoToWaiting();
  return true;
}

bool CKelServerLogic::StartPlayerTurn()
{
  const PlayerSlot* slot = GetCurrentPlayerSlot();
  if (slot == nullptr)
  {
    return true;
  }
  const CKelmoraID player = slot->playerId;
  CCmdBeginTurnMsg begin(player);
  begin.AddObject(player, true);
  SendToPlayers(begin);
  CCmdTurnInfoMsg info(GetCurrentTurn(), 0, 1);
  // The turn info goes in by pointer and is sent only afterwards, so that whatever the turn start
  // puts into it reaches the player.
  ProcessTurnStart(this, &player, &info);
  SendRefreshObject(player, kNetAllPlayers);
  SendToPlayer(info, player);
  CheckSpies(this, player);
  if (!m_winner)
  {
    if (const CKelmoraID* winner = FindTransformTerrainWinner(GetScenarioMap()))
    {
      EndGame(*winner);
    }
  }
  return true;
}

void CKelServerLogic::EndGame(const CKelmoraID& winner)
{
  // The reference may lead into data that the steps below change, so the id is copied first.
  const CKelmoraID decided = winner;
  IKyNetPlayerServer* server = GetServer() != nullptr ? GetServer()->GetServerPlayer() : nullptr;
  if (IsNetworkGame() && server != nullptr)
  {
    server->AllowJoin(false);
  }
  for (int i = 0; i < GetPlayerSlotCount(); ++i)
  {
    const PlayerSlot* slot = GetPlayerSlot(i);
    // Free slots are left out because their client id is the server's own.
    if (!slot->started && !slot->IsFree() && server != nullptr)
    {
      server->DestroyRemotePlayer(slot->clientId);
    }
  }
  m_winner.Reset(new CKelmoraID(decided));
  ActivateAis(false);
  CKelmoraScenarioMap* map = GetScenarioMap();
  ChangedIds changed;
  for (int i = 0; i < GetPlayerSlotCount(); ++i)
  {
    ExpireSpells(map, GetPlayerSlot(i)->playerId, 9999, &changed);
  }
  for (const std::unique_ptr<IAi>& ai : m_ais)
  {
    ai->SetActive(false);
  }
  m_aiCursor = m_ais.size();
  ReviveAndHealAllUnits(map, &changed);
  // Spell expiry and healing gather their ids in one set, so a single update covers both.
  SendUpdate(this, changed);
  const std::optional<CKelmoraID> next = FindNextCampaignScenario();
  const CKelmoraID scenario = *map->GetScenarioId();
  CCmdScenarioEndMsg end(scenario, GetCampaignId(), decided, next ? 0 : 1);
  end.AddObject(scenario, true);
  SendToPlayers(end);
}

std::optional<CKelmoraID> CKelServerLogic::FindNextCampaignScenario() const
{
  const CKelmoraScenarioMap* map = GetScenarioMap();
  const SmartPtr<CampaignList> campaigns = GetCampaignList();
  const CKelCampaign* campaign = campaigns && map != nullptr ? campaigns->Find(GetCampaignId()) : nullptr;
  if (campaign == nullptr)
  {
    return std::nullopt;
  }
  auto current = campaign->FindScenario(*map->GetScenarioId());
  // In a campaign of A, B, C, B leads to C and C leads to nothing. The test against End must come
  // first, since nothing may be added to an end iterator.
  if (current == campaign->End() || current + 1 == campaign->End())
  {
    return std::nullopt;
  }
  return (current + 1)->scenarioId;
}
