#include "Server/Battle/Results/CBattleResultRuin.h"

#include "Data/Units/UnitCasts.h"
#include "Network2/NetIds.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Sites/CVisitorRuinAddVisiter.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Battle/Results/RuinReward.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Owners.h"

namespace
{
constexpr int kVisitorChange = 1;

bool IsLedByNoble(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  return leader != nullptr && CastToNoble(leader->GetUnitType()) != nullptr;
}
}

bool CBattleResultRuin::PrepareBattle(CKelServerLogic* logic, CBattleState* state)
{
  return state->GetDefenderGroupId() == GetParticipantId() &&
         !IsLedByNoble(logic->GetScenarioMap(), state->GetAttackerGroupId());
}

bool CBattleResultRuin::FinishBattle(CKelServerLogic* logic, CBatLogic&, CBattleState* state)
{
  const CKelmoraID attacker = state->GetAttackerGroupId();
  const CKelmoraID* owner = GetObjectOwner(logic->GetScenarioMap(), &attacker);
  if (FindObjectAs<CKelStack>(logic->GetScenarioMap(), &attacker) == nullptr || owner == nullptr)
  {
    return false;
  }
  ApplyRuinAddVisiter(GetParticipantId(), *owner, logic->GetScenarioMap(), kVisitorChange);
  logic->SendRefreshObject(GetParticipantId(), kNetAllPlayers);
  return true;
}

bool CBattleResultRuin::ResolveOutcome(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state)
{
  if (!(rules.GetWinnerGroupId() == GetParticipantId()))
  {
    const CKelmoraID attacker = state->GetAttackerGroupId();
    GiveRuinReward(logic, GetParticipantId(), attacker, GetObjectOwner(logic->GetScenarioMap(), &attacker));
  }
  return true;
}
