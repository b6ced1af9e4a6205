/*
 * Carries out a player's purchases, sales and unit training at map sites, working on the server's
 * scenario map. Each handler finds its objects by id and returns false, with nothing changed, when
 * a check fails; then it applies the changes and sends the clients a refresh naming the objects
 * touched. The Apply calls share a last argument: 0 tries a change without making it, 1 makes it,
 * so a trial belongs before the first real change. ChangePlayerBank takes its amount away when its
 * last argument is true and adds it when false.
 */
#include "Server/Actions/CStackActions.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Data/Items/IItem.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Stacks/LeaderEquipment.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/Selling.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Rules/Training.h"
#include "Server/Rules/UnitLookups.h"

#include <set>

namespace
{
// Gives a default turn number when the map has no scenario info, so callers need no null check.
CTurnNumber CurrentTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
}

// The price of the item type: its value.
const CCurrency* ItemPrice(const CKelmoraID& itemType)
{
  // Null stands both for an unknown item type and for a type without a value; callers refuse the
  // trade in either case.
  const IItem* type = GetGlobalItem(itemType);
  return type != nullptr ? type->GetValue() : nullptr;
}

// An item bought goes to the inventory (slot -1), or into a free equipment
// slot (0 armour, 1 weapon) of a living leader who may wear it.
bool MayWearNewItem(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& itemType,
                    int32_t slot)
{
  // An inventory purchase skips the leader tests, so a stack whose leader is dead can still buy
  // for its bag.
  if (slot == -1)
  {
    return true;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // The order matters: the slot range and the stack pointer are tested before GetEquippedItem uses
  // them. Slot 2, for example, is refused without asking the stack.
  return (slot == 0 || slot == 1) && stack != nullptr && stack->GetEquippedItem(slot) == nullptr &&
         stack->IsLeaderAlive(map) && CanLeaderWearItemType(*stack, GetGlobalItem(itemType), map);
}

// The stack is the player's and stands by the site.
bool MayTradeAt(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& stack,
                const CKelmoraID& site)
{
  return IsPlayersStack(map, player, stack) && IsStackNextToSite(map, stack, site);
}
}

// Buys one item and, for slot 0 or 1, puts it on the leader at once. A refusal before the first
// real change sends nothing; once changes have begun, the refresh goes out whatever the outcome,
// and the result tells whether every step worked.
bool CStackActions::SiteBuyItem(const CKelmoraID& player, const CKelmoraID& siteId, const CKelmoraID& stack,
                                const CKelmoraID& itemType, int32_t slot)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelSiteMerchant* merchant = FindObjectAs<CKelSiteMerchant>(map, &siteId);
  const CCurrency* price = ItemPrice(itemType);
  const CKelItemList* items = GetItemList(map);
  // Nothing changes for a buyer who is not at the merchant or cannot pay.
  if (merchant == nullptr || price == nullptr || items == nullptr ||
      !MayTradeAt(map, player, stack, siteId) || !CanPlayerPay(map, player, *price))
  {
    return false;
  }
  // The whole purchase is checked before anything changes.
  if (merchant->FindItem(itemType) == merchant->End() || !ApplyMerchantDelItem(siteId, itemType, map, 0) ||
      !ApplyCreateItem(stack, itemType, map, 0) || !MayWearNewItem(map, stack, itemType, slot))
  {
    return false;
  }
  // The create call returns only success, so the new item's id is taken beforehand. The equip and
  // the refresh below rely on the item getting exactly this id, so no other item may be created in
  // between.
  const CKelmoraID itemId = items->MakeNewId();
  bool done = ApplyMerchantDelItem(siteId, itemType, map, 1) && ApplyCreateItem(stack, itemType, map, 1);
  // The item is created in the stack's keeping first and only then equipped; with slot -1 it
  // simply stays there.
  if (done && slot != -1)
  {
    done = ApplyEquipItem(stack, itemId, slot, map, 1);
  }
  // Payment comes last and only if every earlier step worked, so a failed delivery is not charged.
  done = done && ChangePlayerBank(map, player, *price, true);
  // Sent even when done is false, because the offer may already have left the merchant and the
  // clients must see the server's state.
  logic->SendRefreshObject(itemId, 0);
  ChangedIds refreshed;
  refreshed.Insert(player);
  refreshed.Insert(stack);
  refreshed.Insert(siteId);
  AddContainer(map, CKelmoraScenario::ITEMS, &refreshed);
  logic->SendRefresh(refreshed, 0);
  return done;
}

