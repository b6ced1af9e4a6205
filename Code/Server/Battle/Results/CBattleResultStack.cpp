#include "Server/Battle/Results/CBattleResultStack.h"

#include "Network2/NetIds.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Stacks/CVisitorAddStackBattle.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Battle/Results/BattleParticipants.h"
#include "Server/Battle/Results/RetreatBeatenStack.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"

namespace
{
constexpr int kVisitorChange = 1;
constexpr int kEquipSlots = 2;

const CKelStack* FindStack(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  return FindObjectAs<CKelStack>(map, &id);
}

// A fallen leader lays down what it wore.
void UnequipLeaderItems(IKelmoraObjectMap* map, const CKelmoraID& groupId)
{
  const CKelStack* stack = FindStack(map, groupId);
  if (stack == nullptr || stack->IsLeaderAlive(map))
  {
    return;
  }
  for (int slot = 0; slot < kEquipSlots; ++slot)
  {
    if (stack->GetEquippedItem(slot) != nullptr)
    {
      ApplyUnEquipItem(groupId, slot, map, kVisitorChange);
    }
  }
}
}

bool CBattleResultStack::PrepareBattle(CKelServerLogic* logic, CBattleState* state)
{
  IKelmoraObjectMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindStack(map, GetParticipantId());
  if (stack == nullptr)
  {
    return false;
  }
  if (!(state->GetDefenderGroupId() == GetParticipantId()))
  {
    return state->GetDefenderGroupId().GetType() == CKelStack::kIdType || stack->IsLeaderAlive(map);
  }
  if (stack->GetInsideId() != nullptr)
  {
    ApplyCityProtection(map, state, *stack->GetInsideId(), GetParticipantId());
  }
  return true;
}

bool CBattleResultStack::FinishBattle(CKelServerLogic* logic, CBatLogic&, CBattleState* state)
{
  IKelmoraObjectMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindStack(map, GetParticipantId());
  if (stack == nullptr || !stack->HasLiveUnit(map))
  {
    return true;
  }
  if (state->GetDefenderGroupId() == GetParticipantId())
  {
    RemoveCityProtection(map, *state, GetParticipantId());
  }
  UnequipLeaderItems(map, state->GetAttackerGroupId());
  UnequipLeaderItems(map, state->GetDefenderGroupId());
  if (state->GetAttackerGroupId() == GetParticipantId())
  {
    ChargeHalfMovement(map, GetParticipantId());
  }
  const MapPosition position = *stack->GetPosition();
  UnfogAroundStack(map, GetParticipantId(), position.x, position.y, nullptr);
  NetIdSet changed;
  changed.Insert(GetParticipantId());
  if (const CKelPlayer* owner = GetObjectOwnerPlayer(map, &GetParticipantId()))
  {
    if (const CKelmoraID* fog = owner->GetFogId())
    {
      changed.Insert(*fog);
    }
  }
  logic->SendRefresh(changed, kNetAllPlayers);
  return true;
}

bool CBattleResultStack::ResolveOutcome(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state)
{
  IKelmoraObjectMap* map = logic->GetScenarioMap();
  const CKelmoraID winner = rules.GetWinnerGroupId();
  if (!ApplyAddStackBattle(GetParticipantId(), winner == GetParticipantId(), map, kVisitorChange))
  {
    return false;
  }
  // The clients see the battle counted.
  logic->SendRefreshObject(GetParticipantId(), kNetAllPlayers);
  const CKelStack* stack = FindStack(map, GetParticipantId());
  if (stack == nullptr)
  {
    return true;
  }
  const CKelmoraID opponent = state->GetAttackerGroupId() == GetParticipantId() ? state->GetDefenderGroupId()
                                                                                : state->GetAttackerGroupId();
  if (!stack->HasLiveUnit(map))
  {
    DestroyStack(logic, &winner, GetObjectOwner(map, &winner), GetParticipantId());
    return true;
  }
  AppearIfInvisible(logic, GetParticipantId());
  RetreatBeatenStack(logic, *state, GetParticipantId(), GetObjectMapPosition(map, opponent));
  return true;
}
