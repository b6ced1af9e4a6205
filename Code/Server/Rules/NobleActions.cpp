#include "Server/Rules/NobleActions.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TNobleActionList.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>
#include <functional>

namespace
{
constexpr int kSureChance = 100;
// A city that is no village counts as this size for its morale.
constexpr int kCapitalMoraleSize = 6;

enum class TargetKind
{
  None,
  Stack,
  Fortification,
  Ruin,
  Merchant,
  MageTower
};

TargetKind KindOf(const IKelmoraObjectMap* map, const CKelmoraID& targetId)
{
  switch (targetId.GetType())
  {
  case CKelStack::kIdType:
    return FindObjectAs<CKelStack>(map, &targetId) != nullptr ? TargetKind::Stack : TargetKind::None;
  case CFortification::kIdType:
    return FindObjectAs<CFortification>(map, &targetId) != nullptr ? TargetKind::Fortification
                                                                   : TargetKind::None;
  case CKelRuin::kIdType:
    return FindObjectAs<CKelRuin>(map, &targetId) != nullptr ? TargetKind::Ruin : TargetKind::None;
  case CKelSite::kIdType:
  {
    const CKelSite* site = FindObjectAs<CKelSite>(map, &targetId);
    if (site != nullptr && site->GetCategory() == LSiteCategory::L_MERCHANT)
    {
      return TargetKind::Merchant;
    }
    if (site != nullptr && site->GetCategory() == LSiteCategory::L_MAGE_TOWER)
    {
      return TargetKind::MageTower;
    }
    return TargetKind::None;
  }
  default:
    return TargetKind::None;
  }
}

bool IsDiplomat(const CKelPlayer* player)
{
  const LLordCategory* lord = player != nullptr ? player->GetLordCategory() : nullptr;
  return lord != nullptr && *lord == LLordCategory::L_DIPLOMAT;
}

const CGlobalVariables* NobleVariables()
{
  return LoadedTable(&CGlobalData::GetGlobalVariables);
}

// Whether some created unit of the group satisfies the test.
bool AnyUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group,
             const std::function<bool(const CKelUnit&)>& test)
{
  for (int index = 0; group != nullptr && index < group->GetUnitCount(map); ++index)
  {
    const CKelmoraID* unitId = group->GetUnitId(index);
    const CKelUnit* unit = unitId != nullptr ? FindCreatedUnit(map, *unitId) : nullptr;
    if (unit != nullptr && test(*unit))
    {
      return true;
    }
  }
  return false;
}

bool HasPoisonableUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  return AnyUnit(map, group, [](const CKelUnit& unit) { return unit.GetHp() > 1; });
}

// Whether the player already has a spy on the owner of the target.
bool IsSpied(const CKelPlayer& player, const CKelmoraID* owner)
{
  return owner != nullptr && player.HasSpy(*owner);
}

void AddStackActions(const IKelmoraObjectMap* map, const CKelPlayer& player, const CKelStack& stack,
                     NobleActionSet* set)
{
  const CKelmoraID* owner = stack.GetOwnerId();
  if (HasPoisonableUnit(map, stack.GetGroup()))
  {
    set->insert(LNobleActionCat::L_POISON_STACK);
  }
  if (owner != nullptr && !IsSpied(player, owner))
  {
    set->insert(LNobleActionCat::L_SPY);
  }
  if (stack.IsLeaderAlive(map))
  {
    set->insert(LNobleActionCat::L_DUEL);
  }
  if (!IsDiplomat(&player))
  {
    return;
  }
  set->insert(LNobleActionCat::L_ASSASSINATE);
  if (CountLivingUnits(map, *stack.GetId()) > 1)
  {
    set->insert(LNobleActionCat::L_MISFIT);
  }
  const CKelInventory* inventory = stack.GetInventory();
  if (inventory != nullptr && inventory->GetItemCount() > 0)
  {
    set->insert(LNobleActionCat::L_STEAL_ITEM);
  }
}

