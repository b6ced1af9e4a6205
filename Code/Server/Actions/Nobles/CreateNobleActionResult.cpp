/*
 * Decides what a noble's action will do before it is carried out. CreateNobleActionResult picks a
 * helper by category; the helper checks the target and the choice against the map and returns a
 * result that already holds its victim, item, spell or amount, or null when the action does not
 * fit. The map is only read here: changes wait for the result's Apply. Random amounts are drawn
 * here too, so the value can be told before it takes effect.
 */
#include "Server/Actions/Nobles/CreateNobleActionResult.h"

#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Actions/Nobles/CNobleActionResultAssassinate.h"
#include "Server/Actions/Nobles/CNobleActionResultBribe.h"
#include "Server/Actions/Nobles/CNobleActionResultDuel.h"
#include "Server/Actions/Nobles/CNobleActionResultMisfit.h"
#include "Server/Actions/Nobles/CNobleActionResultPoisonCity.h"
#include "Server/Actions/Nobles/CNobleActionResultPoisonStack.h"
#include "Server/Actions/Nobles/CNobleActionResultSpy.h"
#include "Server/Actions/Nobles/CNobleActionResultSpyRuin.h"
#include "Server/Actions/Nobles/CNobleActionResultStealGold.h"
#include "Server/Actions/Nobles/CNobleActionResultStealItem.h"
#include "Server/Actions/Nobles/CNobleActionResultStealMage.h"
#include "Server/Actions/Nobles/CNobleActionResultStealMerchant.h"
#include "Server/Actions/Nobles/CNobleActionResultStealSpell.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Rules/NobleActions.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Rules/UnitLookups.h"

#include <climits>
#include <set>
#include <vector>

namespace
{
using Result = std::unique_ptr<INobleActionResult>;

bool IsStack(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  return FindObjectAs<CKelStack>(map, &id) != nullptr;
}

bool IsCity(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  return FindObjectAs<CFortification>(map, &id) != nullptr;
}

// A null item or a holder without an inventory counts as not holding it, so callers may use the
// item pointer once this returns true.
bool Holds(const IKelmoraObjectMap* map, const CKelmoraID& holder, const CKelmoraID* item)
{
  const CKelInventory* inventory = item != nullptr ? GetInventoryOf(holder, map) : nullptr;
  return inventory != nullptr && inventory->FindItem(*item) >= 0;
}

// A missing player counts as having no gold. Slot 0 of the bank is the same one that
// ChangePlayerGold changes.
int Gold(const IKelmoraObjectMap* map, const CKelmoraID* player)
{
  const CKelPlayer* owner = player != nullptr ? FindObjectAs<CKelPlayer>(map, player) : nullptr;
  return owner != nullptr ? owner->GetBank().Get(0) : 0;
}

const CGlobalVariables* Variables()
{
  return LoadedTable(&CGlobalData::GetGlobalVariables);
}

// The result names the target's owner, not the target, and there is nobody to spy on when the
// target has no owner.
Result Spy(const IKelmoraObjectMap* map, const CKelmoraID& target)
{
  const CKelmoraID* owner = GetObjectOwner(map, &target);
  return owner != nullptr ? std::make_unique<CNobleActionResultSpy>(*owner) : nullptr;
}

// The chosen spell must be among those the victim can pass on to the noble's owner. The result
// carries only the spell; its Apply finds both players again.
Result StealSpell(const IKelmoraObjectMap* map, const CKelmoraID& noble, const CKelmoraID& target,
                  const CKelmoraID* spell)
{
  const CKelmoraID* victim = GetObjectOwner(map, &target);
  const CKelmoraID owner = NobleOwner(map, noble);
  std::set<CKelmoraID> spells;
  if (spell == nullptr || victim == nullptr || !GetTransferableSpells(map, *victim, &owner, &spells) ||
      spells.count(*spell) == 0)
  {
    return nullptr;
  }
  return std::make_unique<CNobleActionResultStealSpell>(*spell);
}

// The living unit of the group other than the stack's leader that is worth
// least, or the leader when no other lives.
Result Assassinate(const IKelmoraObjectMap* map, const CKelmoraID& target)
{
  const CKelUnitGroup* group = GetUnitGroup(map, target);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &target);
  // A city has no leader here, so each living unit of its garrison can be picked.
  const CKelmoraID* leader = stack != nullptr ? stack->GetLeaderId() : nullptr;
  CKelmoraID victim;
  CKelmoraID living;
  int least = INT_MAX;
  int alive = 0;
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelmoraID* id = group->GetUnitId(i);
    const CKelUnit* unit = id != nullptr ? FindObjectAs<CKelUnit>(map, id) : nullptr;
    if (unit == nullptr || !unit->IsAlive())
    {
      continue;
    }
    ++alive;
    living = *id;
    const IUsSoldier* soldier = GetUnitSoldier(unit);
    // A unit without soldier data is worth 0 and so is picked ahead of units with a positive
    // worth.
    const int worth = soldier != nullptr ? soldier->GetXpKilled() : 0;
    // The strict comparison keeps the first of equals: with worths 40, 25 and 25 after the leader,
    // the second of these units is the victim.
    if ((leader == nullptr || *id != *leader) && worth < least)
    {
      least = worth;
      victim = *id;
    }
  }
  // Without a group, or with only dead units in it, there is nobody to kill.
  if (alive == 0)
  {
    return nullptr;
  }
  // No unit was picked, which happens when the leader is the only one alive.
  if (!victim.IsValid())
  {
    victim = leader != nullptr ? *leader : living;
  }
  // Only a stack is destroyed whole. The last defender of a city is killed as a single unit, after
  // which Apply captures the city.
  return std::make_unique<CNobleActionResultAssassinate>(victim, stack != nullptr && alive == 1);
}

