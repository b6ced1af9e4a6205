/*
 * Answers whether healing or training may start by reading the player, the bank and the units from
 * the object map, without changing them.
 */
#include "Popups/DragDrop/Actions/ActionChecks.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Server/Rules/PlayerMeans.h"

namespace
{
constexpr const char* kActionChecksNoGold = "X005TA0510";
}

const char* HealingRefusal(const IKelmoraObjectMap* map, const CKelmoraID* playerId,
                           const char* noBuildingText)
{
  // The building is tested before the gold, so a player who lacks both is told about the building.
  // A null map or player gets the same text.
  if (map == nullptr || playerId == nullptr ||
      !PlayerOwnsBuildingOf(map, *playerId, LBuildingCategory::L_HEAL))
    return noBuildingText;
  const CKelPlayer* player = FindPlayer(map, *playerId);
  // Any gold at all passes; the price of the healing is not compared here.
  if (player == nullptr || player->GetBank().Get(0) == 0)
    return kActionChecksNoGold;
  return nullptr;
}

bool CanTrainAnyUnit(const IKelmoraObjectMap* map, const CKelmoraID* playerId, const CKelmoraID& stackId)
{
  const CKelPlayer* player = map && playerId ? FindPlayer(map, *playerId) : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &stackId) : nullptr;
  // At least 1 gold is required even if a unit's training costs only other currencies.
  if (player == nullptr || player->GetBank().Get(0) < 1 || stack == nullptr || stack->GetGroup() == nullptr)
    return false;
  CKelUnitGroup::IdSet units;
  stack->GetGroup()->CollectUnitIds(&units);
  for (const CKelmoraID& unitId : units)
  {
    CKelUnit* unit = FindCreatedUnit(map, unitId);
    IUsSoldier* soldier = unit ? CastToSoldier(unit->GetUnitType()) : nullptr;
    const CCurrency* cost = soldier ? soldier->GetTrainingCost() : nullptr;
    // One affordable unit is enough. With 19 gold, a unit that costs 20 is passed over and the
    // search goes on.
    if (cost && !player->GetBank().IsAnyLess(*cost))
      return true;
  }
  return false;
}
