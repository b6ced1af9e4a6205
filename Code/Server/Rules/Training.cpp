/*
 * Checks whether a unit can be trained and counts the experience points a bank can buy, without
 * changing the scenario. CheckCanTrainUnit joins the cost and level checks, and CanAdvance serves
 * both the level check and the count, so the two agree on which units can advance.
 */
#include "Server/Rules/Training.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

namespace
{
bool CanAdvance(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const IUsSoldier& soldier)
{
  // The owner is that of whatever holds the unit, not the paying player, and stays null when
  // nothing holds it.
  const CKelmoraID* holder = FindUnitContainerId(map, unitId);
  const CKelmoraID* owner = holder != nullptr ? GetObjectOwner(map, holder) : nullptr;
  return !IsUnitUpgradeBlocked(map, owner, unitId) && soldier.GetXpNext() != 0;
}
}

int CheckCanTrainUnit(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& unitId)
{
  const int code = CheckTrainingCost(map, playerId, unitId);
  // The price comes first, so a dead unit the player cannot pay for gives 4, not 5.
  return code != 0 ? code : CheckTrainingLevel(map, unitId);
}

int CheckTrainingCost(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& unitId)
{
  const IUsSoldier* soldier = GetUnitSoldier(FindCreatedUnit(map, unitId));
  if (soldier == nullptr || soldier->GetTrainingCost() == nullptr)
  {
    return 1;
  }
  return CanPlayerPay(map, playerId, *soldier->GetTrainingCost()) ? 0 : 4;
}

int CheckTrainingLevel(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  if (soldier == nullptr)
  {
    return 1;
  }
  if (!CanAdvance(map, unitId, *soldier))
  {
    return 2;
  }
  // With the next level at 100, a unit with 98 points may train and one with 99 may not.
  if (unit->GetXp() >= soldier->GetXpNext() - 1)
  {
    return 3;
  }
  return unit->IsAlive() ? 0 : 5;
}

int CountAffordableLevels(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  const CKelPlayer* player = FindPlayer(map, playerId);
  if (soldier == nullptr || player == nullptr || soldier->GetTrainingCost() == nullptr ||
      !CanAdvance(map, unitId, *soldier))
  {
    return 0;
  }
  const CCurrency& price = *soldier->GetTrainingCost();
  // A copy, so the trial payments below leave the player's bank alone.
  CCurrency bank = player->GetBank();
  int count = 0;
  // From 95 points with the next level at 100 the loop runs for 95 to 98 and counts 4; a bank good
  // for three prices stops it at 3.
  for (int xp = unit->GetXp(); xp < soldier->GetXpNext() - 1 && CanBankPay(bank, price); ++xp)
  {
    bank -= price;
    ++count;
  }
  return count;
}