// Sells an item for a share of its type's value. The price is worked out while the item still
// exists, then the item is taken off if worn, destroyed and paid for.
bool CStackActions::SiteSellItem(const CKelmoraID& player, const CKelmoraID& siteId,
                                 const CKelmoraID& stackId, const CKelmoraID& itemId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelItem* item = FindObjectAs<CKelItem>(map, &itemId);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  const CKelInventory* inventory = GetInventoryOf(stackId, map);
  // Only an item the selling stack holds is sold.
  if (item == nullptr || stack == nullptr || variables == nullptr || inventory == nullptr ||
      inventory->FindItem(itemId) < 0 || !MayTradeAt(map, player, stackId, siteId) ||
      !CheckItemSellable(map, player, itemId, siteId))
  {
    return false;
  }
  // Both the item's type and that type's value may be missing; without a value there is no price,
  // and the sale is refused before anything changes.
  const CCurrency* value = item->GetItemType() != nullptr ? ItemPrice(*item->GetItemType()) : nullptr;
  if (value == nullptr)
  {
    return false;
  }
  CCurrency price;
  price.Clear();
  // The sell ratio is applied to each kind of currency separately, so a value made up of several
  // kinds is paid back in those same kinds.
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    price.Set(kind, variables->GetSellRatio().Of(value->Get(kind)));
  }
  // A worn item is taken off before it is destroyed, so that no equipment slot is left holding the
  // id of an item that is gone.
  for (int slot = 0; slot < 2; ++slot)
  {
    const CKelmoraID* worn = stack->GetEquippedItem(slot);
    if (worn != nullptr && *worn == itemId)
    {
      ApplyUnEquipItem(stackId, slot, map, 1);
    }
  }
  // The player is paid only if the item was really destroyed; otherwise the item stays and the
  // bank is untouched.
  const bool destroyed = ApplyDestroyItem(stackId, itemId, map, 1);
  const bool paid = destroyed && ChangePlayerBank(map, player, price, false);
  // The clients hear of the erase only when the server's item is gone.
  bool sent = false;
  if (destroyed)
  {
    CCmdEraseObjMsg erase;
    erase.AddErasedId(itemId);
    sent = logic->SendToPlayers(erase);
  }
  ChangedIds refreshed;
  refreshed.Insert(player);
  refreshed.Insert(stackId);
  // The leader is refreshed along with the stack, since the item may just have been taken off it.
  if (stack->GetLeaderId() != nullptr)
  {
    refreshed.Insert(*stack->GetLeaderId());
  }
  refreshed.Insert(siteId);
  AddContainer(map, CKelmoraScenario::ITEMS, &refreshed);
  logic->SendRefresh(refreshed, 0);
  // True needs both the payment and the erase command to have gone through.
  return sent && paid;
}

// Names no stack: it is enough that the player has some stack next to the site. The spell must be
// on offer there and also be among those the player does not yet know.
bool CStackActions::SiteBuySpell(const CKelmoraID& player, const CKelmoraID& siteId, const CKelmoraID& spell)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelSiteMage* mage = FindObjectAs<CKelSiteMage>(map, &siteId);
  const TStrategicSpell* record = GetGlobalSpell(spell);
  const CKelPlayer* buyer = FindPlayer(map, player);
  std::set<CKelmoraID> unknown;
  if (mage == nullptr || record == nullptr || buyer == nullptr || record->GetBuyCost() == nullptr ||
      mage->FindSpell(spell) == mage->End() || !CanPlayerPay(map, player, *record->GetBuyCost()) ||
      !GetUnknownSiteSpells(map, siteId, player, &unknown) || unknown.count(spell) == 0 ||
      !HasStackNextToSite(map, player, siteId))
  {
    return false;
  }
  // The player's present research turn is passed on rather than the current turn, so learning a
  // bought spell asks for no new research turn.
  const CTurnNumber researchTurn =
      buyer->GetResearchTurn() != nullptr ? *buyer->GetResearchTurn() : CTurnNumber();
  // Each step runs only if the one before it worked, so the player pays only after the spell has
  // been added.
  const bool done = ApplyMageDelSpell(siteId, spell, map, 1) &&
                    ApplyPlayerAddKnownSpell(player, spell, researchTurn, map, 1) &&
                    ChangePlayerBank(map, player, *record->GetBuyCost(), true);
  ChangedIds refreshed;
  refreshed.Insert(player);
  refreshed.Insert(siteId);
  // The known spells are an object with an id of their own, so refreshing the player alone would
  // not cover the new spell.
  if (buyer->GetKnownSpellsId() != nullptr)
  {
    refreshed.Insert(*buyer->GetKnownSpellsId());
  }
  logic->SendRefresh(refreshed, 0);
  return done;
}

