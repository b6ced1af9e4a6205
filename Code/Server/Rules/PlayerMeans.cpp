#include "Server/Rules/PlayerMeans.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"

CKelPlayer* FindPlayer(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  return FindObjectAs<CKelPlayer>(map, &playerId);
}

bool CanBankPay(const CCurrency& bank, const CCurrency& cost)
{
  return !bank.IsAnyLess(cost);
}

bool CanPlayerPay(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CCurrency& cost)
{
  const CKelPlayer* player = FindPlayer(map, playerId);
  return player != nullptr && CanBankPay(player->GetBank(), cost);
}

bool PlayerOwnsBuildingOf(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                          const LBuildingCategory& category)
{
  const CPlayerBuildings* held = GetPlayerBuildings(map, playerId);
  return held != nullptr && held->FindByCategory(category) != held->End();
}

bool PlayerOwnsBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                        const CKelmoraID& buildingId)
{
  const CPlayerBuildings* held = GetPlayerBuildings(map, playerId);
  return held != nullptr && held->Contains(buildingId);
}