bool CanStealSpell(const IKelmoraObjectMap* map, const CKelPlayer& player, const CKelmoraID& owner)
{
  std::set<CKelmoraID> spells;
  return GetTransferableSpells(map, owner, player.GetId(), &spells);
}

void AddFortificationActions(const IKelmoraObjectMap* map, const CKelPlayer& player,
                             const CFortification& fortification, NobleActionSet* set)
{
  if (fortification.GetStackId() != nullptr)
  {
    return;
  }
  const CKelmoraID& id = *fortification.GetId();
  const int living = CountLivingUnits(map, id);
  const bool diplomat = IsDiplomat(&player);
  if (living > 0 && HasPoisonableUnit(map, GetUnitGroup(map, id)))
  {
    set->insert(LNobleActionCat::L_POISON_CITY);
  }
  const CKelmoraID* owner = fortification.GetOwnerId();
  if (owner == nullptr)
  {
    if (diplomat && player.GetBank().Get(0) >= ComputeCityBribeCost(map, id))
    {
      set->insert(LNobleActionCat::L_BRIBE);
    }
    return;
  }
  if (!IsSpied(player, owner))
  {
    set->insert(LNobleActionCat::L_SPY);
  }
  if (!diplomat)
  {
    return;
  }
  set->insert(LNobleActionCat::L_STEAL_GOLD);
  if (CanStealSpell(map, player, *owner))
  {
    set->insert(LNobleActionCat::L_STEAL_SPELL);
  }
  if (living > 0)
  {
    if (dynamic_cast<const CKelVillage*>(&fortification) != nullptr)
    {
      set->insert(LNobleActionCat::L_ASSASSINATE);
    }
    set->insert(LNobleActionCat::L_MISFIT);
  }
}

bool MerchantHasGoods(const IKelmoraObjectMap* map, const CKelmoraID& siteId)
{
  const CKelSiteMerchant* merchant = FindObjectAs<CKelSiteMerchant>(map, &siteId);
  return merchant != nullptr &&
         std::any_of(merchant->Begin(), merchant->End(), [](const auto& entry) { return entry.count > 0; });
}

bool MageSellsUnknownSpell(const IKelmoraObjectMap* map, const CKelmoraID& siteId, const CKelmoraID& playerId)
{
  std::set<CKelmoraID> spells;
  return GetUnknownSiteSpells(map, siteId, playerId, &spells);
}

// The leader's negotiation against a stack, the city's morale against a
// fortification, nothing against anything else.
int ChanceReduction(const IKelmoraObjectMap* map, const CKelmoraID& targetId)
{
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &targetId))
  {
    const IUsStackLeader* leader = stack->FindLeaderType(map);
    return leader != nullptr ? leader->GetNegotiate() : 0;
  }
  if (FindObjectAs<CFortification>(map, &targetId) == nullptr || NobleVariables() == nullptr)
  {
    return 0;
  }
  const CKelVillage* village = FindObjectAs<CKelVillage>(map, &targetId);
  return NobleVariables()->GetMorale(village != nullptr ? village->GetVillageSize() : kCapitalMoraleSize);
}
}

bool GetPossibleNobleActions(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                             const CKelmoraID& targetId, NobleActionSet* set)
{
  set->clear();
  const CKelPlayer* player = FindPlayer(map, playerId);
  if (player == nullptr)
  {
    return false;
  }
  switch (KindOf(map, targetId))
  {
  case TargetKind::Merchant:
    if (MerchantHasGoods(map, targetId))
    {
      set->insert(LNobleActionCat::L_STEAL_MERCHANT);
    }
    break;
  case TargetKind::MageTower:
    if (MageSellsUnknownSpell(map, targetId, playerId))
    {
      set->insert(LNobleActionCat::L_STEAL_MAGE);
    }
    break;
  case TargetKind::Ruin:
    if (!FindObjectAs<CKelRuin>(map, &targetId)->IsVisitedBy(playerId))
    {
      set->insert(LNobleActionCat::L_SPY_RUIN);
    }
    break;
  case TargetKind::Stack:
    if (!IsAlliedWithOwner(map, &playerId, &targetId))
    {
      AddStackActions(map, *player, *FindObjectAs<CKelStack>(map, &targetId), set);
    }
    break;
  case TargetKind::Fortification:
    if (!IsAlliedWithOwner(map, &playerId, &targetId))
    {
      AddFortificationActions(map, *player, *FindObjectAs<CFortification>(map, &targetId), set);
    }
    break;
  case TargetKind::None:
    break;
  }
  return !set->empty();
}

