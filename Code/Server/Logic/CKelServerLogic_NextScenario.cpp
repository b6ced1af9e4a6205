/*
 * Takes a campaign on to its next scenario at a client's request once a game has been won. MayGoOn
 * judges the request against the finished map. OnNextScenario then records what is carried over,
 * loads the next scenario, applies the record to it, seats the client again and starts the game.
 * What is needed from the finished game must be read before the load, which replaces both the map
 * and the player slots.
 */
#include "Server/Logic/CKelServerLogic.h"

#include "Client/Lobby/CNextScenarioMsg.h"
#include "Data/Enums/DifficultyLevels.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Thread/ServerEnvironment.h"

namespace
{
// The item lies with one of the player's stacks or cities.
bool IsPlayersItem(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& item)
{
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  CKelBag* bag = nullptr;
  FindItemHolder(map, item, &stack, &fortification, &bag);
  // An item lying in a bag on the map has neither stack nor city as holder, so it counts as
  // nobody's.
  const CKelmoraID* holder = stack != nullptr           ? stack->GetId()
                             : fortification != nullptr ? fortification->GetId()
                                                        : nullptr;
  return holder != nullptr && IsPlayersObject(map, player, *holder);
}

// The leader leads one of the player's stacks.
bool IsPlayersLeader(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& leader)
{
  const CKelmoraID* holder = FindUnitContainerId(map, leader);
  const CKelStack* stack = holder != nullptr ? FindObjectAs<CKelStack>(map, holder) : nullptr;
  // Being a unit in the stack is not enough: the id must be that of the stack's leader.
  return stack != nullptr && stack->GetLeaderId() != nullptr && *stack->GetLeaderId() == leader &&
         IsPlayersObject(map, player, *holder);
}

void TakeOffEquipment(IKelmoraObjectMap* map, const CKelmoraID& leader)
{
  const CKelmoraID* holder = FindUnitContainerId(map, leader);
  if (holder == nullptr)
  {
    return;
  }
  // The id is copied, and the stack looked up anew for each slot, because taking an item off
  // changes the map.
  const CKelmoraID stack = *holder;
  for (int slot = 0; slot < 2; ++slot)
  {
    const CKelStack* owner = FindObjectAs<CKelStack>(map, &stack);
    if (owner != nullptr && owner->GetEquippedItem(slot) != nullptr)
    {
      ApplyUnEquipItem(stack, slot, map, 1);
    }
  }
}
}

bool CKelServerLogic::MayGoOn(const CNextScenarioMsg& message, uint32_t sender)
{
  const PlayerSlot* slot = FindSlotByClient(sender);
  const CKelmoraScenarioMap* map = GetScenarioMap();
  const char* refusal = nullptr;
  // The order of the checks matters: later ones use the slot, map and winner that this one has
  // found present.
  if (slot == nullptr || map == nullptr || !m_winner)
  {
    refusal = "the game is not over";
  }
  else if (!FindNextCampaignScenario())
  {
    refusal = "there is no next scenario";
  }
  else if (sender != GetHostClient() && slot->playerId != *m_winner)
  {
    refusal = "it is neither the host nor the winner";
  }
  else if (message.GetLeader() != nullptr && !IsPlayersLeader(map, slot->playerId, *message.GetLeader()))
  {
    refusal = "the leader is not its own";
  }
  else if (message.GetItems().Size() > CampaignCarryOver::kMaxItems)
  {
    refusal = "more items than a player takes along";
  }
  else
  {
    for (const CKelmoraID& item : message.GetItems())
    {
      if (!IsPlayersItem(map, slot->playerId, item))
      {
        refusal = "an item is not its own";
        break;
      }
    }
  }
  if (refusal != nullptr)
  {
    ServerLog("SERVER: Client %08u may not go on to the next scenario: %s", sender, refusal);
    return false;
  }
  return true;
}

bool CKelServerLogic::OnNextScenario(const CNextScenarioMsg* message, uint32_t sender)
{
  if (!MayGoOn(*message, sender))
  {
    return false;
  }
  // A copy, since loading clears the slots and a pointer to the old one would dangle.
  const PlayerSlot copy = *FindSlotByClient(sender);
  CKelmoraScenarioMap* map = GetScenarioMap();
  if (message->GetLeader() != nullptr)
  {
    // Equipment comes off before Record looks at the map.
    TakeOffEquipment(map, *message->GetLeader());
  }
  CampaignCarryOver carried;
  carried.Record(map, copy.playerId, message->GetLeader(), message->GetItems());
  // Read before loading, because preparing a new game sets the difficulty to easy.
  const LDifficultyLevel difficulty = GetGameDifficulty();
  const CKelmoraID next = *FindNextCampaignScenario();
  // The finished game stays as it was until the next scenario has loaded.
  if (!LoadFromDatabase(next, GetCampaignId(), true))
  {
    return false;
  }
  // Reset only after a successful load; a winner left set would stop StepAis after a single step.
  m_winner.Reset();
  m_currentPlayer = -1;
  m_openGroup.reset();
  m_followUp.reset();
  m_carryOver = std::move(carried);
  // The map is fetched again here, as the earlier pointer belongs to the replaced scenario.
  m_carryOver.Apply(GetScenarioMap());
  // The difficulty chosen goes on; a chapter written harder is played at its
  // own level.
  const CScenarioInfo* info = GetScenarioInfo(GetScenarioMap());
  ApplyInfoDifficulty(info != nullptr ? HarderDifficulty(difficulty, info->GetScenarioDifficulty())
                                      : difficulty,
                      GetScenarioMap(), 1);
  // The new slots are found by race, since their order has been shuffled. The client must be
  // assigned first: ClientTakesSlot looks the slot up by client and gives up without one.
  AssignClientSlot(copy.clientId, copy.race);
  SetPlayerSlot(copy.clientId, copy.face, copy.lord, copy.name);
  ClientTakesSlot(copy.clientId);
  StartScenario(copy.clientId, true);
  return true;
}
