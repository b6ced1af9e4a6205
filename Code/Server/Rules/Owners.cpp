#include "Server/Rules/Owners.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitGroupOwners.h"

const CKelmoraID* GetObjectOwner(const IKelmoraObjectMap* map, const CKelmoraID* objectId)
{
  if (map == nullptr || objectId == nullptr)
  {
    return nullptr;
  }
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  ResolveUnitGroupOwner(map, *objectId, &stack, &fortification, nullptr);
  if (stack != nullptr)
  {
    return stack->GetOwnerId();
  }
  return fortification != nullptr ? fortification->GetOwnerId() : nullptr;
}

CKelPlayer* GetObjectOwnerPlayer(const IKelmoraObjectMap* map, const CKelmoraID* objectId)
{
  return FindObjectAs<CKelPlayer>(map, GetObjectOwner(map, objectId));
}

bool ArePlayersAllied(const IKelmoraObjectMap* map, const CKelmoraID* playerA, const CKelmoraID* playerB)
{
  if (playerA == nullptr || playerB == nullptr || *playerA == *playerB)
  {
    return false;
  }
  const LRaceCategory* raceA = GetPlayerRaceCategory(*playerA, map);
  const LRaceCategory* raceB = GetPlayerRaceCategory(*playerB, map);
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  return raceA != nullptr && raceB != nullptr && diplomacy != nullptr &&
         diplomacy->IsAlliance(*raceA, *raceB);
}

bool IsAlliedWithOwner(const IKelmoraObjectMap* map, const CKelmoraID* player, const CKelmoraID* objectId)
{
  return ArePlayersAllied(map, player, GetObjectOwner(map, objectId));
}
