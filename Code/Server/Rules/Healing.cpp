#include "Server/Rules/Healing.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

namespace
{
bool CanPayAtHealer(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CCurrency* price)
{
  return price != nullptr && CanPlayerPay(map, playerId, *price) && PlayerHasHealBuilding(map, playerId);
}
}

bool PlayerHasHealBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  return FindPlayer(map, playerId) != nullptr &&
         PlayerOwnsBuildingOf(map, playerId, LBuildingCategory::L_HEAL);
}

bool CanHealUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& playerId)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  return soldier != nullptr && unit->IsAlive() && unit->GetHp() < soldier->GetHitPoints() &&
         CanPayAtHealer(map, playerId, soldier->GetHealCost());
}

bool CanReviveUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& playerId)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  return soldier != nullptr && !unit->IsAlive() && CanPayAtHealer(map, playerId, soldier->GetReviveCost());
}
