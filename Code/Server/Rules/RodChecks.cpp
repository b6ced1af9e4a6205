#include "Server/Rules/RodChecks.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/PlayerMeans.h"

#include <cstdlib>

namespace
{
// No two rods stand closer than this many cells on either axis.
constexpr int kRodSpacing = 2;

const CKelStack* FindOwnedStack(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  return stack != nullptr && stack->GetOwnerId() != nullptr ? stack : nullptr;
}

bool IsRodNear(const CKelmoraPlan& plan, const MapPosition& cell)
{
  for (int dy = -kRodSpacing; dy <= kRodSpacing; ++dy)
  {
    for (int dx = -kRodSpacing; dx <= kRodSpacing; ++dx)
    {
      const MapPosition near{cell.x + dx, cell.y + dy};
      if (plan.IsInside(near) && plan.FindObjectAt(near, CKelRod::kIdType) != nullptr)
      {
        return true;
      }
    }
  }
  return false;
}
}

int CheckLeaderDropRod(const CKelmoraID& stackId, const MapPosition& cell, IKelmoraObjectMap* map,
                       bool checkAdjacent)
{
  const CKelStack* stack = FindOwnedStack(map, stackId);
  if (stack == nullptr)
  {
    return kCastInvalid;
  }
  const CKelmoraID owner = *stack->GetOwnerId();
  int code = CheckRodLeader(stackId, map, true);
  if (code == kCastAllowed)
  {
    code = CheckRodSpot(stackId, cell, map);
  }
  if (code == kCastAllowed)
  {
    code = CheckRodTerrain(owner, cell, map);
  }
  if (code == kCastAllowed)
  {
    code = CheckCanAffordRod(owner, map);
  }
  return code == kCastAllowed && checkAdjacent ? CheckRodAdjacent(stackId, cell, map) : code;
}

int CheckRodLeader(const CKelmoraID& stackId, const IKelmoraObjectMap* map, bool checkInside)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  const IUsStackLeader* leaderType = stack != nullptr ? stack->FindLeaderType(map) : nullptr;
  if (leader == nullptr || leaderType == nullptr)
  {
    return kCastInvalid;
  }
  if (!leaderType->HasLeaderAbility(&LLeaderAbility::L_ROD))
  {
    return kRodNoAbility;
  }
  if (!stack->IsLeaderAlive(map))
  {
    return kRodLeaderDead;
  }
  if (stack->GetMovement() < 1)
  {
    return kRodNoMovement;
  }
  return checkInside && stack->GetInsideId() != nullptr ? kRodInside : kCastAllowed;
}

int CheckCanAffordRod(const CKelmoraID& playerId, const IKelmoraObjectMap* map)
{
  const CKelPlayer* player = FindPlayer(map, playerId);
  const CGlobalVariables* vars = LoadedTable(&CGlobalData::GetGlobalVariables);
  if (player == nullptr || vars == nullptr)
  {
    return kCastInvalid;
  }
  return CanBankPay(player->GetBank(), vars->GetRodCost()) ? kCastAllowed : kRodCannotPay;
}

int CheckRodSpot(const CKelmoraID& stackId, const MapPosition& cell, IKelmoraObjectMap* map)
{
  const CKelStack* stack = FindOwnedStack(map, stackId);
  if (stack == nullptr)
  {
    return kCastInvalid;
  }
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (plan == nullptr || !plan->IsInside(cell))
  {
    return kRodBadCell;
  }
  if (IsRodNear(*plan, cell))
  {
    return kRodTooClose;
  }
  return ApplyCreateRod(*stack->GetOwnerId(), cell, map, 0) ? kCastAllowed : kRodBadCell;
}

int CheckRodAdjacent(const CKelmoraID& stackId, const MapPosition& cell, const IKelmoraObjectMap* map)
{
  const CKelStack* stack = FindOwnedStack(map, stackId);
  if (stack == nullptr)
  {
    return kCastInvalid;
  }
  const MapPosition& at = *stack->GetPosition();
  return std::abs(cell.x - at.x) <= 1 && std::abs(cell.y - at.y) <= 1 ? kCastAllowed : kRodNotAdjacent;
}

int CheckRodTerrain(const CKelmoraID& playerId, const MapPosition& cell, const IKelmoraObjectMap* map)
{
  const CKelmoraMap* land = GetKelmoraMap(map);
  LTerrainCategory terrain;
  if (land == nullptr || !land->GetTerrain(&terrain, cell, map))
  {
    return kCastAllowed;
  }
  const LRaceCategory* race = GetRaceOfTerrain(terrain);
  const CKelPlayer* landlord = race != nullptr ? FindPlayerByRace(*race, map) : nullptr;
  return landlord != nullptr && ArePlayersAllied(map, &playerId, landlord->GetId()) ? kRodAlliedLand
                                                                                    : kCastAllowed;
}
