#pragma once

#include "Base/CKelmoraID.h"

#include <optional>

class CAiContext;
class CCurrency;
class CKelSiteMerchant;
class CKelStack;
class LItemCategory;
struct CAiCandidate;

// The requests and purchases the computer player's stack actions share.
// Purchases pay from the candidate's budget; a refused request is not
// noticed (the budget is reduced all the same).

// With at least one movement point, attacks the candidate's target.
void RequestStackBattle(CAiContext& context, const CKelStack& stack, const CAiCandidate& candidate);
// With at least one movement point, visits the candidate's target; false
// without.
bool RequestStackVisit(CAiContext& context, const CKelStack& stack, const CAiCandidate& candidate);
// The first stock entry of the category.
std::optional<CKelmoraID> FindStockItemOfCategory(const CKelSiteMerchant& site,
                                                  const LItemCategory& category);
// Buys the first item of the category the budget pays for; false when none.
bool BuyItemOfCategory(CAiContext& context, const CAiCandidate& candidate, const CKelStack& stack,
                       const CKelSiteMerchant& site, const LItemCategory& category);
// A revive potion for each dead unit, then a heal potion for each wounded
// one, each loop ending at the first that cannot be bought.
void BuyPotions(CAiContext& context, const CKelStack& stack, const CKelSiteMerchant& site,
                const CAiCandidate& candidate);
// Random items of the stock (each as likely as its quantity) until each
// unit carries one or the budget pays no more.
void BuyRandomItems(CAiContext& context, const CKelStack& stack, const CKelSiteMerchant& site,
                    const CAiCandidate& candidate);
// Some stock item costs no more than the budget in every currency.
bool HasAffordableStockItem(const CKelSiteMerchant& site, const CCurrency& budget);