bool GetNobleActionsForTarget(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                              const CKelmoraID& targetId, NobleActionSet* set)
{
  const bool diplomat = IsDiplomat(FindPlayer(map, playerId));
  switch (KindOf(map, targetId))
  {
  case TargetKind::Stack:
    if (diplomat)
    {
      set->insert({LNobleActionCat::L_MISFIT, LNobleActionCat::L_STEAL_ITEM, LNobleActionCat::L_ASSASSINATE});
    }
    set->insert({LNobleActionCat::L_SPY, LNobleActionCat::L_POISON_STACK, LNobleActionCat::L_DUEL});
    break;
  case TargetKind::Fortification:
    if (diplomat)
    {
      set->insert({LNobleActionCat::L_MISFIT, LNobleActionCat::L_ASSASSINATE, LNobleActionCat::L_STEAL_SPELL,
                   LNobleActionCat::L_STEAL_GOLD, LNobleActionCat::L_BRIBE});
    }
    set->insert({LNobleActionCat::L_SPY, LNobleActionCat::L_POISON_CITY});
    break;
  case TargetKind::Ruin:
    set->insert(LNobleActionCat::L_SPY_RUIN);
    break;
  case TargetKind::Merchant:
    set->insert(LNobleActionCat::L_STEAL_MERCHANT);
    break;
  case TargetKind::MageTower:
    set->insert(LNobleActionCat::L_STEAL_MAGE);
    break;
  case TargetKind::None:
    break;
  }
  return true;
}

int ComputeNobleActionChance(const LNobleActionCat& action, const IKelmoraObjectMap* map,
                             const CKelmoraID& targetId)
{
  const TNobleActionList* actions = LoadedTable(&CGlobalData::GetNobleActions);
  const TNobleAction* record = actions != nullptr ? actions->Find(action) : nullptr;
  if (record == nullptr)
  {
    return 0;
  }
  const int chance = record->GetChance();
  if (chance >= kSureChance)
  {
    return chance;
  }
  return std::max(chance - ChanceReduction(map, targetId), 0);
}

int ComputeCityBribeCost(const IKelmoraObjectMap* map, const CKelmoraID& villageId)
{
  const CKelVillage* village = FindObjectAs<CKelVillage>(map, &villageId);
  const CGlobalVariables* variables = NobleVariables();
  if (village == nullptr || variables == nullptr)
  {
    return 0;
  }
  int value = CountStackUnitValue(map, villageId);
  if (village->GetStackId() != nullptr)
  {
    value += CountStackUnitValue(map, *village->GetStackId());
  }
  return variables->GetBribe() * village->GetVillageSize() * value;
}

int CountStackUnitValue(const IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId)
{
  const CKelUnitGroup* group = GetUnitGroup(map, groupOwnerId);
  int value = 0;
  for (int index = 0; group != nullptr && index < group->GetUnitCount(map); ++index)
  {
    const CKelmoraID* unitId = group->GetUnitId(index);
    const IUsSoldier* soldier = unitId != nullptr ? GetUnitSoldier(FindCreatedUnit(map, *unitId)) : nullptr;
    value += soldier != nullptr ? soldier->GetXpKilled() : 0;
  }
  return value;
}
