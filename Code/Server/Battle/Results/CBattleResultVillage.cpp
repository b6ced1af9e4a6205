#include "Server/Battle/Results/CBattleResultVillage.h"

#include "Network2/NetIds.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Server/Actions/CityCapture.h"
#include "Server/Battle/Results/BattleParticipants.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"

bool CBattleResultVillage::PrepareBattle(CKelServerLogic* logic, CBattleState* state)
{
  if (!(state->GetDefenderGroupId() == GetParticipantId()))
  {
    return false;
  }
  ApplyCityProtection(logic->GetScenarioMap(), state, GetParticipantId(), GetParticipantId());
  return true;
}

bool CBattleResultVillage::FinishBattle(CKelServerLogic* logic, CBatLogic&, CBattleState* state)
{
  RemoveCityProtection(logic->GetScenarioMap(), *state, GetParticipantId());
  logic->SendRefreshObject(GetParticipantId(), kNetAllPlayers);
  return true;
}

bool CBattleResultVillage::ResolveOutcome(CKelServerLogic* logic, CBatLogic&, CBattleState* state)
{
  if (CountLivingUnits(logic->GetScenarioMap(), GetParticipantId()) > 0)
  {
    return true;
  }
  const CKelmoraID attacker = state->GetAttackerGroupId();
  if (const CKelmoraID* player = GetObjectOwner(logic->GetScenarioMap(), &attacker))
  {
    CaptureCity(logic, GetParticipantId(), &attacker, *player, false);
  }
  logic->SendRefreshObject(GetParticipantId(), kNetAllPlayers);
  return true;
}