// Hires a unit into the given position of the stack. Anything that does not cast to a soldier, or
// has no enroll cost, cannot be hired.
bool CStackActions::SiteBuyUnit(const CKelmoraID& player, const CKelmoraID& siteId, const CKelmoraID& stackId,
                                const CKelmoraID& unitType, int32_t position)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelSiteMercs* camp = FindObjectAs<CKelSiteMercs>(map, &siteId);
  IUsSoldier* soldier = CastToSoldier(FindGameUnitType(unitType));
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (camp == nullptr || soldier == nullptr || soldier->GetEnrollCost() == nullptr || stack == nullptr ||
      !MayTradeAt(map, player, stackId, siteId))
  {
    return false;
  }
  // The offer may only be read after the test against End() below.
  const auto offer = camp->FindUnit(unitType);
  const CCurrency cost = *soldier->GetEnrollCost();
  if (offer == camp->End() || !CanPlayerPay(map, player, cost))
  {
    return false;
  }
  // The place is tried before the gold and the offer go: a hire that
  // cannot be placed changes nothing.
  const bool unique = offer->unique;
  if (!ApplyAddUnitToGroup(unitType, stackId, position, CurrentTurn(map), map, 0) ||
      (unique && !ApplyMercDelUnit(siteId, unitType, map, 0)))
  {
    return false;
  }
  if (!ApplyAddUnitToGroup(unitType, stackId, position, CurrentTurn(map), map, 1) ||
      (unique && !ApplyMercDelUnit(siteId, unitType, map, 1)) || !ChangePlayerBank(map, player, cost, true))
  {
    return false;
  }
  ChangedIds refreshed;
  refreshed.Insert(player);
  refreshed.Insert(stackId);
  refreshed.Insert(siteId);
  // The add call does not return the new unit's id, so it is looked up by the position just
  // filled.
  if (const CKelUnitGroup* group = stack->GetGroup())
  {
    if (const CKelmoraID* unit = group->GetUnitIdAt(position))
    {
      refreshed.Insert(*unit);
    }
  }
  logic->SendRefresh(refreshed, 0);
  return true;
}

// Trains a unit by as many levels as the player can afford. The unit's container must belong to
// the player and stand next to the trainer; CheckCanTrainUnit answers 0 when training is allowed.
bool CStackActions::SiteTrainUnit(const CKelmoraID& player, const CKelmoraID& siteId,
                                  const CKelmoraID& unitId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  const CKelmoraID* group = unit != nullptr ? FindUnitContainerId(map, unitId) : nullptr;
  if (unit == nullptr || group == nullptr || !IsPlayersObject(map, player, *group) ||
      FindObjectAs<CKelSiteTrainer>(map, &siteId) == nullptr || CheckCanTrainUnit(map, player, unitId) != 0 ||
      !IsStackNextToSite(map, *group, siteId))
  {
    return false;
  }
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  // Counted before the bank is charged, because the number depends on what the player can still
  // pay.
  const int levels = CountAffordableLevels(map, player, unitId);
  if (soldier != nullptr && soldier->GetTrainingCost() != nullptr)
  {
    // Multiplies a copy, so the soldier's own cost stays as it is: at 20 gold and 3 levels the
    // player pays 60, and the cost remains 20.
    CCurrency cost = *soldier->GetTrainingCost();
    cost *= levels;
    ChangePlayerBank(map, player, cost, true);
  }
  // The number charged for is also the amount passed to the XP change, which keeps payment and
  // gain in step.
  ApplyChangeUnitXP(unitId, levels, map, 1);
  ChangedIds refreshed;
  refreshed.Insert(player);
  refreshed.Insert(unitId);
  logic->SendRefresh(refreshed, 0);
  return true;
}
