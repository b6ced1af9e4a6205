/*
 * Carries out the computer player's chosen actions by sending requests to the server actions:
 * battles, visits and purchases at a merchant. Purchases go through Pays, which tests the
 * candidate's budget, and then BuyOne, which sends the request, books the price and writes the
 * log. The potion and random purchases repeat that pair, so each item is tested against the budget
 * as the earlier ones left it.
 */
#include "ai/Helpers/AiActionHelpers.h"
#include "Data/Units/IUsSoldier.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Player/CAiContext.h"

#include <vector>

namespace
{
// Neither the item's value nor the budget is tested here, so Pays must have returned true first.
void BuyOne(CAiContext& context, const CAiCandidate& candidate, const CKelStack& stack,
            const CKelSiteMerchant& site, const CKelmoraID& itemType, const IItem& item)
{
  context.actions->SiteBuyItem(context.player, *site.GetId(), *stack.GetId(), itemType, -1);
  Spend(candidate.budget, *item.GetValue());
  char id[16];
  char price[CCurrency::kTextSize];
  context.logs->Write("\t\t%s bought %s costing %s", stack.GetId()->ToString(id), item.GetName(),
                      item.GetValue()->ToString(price));
}

// A null budget, an unknown item and an item without a value all count as not payable, so callers
// can pass lookup results straight in.
bool Pays(const CCurrency* budget, const IItem* item)
{
  return budget != nullptr && item != nullptr && item->GetValue() != nullptr &&
         !budget->IsAnyLess(*item->GetValue());
}

// Compares hit points only and does not ask whether the unit is alive.
bool IsWounded(const CKelUnit* unit)
{
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  return unit != nullptr && soldier != nullptr && unit->GetHp() < soldier->GetHitPoints();
}
}

// Without a movement point left, no request is sent and the caller is not told.
void RequestStackBattle(CAiContext& context, const CKelStack& stack, const CAiCandidate& candidate)
{
  if (stack.GetMovement() >= 1)
  {
    context.actions->StackBattle(context.player, *stack.GetId(), candidate.targetId);
  }
}

// False means either that the stack had no movement left, in which case nothing was sent, or that
// the visit request itself returned false.
bool RequestStackVisit(CAiContext& context, const CKelStack& stack, const CAiCandidate& candidate)
{
  return stack.GetMovement() >= 1 &&
         context.actions->StackVisit(context.player, *stack.GetId(), candidate.targetId);
}

// The first entry in stock order wins; price plays no part in the choice.
std::optional<CKelmoraID> FindStockItemOfCategory(const CKelSiteMerchant& site, const LItemCategory& category)
{
  for (const CKelSiteMerchant::StockEntry& entry : site.GetStock())
  {
    const IItem* item = GetGlobalItem(entry.item);
    if (item != nullptr && item->GetCategory() != nullptr && *item->GetCategory() == category)
    {
      return entry.item;
    }
  }
  return std::nullopt;
}

// Only that first match is tried: if the budget does not cover it, the result is false and nothing
// is bought.
bool BuyItemOfCategory(CAiContext& context, const CAiCandidate& candidate, const CKelStack& stack,
                       const CKelSiteMerchant& site, const LItemCategory& category)
{
  const std::optional<CKelmoraID> type = FindStockItemOfCategory(site, category);
  const IItem* item = type ? GetGlobalItem(*type) : nullptr;
  if (!Pays(candidate.budget, item))
  {
    return false;
  }
  BuyOne(context, candidate, stack, site, *type, *item);
  return true;
}

// Potions are bought here, not used. Revival comes first and so has first call on the budget, with
// one potion for each dead unit.
void BuyPotions(CAiContext& context, const CKelStack& stack, const CKelSiteMerchant& site,
                const CAiCandidate& candidate)
{
  const CKelUnitGroupStack* group = stack.GetGroup();
  const int count = group != nullptr ? group->GetUnitCount(context.map) : 0;
  for (int i = 0; i < count; ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(context.map, group->GetUnitId(i));
    if (unit != nullptr && !unit->IsAlive() &&
        !BuyItemOfCategory(context, candidate, stack, site, LItemCategory::L_POTION_REVIVE))
    {
      // A failed purchase ends the loop, since the next unit would ask for the same category with
      // the same budget. Healing potions are still tried afterwards.
      break;
    }
  }
  for (int i = 0; i < count; ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(context.map, group->GetUnitId(i));
    if (IsWounded(unit) && !BuyItemOfCategory(context, candidate, stack, site, LItemCategory::L_POTION_HEAL))
    {
      break;
    }
  }
}

void BuyRandomItems(CAiContext& context, const CKelStack& stack, const CKelSiteMerchant& site,
                    const CAiCandidate& candidate)
{
  const int wanted = SpareItemSlots(stack, context.map);
  if (wanted <= 0)
  {
    return;
  }
  std::vector<CKelmoraID> pool;
  for (const CKelSiteMerchant::StockEntry& entry : site.GetStock())
  {
    // Each entry goes in once per piece in stock, so an item with three pieces has three places in
    // the draw against one for a single piece. A negative count is raised to 0, as the cast would
    // turn it into a huge size.
    pool.insert(pool.end(), static_cast<std::size_t>(std::max(entry.count, 0)), entry.item);
  }
  int bought = 0;
  while (bought < wanted && !pool.empty())
  {
    const auto at = pool.begin() + Random(static_cast<int>(pool.size()));
    // The id is copied before the erase, which makes the iterator invalid.
    const CKelmoraID type = *at;
    pool.erase(at);
    const IItem* item = GetGlobalItem(type);
    // An item that is too dear has already left the pool and fills no slot. As each draw shrinks
    // the pool, the loop ends even when nothing can be paid for.
    if (Pays(candidate.budget, item))
    {
      BuyOne(context, candidate, stack, site, type, *item);
      ++bought;
    }
  }
}

// Stops at the first payable entry; each item is tested alone against the whole budget.
bool HasAffordableStockItem(const CKelSiteMerchant& site, const CCurrency& budget)
{
  for (const CKelSiteMerchant::StockEntry& entry : site.GetStock())
  {
    if (Pays(&budget, GetGlobalItem(entry.item)))
    {
      return true;
    }
  }
  return false;
}