Result Bribe(const IKelmoraObjectMap* map, const CKelmoraID& noble, const CKelmoraID& target)
{
  const CKelmoraID owner = NobleOwner(map, noble);
  // Having exactly the price is enough: 500 gold pays a bribe of 500. Apply works out the price
  // again from the defenders present then.
  if (!IsCity(map, target) || Gold(map, &owner) < ComputeCityBribeCost(map, target))
  {
    return nullptr;
  }
  return std::make_unique<CNobleActionResultBribe>(target);
}

Result StealGold(const IKelmoraObjectMap* map, const CKelmoraID& target)
{
  const CGlobalVariables* variables = Variables();
  if (variables == nullptr)
  {
    return nullptr;
  }
  const CKelmoraID* victim = GetObjectOwner(map, &target);
  // An owned target risks a share of its owner's present gold, one without an owner a fixed limit.
  const int limit =
      victim != nullptr ? variables->GetStealRace().Of(Gold(map, victim)) : variables->GetStealNeutral();
  // The draw starts at 0, so 1 is added: a limit of 50 gives 1 to 50 gold.
  return std::make_unique<CNobleActionResultStealGold>(target, Random(limit) + 1);
}

// The choice is an item type, not an item, and it must still be among the merchant's wares.
Result StealMerchant(const IKelmoraObjectMap* map, const CKelmoraID& target, const CKelmoraID* type)
{
  const CKelSiteMerchant* merchant = FindObjectAs<CKelSiteMerchant>(map, &target);
  if (merchant == nullptr || type == nullptr || merchant->FindItem(*type) == merchant->End())
  {
    return nullptr;
  }
  return std::make_unique<CNobleActionResultStealMerchant>(*type);
}

// The spell must be one the site offers and the noble's owner does not know yet, so a known spell
// cannot be taken again.
Result StealMage(const IKelmoraObjectMap* map, const CKelmoraID& noble, const CKelmoraID& target,
                 const CKelmoraID* spell)
{
  std::set<CKelmoraID> unknown;
  if (spell == nullptr || !GetUnknownSiteSpells(map, target, NobleOwner(map, noble), &unknown) ||
      unknown.count(*spell) == 0)
  {
    return nullptr;
  }
  return std::make_unique<CNobleActionResultStealMage>(*spell);
}

// Category and target must agree: poison meant for a stack gives null against a city, and the
// other way round. The percentage is read from the global variables now and kept in the result.
Result Poison(const IKelmoraObjectMap* map, const LNobleActionCat& category, const CKelmoraID& target)
{
  const CGlobalVariables* variables = Variables();
  if (variables == nullptr)
  {
    return nullptr;
  }
  if (category == LNobleActionCat::L_POISON_STACK && IsStack(map, target))
  {
    return std::make_unique<CNobleActionResultPoisonStack>(target, variables->GetPoisonStack().Get());
  }
  if (category == LNobleActionCat::L_POISON_CITY && IsCity(map, target))
  {
    return std::make_unique<CNobleActionResultPoisonCity>(target, variables->GetPoisonCity().Get());
  }
  return nullptr;
}
}

// The chosen identifier matters only for stealing items, spells, wares and mage spells; the other
// categories ignore it.
Result CreateNobleActionResult(const IKelmoraObjectMap* map, const LNobleActionCat& category,
                               const CKelmoraID& noble, const CKelmoraID& target, const CKelmoraID* chosen)
{
  using C = LNobleActionCat;
  if (category == C::L_SPY)
  {
    return Spy(map, target);
  }
  if (category == C::L_STEAL_ITEM)
  {
    // Holds is false for a null choice, so the pointer is read only when it is set.
    return Holds(map, target, chosen) ? std::make_unique<CNobleActionResultStealItem>(*chosen) : nullptr;
  }
  if (category == C::L_STEAL_SPELL)
  {
    return StealSpell(map, noble, target, chosen);
  }
  if (category == C::L_MISFIT)
  {
    return IsStack(map, target) || IsCity(map, target) ? std::make_unique<CNobleActionResultMisfit>(target)
                                                       : nullptr;
  }
  if (category == C::L_DUEL)
  {
    return IsStack(map, target) ? std::make_unique<CNobleActionResultDuel>(target) : nullptr;
  }
  if (category == C::L_POISON_STACK || category == C::L_POISON_CITY)
  {
    return Poison(map, category, target);
  }
  if (category == C::L_ASSASSINATE)
  {
    return Assassinate(map, target);
  }
  if (category == C::L_BRIBE)
  {
    return Bribe(map, noble, target);
  }
  if (category == C::L_STEAL_GOLD)
  {
    return StealGold(map, target);
  }
  if (category == C::L_STEAL_MERCHANT)
  {
    return StealMerchant(map, target, chosen);
  }
  if (category == C::L_STEAL_MAGE)
  {
    return StealMage(map, noble, target, chosen);
  }
  // A target that is not a ruin falls through to the null below, as does a category without a
  // branch.
  if (category == C::L_SPY_RUIN && FindObjectAs<CKelRuin>(map, &target) != nullptr)
  {
    return std::make_unique<CNobleActionResultSpyRuin>(target);
  }
  return nullptr;
}
