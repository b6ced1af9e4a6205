/*
 * Checks a large table of scenario changes against one shared contract. A case joins a label, a
 * lambda that calls one Apply function on a given map in a given mode, and whether that call is
 * expected to be accepted. Three functions build the tables for sites and ruins, for magic, and
 * for the rest; AllCases joins them, and the single test hands each case to ExpectVisitorContract
 * with a newly made scenario. The game data has to be loaded before the tables are built, because
 * helpers such as FirstBuilding and SourceItem read it. The lambdas look up units and carried
 * items only when called, in the map they receive.
 */
#include "../ScenarioFixture.h"
#include "../TestObjects.h"
#include "../UnitFixtures.h"
#include "../VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Bags/CVisitorEraseBag.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploPrevious.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Scenario/Visitors/Info/CVisitorInfoCurrentTurn.h"
#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"
#include "Scenario/Visitors/Info/CVisitorInfoRaceOrder.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorOverlayItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Scenario/Visitors/Players/CVisitorPlayerBrAlliance.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeBuildingConstruction.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeDescription.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeFace.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeLord.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeName.h"
#include "Scenario/Visitors/Players/CVisitorPlayerDelSpy.h"
#include "Scenario/Visitors/Sites/CVisitorChangeRuinLootState.h"
#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "Scenario/Visitors/Sites/CVisitorRuinAddVisiter.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellCast.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"
#include "Scenario/Visitors/Spells/CVisitorAddWandCast.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Scenario/Visitors/Spells/CVisitorDelCast.h"
#include "Scenario/Visitors/Spells/CVisitorDelSpellEffect.h"
#include "Scenario/Visitors/Spells/CVisitorDestroyRod.h"
#include "Scenario/Visitors/Stacks/CVisitorAddStackBattle.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Stacks/CVisitorEnterFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Stacks/CVisitorExitFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorInvisibleStack.h"
#include "Scenario/Visitors/Stacks/CVisitorKillStack.h"
#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgrade.h"
#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgradeCount.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"
#include "Scenario/Visitors/Villages/CVisitorChangePreviousOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zvtest::VisitorBag;
using zvtest::VisitorPlayer;
using zvtest::VisitorRod;
using zvtest::VisitorRuin;
using zvtest::VisitorSite;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

using ContractCase = zvtest::VisitorContractCase;

// Turns an amount text into a currency for the bank cases. The cases write five letter-tagged
// amounts of four digits joined by colons, such as "G0001:R0000:Y0000:E0000:W0000".
CCurrency Bank(const char* text)
{
  // A default-constructed currency is no neutral start: one of the bank cases passes exactly that
  // value and expects a refusal. An accepted bank therefore depends on Parse replacing the
  // amounts.
  CCurrency bank;
  bank.Parse(text);
  return bank;
}

// The first building type of the game data of that category.
CKelmoraID FirstBuilding(const LBuildingCategory& category)
{
  // Walks the building table in its own order and stops at the first match, so which building
  // comes back depends on the loaded data. Callers may rely on the category and on nothing else
  // about it.
  for (const auto& [id, record] : *CGlobalData::Get()->GetBuildings())
  {
    // The table hands out records by a base type. The pointer form of dynamic_cast gives null for
    // a record of another type, which the next condition skips before it asks for the category.
    const auto* building = dynamic_cast<const TBuildingType*>(record);
    if (building != nullptr && building->GetCategory() == category)
    {
      return id;
    }
  }
  // ADD_FAILURE marks the test as failed but lets it run on; the fatal ASSERT macros can't be used
  // in a function that returns a value. The empty identifier returned next only lets the table be
  // completed.
  ADD_FAILURE() << "no sample building";
  return CKelmoraID();
}

// The leader of a stack of the scenario and the first item it carries.
CKelmoraID LeaderOf(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  // The stack has to exist in the map, since the result of the lookup is dereferenced at once. The
  // identifier is returned by value, so it stays usable after a change such as
  // ApplyRmvUnitFromGroup has taken the unit out of the stack.
  return *FindObjectAs<CKelStack>(map, &stackId)->GetLeaderId();
}

// Needs a stack that exists and carries at least one item, because position 0 is read and
// dereferenced without a test. The cases call it with stack 2 only; to use it with another stack,
// first make sure that the scenario gives that stack an item.
CKelmoraID ItemOf(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  return *FindObjectAs<CKelStack>(map, &stackId)->GetInventory()->GetItemAt(0);
}

// The first item of a bag of the scenario.
CKelmoraID BagItemOf(const IKelmoraObjectMap* map, const CKelmoraID& bagId)
{
  // Has the same needs as ItemOf: the bag must exist and its position 0 must be filled. It serves
  // the case that moves an item from bag 1 to stack 1.
  return *FindObjectAs<CKelBag>(map, &bagId)->GetInventory()->GetItemAt(0);
}

// An item outside the scenario, of the second item type of the game data
// (none without a type), to take a type from.
std::shared_ptr<CKelItem> SourceItem(bool typed)
{
  // The identifier belongs to the visitor scenario's number range, but the item is never inserted
  // into a map here. It exists only as the source argument of ApplyOverlayItem.
  const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, "IM", 900);
  auto item = std::make_shared<CKelItem>(&id);
  const TItemTypeList& types = *CGlobalData::Get()->GetItemTypes();
  // Begin is compared with End before the step and again after it, so game data with no item type
  // or with just one is reported as a failed expectation. With types A, B and C the iterator
  // starts at A and ends at B.
  auto second = types.Begin();
  EXPECT_NE(second, types.End());
  ++second;
  EXPECT_NE(second, types.End());
  // The left side decides whether SetType runs at all. With typed false the condition is already
  // true, SetType is skipped and the item keeps no type, which the case "item overlaid from an
  // item without type" needs. With typed true the expectation holds only if SetType accepts the
  // second type.
  EXPECT_TRUE(!typed || item->SetType(nullptr, second->first));
  return item;
}

// Serves two purposes. It is the spell that ApplyPlayerAddKnownSpell is expected to accept, and it
// is also passed as an identifier of the wrong kind where a leader type, an item type or a unit
// upgrade is wanted, to provoke a refusal there. It is built from text during static
// initialization, so it can't depend on loaded game data.
const CKelmoraID kSpell("G000SS0001");
// Differs from kSpell only in its digits, 0999 against 0001. The cases that use it are about a
// spell that the game data does not have, rather than an identifier of another kind, so that
// number has to stay unused in the data.
const CKelmoraID kNoSpell("G000SS0999");
// The same idea for buildings: ApplyPlayerAddCapitalBuilding is called with this identifier and
// with a real guild for the same player and turn, so the building is the only difference between
// acceptance and refusal.
const CKelmoraID kNoBuilding("G000BB0999");

// The cases for merchants, mage towers, mercenaries and ruins. Most refusals change one argument
// of an accepted call, for example the mage tower in place of the merchant, so that a failure
// points at one rule. Keep that pairing when adding cases.
std::vector<ContractCase> SiteAndRuinCases()
{
  // Some lambdas pass &p1 to an Apply function. Because they capture by copy, that address is the
  // one of the lambda's own copy, which lives as long as the case does. Capturing by reference
  // would leave it pointing at a local of this function after the return.
  const CKelmoraID p1 = VisitorPlayer(1);
  // A default-constructed identifier, passed by address where a player is expected. It is not the
  // same as a null pointer: for a looted ruin null means clearing the looter and is accepted,
  // while this value is expected to be refused.
  const CKelmoraID invalid;
  const CKelmoraID merchant = VisitorSite(1);
  const CKelmoraID mage = VisitorSite(2);
  const CKelmoraID mercs = VisitorSite(3);
  // This site is treated differently by two functions: marking it as visited is expected to
  // succeed, while adding items to it is expected to fail. The listing therefore matters for stock
  // changes but not for visits.
  const CKelmoraID unlistedMerchant = VisitorSite(5);
  // The type the merchant already holds, by its case label 2 pieces. Adding 9999 more is expected
  // to be accepted, so a large sum is no reason for a refusal, while counts of 0 and -1 are
  // refused.
  const CKelmoraID stocked = zvtest::VisitorItemType();
  // A type the merchant may take but does not hold at the start: adding 3 is accepted and buying
  // one is refused. Both expectations can stand side by side only because the cases don't share a
  // scenario.
  const CKelmoraID scroll = zvtest::VisitorItemOf(LItemCategory::L_SCROLL);
  // A real item type that a merchant is nevertheless expected to refuse, even with a valid count
  // of 1. The refusal rests on the item category, not on an unknown identifier.
  const CKelmoraID valuable = zvtest::VisitorItemOf(LItemCategory::L_VALUABLE);
  // The spell that the mage tower sells. It is reused as a wrong argument: asked of a merchant,
  // added to a merchant as an item, and requested as a mercenary, it is refused in all three
  // places.
  const CKelmoraID offered = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID heal = zvtest::VisitorSpell(LSpellCategory::L_HEAL);
  const CKelmoraID leader = zvtest::VisitorLeaderType();
  const CKelmoraID ruin = VisitorRuin(1);
  // This ruin starts out looted. Naming a looter again is refused, but passing null is accepted,
  // so the state can go from looted to not looted and a second looting needs that step first.
  const CKelmoraID looted = VisitorRuin(2);
  // The lambdas take the map as auto*, so its type follows from the callable stored in the case,
  // and they forward the mode unchanged. A lambda must not change anything besides the map it is
  // given, since the same case is run in more than one mode.
  return {
      {"site visited", [=](auto* m, int mode) { return ApplyChangeSiteVisitState(merchant, &p1, m, mode); },
       true},
      {"unlisted site visited",
       [=](auto* m, int mode) { return ApplyChangeSiteVisitState(unlistedMerchant, &p1, m, mode); }, true},
      {"no site visited",
       [=](auto* m, int mode) { return ApplyChangeSiteVisitState(VisitorSite(9), &p1, m, mode); }, false},
      {"ruin visited as a site",
       [=](auto* m, int mode) { return ApplyChangeSiteVisitState(ruin, &p1, m, mode); }, false},
      {"site visited by an invalid identifier",
       [=](auto* m, int mode) { return ApplyChangeSiteVisitState(merchant, &invalid, m, mode); }, false},
      {"spell bought from a mage tower",
       [=](auto* m, int mode) { return ApplyMageDelSpell(mage, offered, m, mode); }, true},
      {"spell the tower does not offer",
       [=](auto* m, int mode) { return ApplyMageDelSpell(mage, heal, m, mode); }, false},
      {"spell bought from a merchant",
       [=](auto* m, int mode) { return ApplyMageDelSpell(merchant, offered, m, mode); }, false},
      {"items added to a merchant",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(merchant, scroll, 3, m, mode); }, true},
      {"9999 items added to a merchant holding 2",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(merchant, stocked, 9999, m, mode); }, true},
      {"no items added",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(merchant, scroll, 0, m, mode); }, false},
      {"-1 items added",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(merchant, scroll, -1, m, mode); }, false},
      {"valuable added to a merchant",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(merchant, valuable, 1, m, mode); }, false},
      {"spell added to a merchant as an item",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(merchant, offered, 1, m, mode); }, false},
      {"items added to an unlisted merchant",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(unlistedMerchant, scroll, 1, m, mode); }, false},
      {"items added to a mage tower",
       [=](auto* m, int mode) { return ApplyMerchantAddItem(mage, scroll, 1, m, mode); }, false},
      {"item bought from a merchant",
       [=](auto* m, int mode) { return ApplyMerchantDelItem(merchant, stocked, m, mode); }, true},
      {"item the merchant does not hold",
       [=](auto* m, int mode) { return ApplyMerchantDelItem(merchant, scroll, m, mode); }, false},
      {"mercenary hired", [=](auto* m, int mode) { return ApplyMercDelUnit(mercs, leader, m, mode); }, true},
      {"mercenary not offered", [=](auto* m, int mode) { return ApplyMercDelUnit(mercs, offered, m, mode); },
       false},
      {"mercenary hired from a merchant",
       [=](auto* m, int mode) { return ApplyMercDelUnit(merchant, leader, m, mode); }, false},
      {"ruin looted", [=](auto* m, int mode) { return ApplyChangeRuinLootState(ruin, &p1, m, mode); }, true},
      {"looted ruin looted again",
       [=](auto* m, int mode) { return ApplyChangeRuinLootState(looted, &p1, m, mode); }, false},
      {"looter of a looted ruin cleared",
       [=](auto* m, int mode) { return ApplyChangeRuinLootState(looted, nullptr, m, mode); }, true},
      {"no ruin looted",
       [=](auto* m, int mode) { return ApplyChangeRuinLootState(VisitorRuin(9), &p1, m, mode); }, false},
      {"site looted as a ruin",
       [=](auto* m, int mode) { return ApplyChangeRuinLootState(merchant, &p1, m, mode); }, false},
      {"ruin looted by an invalid identifier",
       [=](auto* m, int mode) { return ApplyChangeRuinLootState(ruin, &invalid, m, mode); }, false},
      {"ruin visited", [=](auto* m, int mode) { return ApplyRuinAddVisiter(ruin, p1, m, mode); }, true},
      {"no ruin visited", [=](auto* m, int mode) { return ApplyRuinAddVisiter(VisitorRuin(9), p1, m, mode); },
       false},
      {"ruin visited by an invalid identifier",
       [=](auto* m, int mode) { return ApplyRuinAddVisiter(ruin, invalid, m, mode); }, false},
  };
}

// The cases for spell effects on units, spells and wands used by players, and rods on the map.
// Effects and casts follow different rules: a second effect of the same spell on a unit is
// refused, while a player may cast a spell again.
std::vector<ContractCase> MagicCases()
{
  const CKelmoraID p1 = VisitorPlayer(1);
  const CKelmoraID p2 = VisitorPlayer(2);
  // An identifier of the same form as the listed players' but of a player whom the scenario does
  // not list. It stands in otherwise accepted calls, for instance planting a rod at {5, 5}, so the
  // player alone explains the refusal.
  const CKelmoraID unlisted = VisitorPlayer(4);
  // The leader of this stack starts with the effect of the boost spell on it. So adding that
  // effect again is refused and ending it is accepted, whereas a lowering spell can still be added
  // to the same unit.
  const CKelmoraID s1 = VisitorStack(1);
  // The leader of this stack starts without the boost effect, so the expectations are the reverse
  // of those for stack 1: adding the effect is accepted, ending it is refused. The stack's own
  // identifier also serves as something that is neither a unit nor an item.
  const CKelmoraID s2 = VisitorStack(2);
  const CKelmoraID boost = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID lower = zvtest::VisitorSpell(LSpellCategory::L_LOWER);
  // A heal spell is good for a cast but not for an effect: ApplyAddSpellCast accepts it and
  // ApplyAddSpellEffect refuses it. The potions below show the same split, a boost potion being
  // accepted as the source of an effect and a heal potion refused.
  const CKelmoraID heal = zvtest::VisitorSpell(LSpellCategory::L_HEAL);
  const CKelmoraID potion = zvtest::VisitorItemOf(LItemCategory::L_POTION_BOOST);
  const CKelmoraID healPotion = zvtest::VisitorItemOf(LItemCategory::L_POTION_HEAL);
  // A rod's identifier is made from its cell. The scenario has a rod at {44, 44}, so breaking it
  // is accepted and planting another there is refused; the identifier made from {5, 5} has the
  // same form but matches no rod, so breaking that one fails.
  const CKelmoraID rod = VisitorRod({44, 44});
  const CTurnNumber turn(5);
  // The value can be constructed, so it is up to the Apply functions to turn it down. The cases
  // pair it with calls that are accepted with the turn above.
  const CTurnNumber badTurn(1000);
  return {
      {"effect of a boost spell",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s2), boost, p2, turn, m, mode); },
       true},
      {"effect of a lowering spell",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s1), lower, p2, turn, m, mode); },
       true},
      {"effect of a boost potion",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s2), potion, p2, turn, m, mode); },
       true},
      {"effect of a heal spell",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s2), heal, p2, turn, m, mode); },
       false},
      {"effect of a heal potion",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s2), healPotion, p2, turn, m, mode); },
       false},
      {"effect of a spell not of the game data",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s2), kNoSpell, p2, turn, m, mode); },
       false},
      {"second effect of a spell on a unit",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s1), boost, p2, turn, m, mode); },
       false},
      {"effect on no unit",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(s2, boost, p2, turn, m, mode); }, false},
      {"effect cast by an unlisted player",
       [=](auto* m, int mode)
       { return ApplyAddSpellEffect(LeaderOf(m, s2), boost, unlisted, turn, m, mode); },
       false},
      {"effect until turn 1000",
       [=](auto* m, int mode) { return ApplyAddSpellEffect(LeaderOf(m, s2), boost, p2, badTurn, m, mode); },
       false},
      {"effect ended",
       [=](auto* m, int mode) { return ApplyDelSpellEffect(LeaderOf(m, s1), boost, m, mode); }, true},
      {"effect ended that never began",
       [=](auto* m, int mode) { return ApplyDelSpellEffect(LeaderOf(m, s2), boost, m, mode); }, false},
      {"spell cast", [=](auto* m, int mode) { return ApplyAddSpellCast(p2, heal, turn, m, mode); }, true},
      {"spell cast again", [=](auto* m, int mode) { return ApplyAddSpellCast(p1, boost, turn, m, mode); },
       true},
      {"cast of a spell not of the game data",
       [=](auto* m, int mode) { return ApplyAddSpellCast(p2, kNoSpell, turn, m, mode); }, false},
      {"spell cast by an unlisted player",
       [=](auto* m, int mode) { return ApplyAddSpellCast(unlisted, heal, turn, m, mode); }, false},
      {"spell cast until turn 1000",
       [=](auto* m, int mode) { return ApplyAddSpellCast(p2, heal, badTurn, m, mode); }, false},
      {"wand used", [=](auto* m, int mode) { return ApplyAddWandCast(p2, ItemOf(m, s2), turn, m, mode); },
       true},
      {"wand used that is no item",
       [=](auto* m, int mode) { return ApplyAddWandCast(p2, s2, turn, m, mode); }, false},
      {"wand used until turn 1000",
       [=](auto* m, int mode) { return ApplyAddWandCast(p2, ItemOf(m, s2), badTurn, m, mode); }, false},
      {"casts ended", [=](auto* m, int mode) { return ApplyDelCast(p1, turn, m, mode); }, true},
      {"casts of an unlisted player ended",
       [=](auto* m, int mode) { return ApplyDelCast(unlisted, turn, m, mode); }, false},
      {"rod planted",
       [=](auto* m, int mode) {
         // An empty cell away from cities, stacks and sites. The case of the unlisted player uses
         // the same cell, which keeps the ground from being the cause of that refusal.
         return ApplyCreateRod(p1, {5, 5}, m, mode);
       },
       true},
      {"rod planted on a stack",
       [=](auto* m, int mode) {
         return ApplyCreateRod(p1, {15, 15}, m, mode);
       },
       false},
      {"rod planted in a city",
       [=](auto* m, int mode) {
         return ApplyCreateRod(p1, {9, 9}, m, mode);
       },
       false},
      {"rod planted diagonally beside a city",
       [=](auto* m, int mode) {
         // The case labels place the city on x and y from 8 to 11, which is 4 x 4 cells. The cell
         // {12, 12} touches it only at the corner 11, 11, and that is already too close: the ring
         // of cells around a city is closed to rods, corners included.
         return ApplyCreateRod(p1, {12, 12}, m, mode);
       },
       false},
      {"rod planted beside a city",
       [=](auto* m, int mode) {
         // The city begins at x 8, so x 7 with y 10 lies directly beside its left edge. Together
         // with the diagonal case this covers both ways of touching a city.
         return ApplyCreateRod(p1, {7, 10}, m, mode);
       },
       false},
      {"rod planted two cells from a city",
       [=](auto* m, int mode) {
         // One column further than the refused {12, 12}: x 13 is two cells from the city's last
         // column 11, so the cell is outside the ring. The pair fixes the forbidden distance at
         // exactly one cell.
         return ApplyCreateRod(p1, {13, 12}, m, mode);
       },
       true},
      {"rod planted on a rod",
       [=](auto* m, int mode) {
         // The other player plants here, so the rod already on the cell is in the way whoever
         // makes the new one.
         return ApplyCreateRod(p2, {44, 44}, m, mode);
       },
       false},
      {"rod planted on a site",
       [=](auto* m, int mode) {
         return ApplyCreateRod(p1, {37, 37}, m, mode);
       },
       false},
      {"rod planted off the map",
       [=](auto* m, int mode) {
         // Here x is too large, and in the next case it is -1, so both ends of the horizontal
         // range are tried. The position has to be rejected before any cell is read.
         return ApplyCreateRod(p1, {48, 0}, m, mode);
       },
       false},
      {"rod planted at x -1",
       [=](auto* m, int mode) {
         return ApplyCreateRod(p1, {-1, 3}, m, mode);
       },
       false},
      {"rod of an unlisted player",
       [=](auto* m, int mode) {
         return ApplyCreateRod(unlisted, {5, 5}, m, mode);
       },
       false},
      {"rod broken", [=](auto* m, int mode) { return ApplyDestroyRod(rod, m, mode); }, true},
      {"rod broken that was never planted",
       [=](auto* m, int mode) {
         return ApplyDestroyRod(VisitorRod({5, 5}), m, mode);
       },
       false},
      {"site broken as a rod", [=](auto* m, int mode) { return ApplyDestroyRod(VisitorSite(1), m, mode); },
       false},
  };
}

// The cases for players, diplomacy, villages, stacks, units, items, bags and the scenario's
// general information. Besides ordinary calls it tries values on both sides of a limit: face 3
// passes and 4 fails, relation 100 passes and 101 fails, village size 5 passes and 6 fails, as
// does 0.
std::vector<ContractCase> Cases()
{
  const CKelmoraID p1 = VisitorPlayer(1);
  const CKelmoraID p2 = VisitorPlayer(2);
  // Used for diplomacy. Players 2 and 3 have no entry for their pair, so setting a relation or an
  // alliance between them is refused rather than creating an entry. Players 3 and 1 do have one.
  const CKelmoraID p3 = VisitorPlayer(3);
  const CKelmoraID unlisted = VisitorPlayer(4);
  // This village holds a stack, so no other can enter it or be created in it. It can still receive
  // items, and a change of its owner is expected to be accepted with the stack inside.
  const CKelmoraID v1 = VisitorVillage(1);
  // The race of player 1 is already among this village's previous owners and that of player 2 is
  // not. Adding player 1 and removing player 2 are therefore refused, and the two opposite calls
  // accepted.
  const CKelmoraID v2 = VisitorVillage(2);
  // A village with room for a stack. Stack 1 may enter it and stack 2 may not, because only the
  // first has the same owner. Its garrison takes a soldier at place 0 but no leader.
  const CKelmoraID v3 = VisitorVillage(3);
  // A stack in the open without items. That matters when it is killed: a picture name of 9
  // characters is accepted here but refused for stack 2, whose items need a bag that carries the
  // picture.
  const CKelmoraID s1 = VisitorStack(1);
  const CKelmoraID s2 = VisitorStack(2);
  // This stack stands inside a city. It can't enter a second one or be moved directly, but it can
  // leave, be erased, be killed or get another leader.
  const CKelmoraID s3 = VisitorStack(3);
  const CKelmoraID b1 = VisitorBag(1);
  const CKelmoraID itemType = zvtest::VisitorItemType();
  // The overlay case passes source.get(), a plain pointer. The lambda holds a copy of the shared
  // pointer, which keeps the item alive after this function has returned.
  const std::shared_ptr<CKelItem> source = SourceItem(true);
  const std::shared_ptr<CKelItem> untyped = SourceItem(false);
  const CKelmoraID leader = zvtest::VisitorLeaderType();
  const CKelmoraID guild = FirstBuilding(LBuildingCategory::L_GUILD);
  const CTurnNumber turn(3);
  // One above the three digits that the accepted turns fit into. It is tried for research,
  // construction, village growth, new and killed stacks and the current turn of the scenario.
  const CTurnNumber badTurn(1000);
  using Races = CScenarioInfo::RaceOrder;
  // These are references, but capturing by copy stores a copy of the category they refer to, so
  // the lambdas do not depend on these local names.
  const LRaceCategory& human = LRaceCategory::L_HUMAN;
  const LRaceCategory& undead = LRaceCategory::L_UNDEAD;
  const LRaceCategory& dwarf = LRaceCategory::L_DWARF;
  // Limits are tested with the value nearest to them where possible. A bank of 9999 in each of its
  // five amounts passes, while the default currency, 10000 in each by its label, fails. For the
  // upgrade count, 2 passes, 0 fails because nothing would change, and 256 fails.
  return {
      // Players.
      {"bank",
       [=](auto* m, int mode)
       { return ApplyChangePlayerBank(p1, Bank("G9999:R9999:Y9999:E9999:W9999"), m, mode); },
       true},
      {"bank of 10000 in all amounts",
       [=](auto* m, int mode) { return ApplyChangePlayerBank(p1, CCurrency(), m, mode); }, false},
      {"bank of an unlisted player",
       [=](auto* m, int mode)
       { return ApplyChangePlayerBank(unlisted, Bank("G0001:R0000:Y0000:E0000:W0000"), m, mode); },
       false},
      {"known spell", [=](auto* m, int mode) { return ApplyPlayerAddKnownSpell(p1, kSpell, turn, m, mode); },
       true},
      {"spell not of the game data",
       [=](auto* m, int mode) { return ApplyPlayerAddKnownSpell(p1, kNoSpell, turn, m, mode); }, false},
      {"research turn 1000",
       [=](auto* m, int mode) { return ApplyPlayerAddKnownSpell(p1, kSpell, badTurn, m, mode); }, false},
      {"lord",
       [=](auto* m, int mode) { return ApplyPlayerChangeLord(p1, LLordCategory::L_WARRIOR, m, mode); }, true},
      {"lord of an unlisted player",
       [=](auto* m, int mode) { return ApplyPlayerChangeLord(unlisted, LLordCategory::L_MAGE, m, mode); },
       false},
      {"unbound lord category",
       [=](auto* m, int mode) { return ApplyPlayerChangeLord(p1, LLordCategory(), m, mode); }, false},
      {"capital building",
       [=](auto* m, int mode) { return ApplyPlayerAddCapitalBuilding(p2, guild, turn, m, mode); }, true},
      {"building not of the game data",
       [=](auto* m, int mode) { return ApplyPlayerAddCapitalBuilding(p2, kNoBuilding, turn, m, mode); },
       false},
      {"construction turn 1000",
       [=](auto* m, int mode) { return ApplyPlayerAddCapitalBuilding(p2, guild, badTurn, m, mode); }, false},
      {"construction",
       [=](auto* m, int mode) { return ApplyPlayerChangeBuildingConstruction(p1, turn, m, mode); }, true},
      {"construction at turn 1000",
       [=](auto* m, int mode) { return ApplyPlayerChangeBuildingConstruction(p1, badTurn, m, mode); }, false},
      {"name", [=](auto* m, int mode) { return ApplyPlayerChangeName(p1, "Sereth", m, mode); }, true},
      {"name of an unlisted player",
       [=](auto* m, int mode) { return ApplyPlayerChangeName(unlisted, "Sereth", m, mode); }, false},
      {"description",
       [=](auto* m, int mode) { return ApplyPlayerChangeDescription(p2, "Keeper of the fords", m, mode); },
       true},
      {"face 3", [=](auto* m, int mode) { return ApplyPlayerChangeFace(p1, 3, m, mode); }, true},
      {"face 4", [=](auto* m, int mode) { return ApplyPlayerChangeFace(p1, 4, m, mode); }, false},
      {"face -1", [=](auto* m, int mode) { return ApplyPlayerChangeFace(p1, -1, m, mode); }, false},
      {"spy", [=](auto* m, int mode) { return ApplyPlayerAddSpy(p1, p2, m, mode); }, true},
      {"spy on an unlisted player",
       [=](auto* m, int mode) { return ApplyPlayerAddSpy(p1, unlisted, m, mode); }, false},
      {"end spying that never began", [=](auto* m, int mode) { return ApplyPlayerDelSpy(p1, p2, m, mode); },
       false},
      {"broken alliances", [=](auto* m, int mode) { return ApplyPlayerBrAlliance(p2, 2, m, mode); }, true},
      {"broken alliances -1", [=](auto* m, int mode) { return ApplyPlayerBrAlliance(p2, -1, m, mode); },
       false},
      // Diplomacy.
      {"relation", [=](auto* m, int mode) { return ApplyDiploCurrent(p1, p2, 70, m, mode); }, true},
      {"relation 101", [=](auto* m, int mode) { return ApplyDiploCurrent(p1, p2, 101, m, mode); }, false},
      {"relation -1", [=](auto* m, int mode) { return ApplyDiploCurrent(p1, p2, -1, m, mode); }, false},
      {"relation with oneself", [=](auto* m, int mode) { return ApplyDiploCurrent(p1, p1, 70, m, mode); },
       false},
      {"relation with an unlisted player",
       [=](auto* m, int mode) { return ApplyDiploCurrent(p1, unlisted, 70, m, mode); }, false},
      {"relation of a pair without entry",
       [=](auto* m, int mode) { return ApplyDiploCurrent(p2, p3, 70, m, mode); }, false},
      {"previous relation", [=](auto* m, int mode) { return ApplyDiploPrevious(p3, p1, 100, m, mode); },
       true},
      {"previous relation 101", [=](auto* m, int mode) { return ApplyDiploPrevious(p3, p1, 101, m, mode); },
       false},
      {"alliance", [=](auto* m, int mode) { return ApplyDiploAlliance(p2, p1, true, m, mode); }, true},
      {"alliance of a pair without entry",
       [=](auto* m, int mode) { return ApplyDiploAlliance(p2, p3, true, m, mode); }, false},
      // Villages.
      {"village size", [=](auto* m, int mode) { return ApplyChangeVillageSize(v1, 5, turn, m, mode); }, true},
      {"village size 0", [=](auto* m, int mode) { return ApplyChangeVillageSize(v1, 0, turn, m, mode); },
       false},
      {"village size 6", [=](auto* m, int mode) { return ApplyChangeVillageSize(v1, 6, turn, m, mode); },
       false},
      {"village growth at turn 1000",
       [=](auto* m, int mode) { return ApplyChangeVillageSize(v1, 3, badTurn, m, mode); }, false},
      {"size of no village",
       [=](auto* m, int mode) { return ApplyChangeVillageSize(VisitorVillage(9), 3, turn, m, mode); }, false},
      {"village owner", [=](auto* m, int mode) { return ApplyChangeVillageOwner(v2, &p2, m, mode); }, true},
      {"village made neutral",
       [=](auto* m, int mode) { return ApplyChangeVillageOwner(v1, nullptr, m, mode); }, true},
      {"village to an unlisted player",
       [=](auto* m, int mode) { return ApplyChangeVillageOwner(v2, &unlisted, m, mode); }, false},
      {"owner of no village",
       [=](auto* m, int mode) { return ApplyChangeVillageOwner(VisitorVillage(9), nullptr, m, mode); },
       false},
      {"previous owner added",
       [=](auto* m, int mode) { return ApplyChangePreviousOwner(v2, p2, true, m, mode); }, true},
      {"previous owner added twice",
       [=](auto* m, int mode) { return ApplyChangePreviousOwner(v2, p1, true, m, mode); }, false},
      {"previous owner removed",
       [=](auto* m, int mode) { return ApplyChangePreviousOwner(v2, p1, false, m, mode); }, true},
      {"previous owner removed that never was",
       [=](auto* m, int mode) { return ApplyChangePreviousOwner(v2, p2, false, m, mode); }, false},
      {"previous owner of an unlisted player",
       [=](auto* m, int mode) { return ApplyChangePreviousOwner(v2, unlisted, true, m, mode); }, false},
      // Stacks.
      {"movement spent", [=](auto* m, int mode) { return ApplyChangeStackMoveAllowance(s1, 3, m, mode); },
       true},
      {"movement of no stack",
       [=](auto* m, int mode) { return ApplyChangeStackMoveAllowance(VisitorStack(9), 3, m, mode); }, false},
      {"invisible", [=](auto* m, int mode) { return ApplyInvisibleStack(s1, true, m, mode); }, true},
      {"battle won", [=](auto* m, int mode) { return ApplyAddStackBattle(s2, true, m, mode); }, true},
      {"battle lost", [=](auto* m, int mode) { return ApplyAddStackBattle(s2, false, m, mode); }, true},
      {"upgrade count", [=](auto* m, int mode) { return ApplyLeaderUpgradeCount(s1, 2, m, mode); }, true},
      {"upgrade count unchanged", [=](auto* m, int mode) { return ApplyLeaderUpgradeCount(s1, 0, m, mode); },
       false},
      {"upgrade count 256", [=](auto* m, int mode) { return ApplyLeaderUpgradeCount(s1, 256, m, mode); },
       false},
      {"upgrade without count", [=](auto* m, int mode) { return ApplyLeaderUpgrade(s1, kSpell, m, mode); },
       false},
      {"stack owner", [=](auto* m, int mode) { return ApplyChangeStackOwner(s1, &p2, m, mode); }, true},
      {"stack without owner", [=](auto* m, int mode) { return ApplyChangeStackOwner(s2, nullptr, m, mode); },
       true},
      {"stack to an unlisted player",
       [=](auto* m, int mode) { return ApplyChangeStackOwner(s1, &unlisted, m, mode); }, false},
      {"no stack without owner",
       [=](auto* m, int mode) { return ApplyChangeStackOwner(VisitorStack(9), nullptr, m, mode); }, false},
      {"stack leader changed", [=](auto* m, int mode) { return ApplyChangeStackLeader(s1, leader, m, mode); },
       true},
      {"stack leader inside a city changed",
       [=](auto* m, int mode) { return ApplyChangeStackLeader(s3, leader, m, mode); }, true},
      {"stack leader changed to no leader type",
       [=](auto* m, int mode) { return ApplyChangeStackLeader(s1, kSpell, m, mode); }, false},
      {"leader of no stack changed",
       [=](auto* m, int mode) { return ApplyChangeStackLeader(VisitorStack(9), leader, m, mode); }, false},
      {"stack enters a city", [=](auto* m, int mode) { return ApplyEnterFortification(s1, v3, m, mode); },
       true},
      {"stack enters a city of another owner",
       [=](auto* m, int mode) { return ApplyEnterFortification(s2, v3, m, mode); }, false},
      {"stack enters a held city",
       [=](auto* m, int mode) { return ApplyEnterFortification(s1, v1, m, mode); }, false},
      {"stack inside enters another city",
       [=](auto* m, int mode) { return ApplyEnterFortification(s3, v3, m, mode); }, false},
      {"stack created in a city",
       [=](auto* m, int mode) { return ApplyCreateStackInside(leader, v3, turn, m, mode); }, true},
      {"stack created in a held city",
       [=](auto* m, int mode) { return ApplyCreateStackInside(leader, v1, turn, m, mode); }, false},
      {"stack created around no leader type",
       [=](auto* m, int mode) { return ApplyCreateStackInside(kSpell, v3, turn, m, mode); }, false},
      {"stack created at turn 1000",
       [=](auto* m, int mode) { return ApplyCreateStackInside(leader, v3, badTurn, m, mode); }, false},
      {"stack created",
       [=](auto* m, int mode) {
         // Free ground. The two refused cases that follow keep the leader type and the turn and
         // change only the cell, so they test the position alone.
         return ApplyCreateStack(leader, {5, 40}, turn, m, mode);
       },
       true},
      {"stack created on a stack",
       [=](auto* m, int mode) {
         return ApplyCreateStack(leader, {30, 30}, turn, m, mode);
       },
       false},
      {"stack created off the map",
       [=](auto* m, int mode) {
         return ApplyCreateStack(leader, {48, 0}, turn, m, mode);
       },
       false},
      {"stack moved",
       [=](auto* m, int mode) {
         return ApplyMoveStack(s1, {16, 16}, m, mode);
       },
       true},
      {"stack moved onto a stack",
       [=](auto* m, int mode) {
         return ApplyMoveStack(s1, {30, 30}, m, mode);
       },
       false},
      {"stack moved onto a city",
       [=](auto* m, int mode) {
         // A cell of a city. A stack can get into a city through ApplyEnterFortification but not
         // by a plain move onto its cells.
         return ApplyMoveStack(s1, {24, 8}, m, mode);
       },
       false},
      {"stack in a city moved",
       [=](auto* m, int mode) {
         // The cell is free, and the next case lets the same stack leave its city to exactly this
         // cell. The refusal is thus about the function: a stack inside a city has to go through
         // ApplyExitFortification, not ApplyMoveStack.
         return ApplyMoveStack(s3, {12, 12}, m, mode);
       },
       false},
      {"stack leaves its city",
       [=](auto* m, int mode) {
         return ApplyExitFortification(s3, {12, 12}, m, mode);
       },
       true},
      {"stack leaves its city onto a stack",
       [=](auto* m, int mode) {
         // A stack already stands at {15, 15}. Leaving a city follows the same rule as moving: the
         // target cell must not hold another stack.
         return ApplyExitFortification(s3, {15, 15}, m, mode);
       },
       false},
      {"stack outside leaves a city",
       [=](auto* m, int mode) {
         // Same cell as in the accepted exit, but stack 1 is not inside a city, so there is
         // nothing to leave.
         return ApplyExitFortification(s1, {12, 12}, m, mode);
       },
       false},
      {"stack erased", [=](auto* m, int mode) { return ApplyEraseStack(s1, m, mode); }, true},
      {"stack with an item erased", [=](auto* m, int mode) { return ApplyEraseStack(s2, m, mode); }, true},
      {"stack inside a city erased", [=](auto* m, int mode) { return ApplyEraseStack(s3, m, mode); }, true},
      {"no stack erased", [=](auto* m, int mode) { return ApplyEraseStack(VisitorStack(9), m, mode); },
       false},
      {"city erased as a stack", [=](auto* m, int mode) { return ApplyEraseStack(v1, m, mode); }, false},
      {"stack killed", [=](auto* m, int mode) { return ApplyKillStack(s2, &p1, turn, "BAG2", m, mode); },
       true},
      {"stack killed by nobody",
       [=](auto* m, int mode) { return ApplyKillStack(s1, nullptr, turn, "", m, mode); }, true},
      {"stack with items killed with a picture of 9 characters",
       [=](auto* m, int mode) { return ApplyKillStack(s2, &p1, turn, "BAGIMAGE9", m, mode); }, false},
      {"stack with items killed without picture",
       [=](auto* m, int mode) { return ApplyKillStack(s2, &p1, turn, nullptr, m, mode); }, false},
      {"stack without items killed with a picture of 9 characters",
       [=](auto* m, int mode) { return ApplyKillStack(s1, &p2, turn, "BAGIMAGE9", m, mode); }, true},
      {"stack inside a city killed",
       [=](auto* m, int mode) { return ApplyKillStack(s3, &p2, turn, nullptr, m, mode); }, true},
      {"stack killed at turn 1000",
       [=](auto* m, int mode) { return ApplyKillStack(s1, &p2, badTurn, "BAG2", m, mode); }, false},
      {"stack killed by a city",
       [=](auto* m, int mode) { return ApplyKillStack(s1, &v1, turn, "BAG2", m, mode); }, false},
      {"no stack killed",
       [=](auto* m, int mode) { return ApplyKillStack(VisitorStack(9), &p1, turn, "BAG2", m, mode); }, false},
      {"village with its stack to another player",
       [=](auto* m, int mode) { return ApplyChangeVillageOwner(v1, &p2, m, mode); }, true},
      // Units and groups.
      {"unit removed from its stack",
       [=](auto* m, int mode) { return ApplyRmvUnitFromGroup(LeaderOf(m, s1), s1, m, mode); }, true},
      {"unit removed from a stack that does not hold it",
       [=](auto* m, int mode) { return ApplyRmvUnitFromGroup(LeaderOf(m, s1), s2, m, mode); }, false},
      {"unit removed from a player",
       [=](auto* m, int mode) { return ApplyRmvUnitFromGroup(LeaderOf(m, s1), p1, m, mode); }, false},
      {"no unit removed", [=](auto* m, int mode) { return ApplyRmvUnitFromGroup(p1, s1, m, mode); }, false},
      {"unit wounded", [=](auto* m, int mode) { return ApplyChangeUnitHP(LeaderOf(m, s1), -1, m, mode); },
       true},
      {"player wounded", [=](auto* m, int mode) { return ApplyChangeUnitHP(p1, -1, m, mode); }, false},
      {"unit trained", [=](auto* m, int mode) { return ApplyChangeUnitXP(LeaderOf(m, s1), 1, m, mode); },
       true},
      {"leader named",
       [=](auto* m, int mode) { return ApplyChangeUnitName(LeaderOf(m, s1), "Ysolde", m, mode); }, true},
      {"leader named with 18 characters",
       [=](auto* m, int mode) { return ApplyChangeUnitName(LeaderOf(m, s1), "Ysolde of the Fens", m, mode); },
       true},
      {"live unit revived", [=](auto* m, int mode) { return ApplyReviveUnit(LeaderOf(m, s1), m, mode); },
       false},
      {"leader raised to no type",
       [=](auto* m, int mode) { return ApplyUpgradeUnit(LeaderOf(m, s1), kSpell, s1, m, mode); }, false},
      {"soldier added to a garrison",
       [=](auto* m, int mode) { return ApplyAddUnitToGroup(zvtest::SmallSoldier(), v3, 0, turn, m, mode); },
       true},
      {"leader added to a garrison",
       [=](auto* m, int mode) { return ApplyAddUnitToGroup(leader, v3, 0, turn, m, mode); }, false},
      {"leader moved to the first place",
       [=](auto* m, int mode)
       {
         // The leader's place is read from the map in use, so the case does not depend on where
         // the scenario puts it. If it were 2, the call would swap places 2 and 0 of the same
         // group.
         const int at = FindObjectAs<CKelStack>(m, &s1)->GetGroup()->GetPosition(LeaderOf(m, s1));
         return ApplySwapUnitPosition(at, s1, 0, s1, m, mode);
       },
       true},
      {"leader moved into a garrison",
       [=](auto* m, int mode)
       {
         // Same source place as above, but the target is place 0 of the village's garrison. It is
         // refused for the same reason as adding a leader type there: a garrison takes no leaders.
         const int at = FindObjectAs<CKelStack>(m, &s1)->GetGroup()->GetPosition(LeaderOf(m, s1));
         return ApplySwapUnitPosition(at, s1, 0, v3, m, mode);
       },
       false},
      {"unit moved to place 6",
       [=](auto* m, int mode) { return ApplySwapUnitPosition(0, s1, 6, s1, m, mode); }, false},
      // Items and bags.
      {"item destroyed", [=](auto* m, int mode) { return ApplyDestroyItem(s2, ItemOf(m, s2), m, mode); },
       true},
      {"item destroyed from a stack that does not hold it",
       [=](auto* m, int mode) { return ApplyDestroyItem(s1, ItemOf(m, s2), m, mode); }, false},
      {"item destroyed from a player",
       [=](auto* m, int mode) { return ApplyDestroyItem(p2, ItemOf(m, s2), m, mode); }, false},
      {"item equipped in slot 2",
       [=](auto* m, int mode) { return ApplyEquipItem(s2, ItemOf(m, s2), 2, m, mode); }, false},
      {"item equipped that the stack does not carry",
       [=](auto* m, int mode) { return ApplyEquipItem(s1, ItemOf(m, s2), 0, m, mode); }, false},
      {"empty slot unequipped", [=](auto* m, int mode) { return ApplyUnEquipItem(s2, 0, m, mode); }, false},
      {"slot -1 unequipped", [=](auto* m, int mode) { return ApplyUnEquipItem(s2, -1, m, mode); }, false},
      {"no item destroyed", [=](auto* m, int mode) { return ApplyDestroyItem(s2, p1, m, mode); }, false},
      {"item created in a stack", [=](auto* m, int mode) { return ApplyCreateItem(s1, itemType, m, mode); },
       true},
      {"item created in a city", [=](auto* m, int mode) { return ApplyCreateItem(v1, itemType, m, mode); },
       true},
      {"item created in a bag", [=](auto* m, int mode) { return ApplyCreateItem(b1, itemType, m, mode); },
       true},
      {"item created in a player", [=](auto* m, int mode) { return ApplyCreateItem(p1, itemType, m, mode); },
       false},
      {"item created of no item type",
       [=](auto* m, int mode) { return ApplyCreateItem(s1, kSpell, m, mode); }, false},
      {"item overlaid",
       [=](auto* m, int mode) { return ApplyOverlayItem(ItemOf(m, s2), source.get(), m, mode); }, true},
      {"item overlaid from no item",
       [=](auto* m, int mode) { return ApplyOverlayItem(ItemOf(m, s2), nullptr, m, mode); }, false},
      {"item overlaid from an item without type",
       [=](auto* m, int mode) { return ApplyOverlayItem(ItemOf(m, s2), untyped.get(), m, mode); }, false},
      {"no item overlaid", [=](auto* m, int mode) { return ApplyOverlayItem(p1, source.get(), m, mode); },
       false},
      {"item moved into a city",
       [=](auto* m, int mode) { return ApplyExchangeItem(s2, v1, ItemOf(m, s2), m, mode); }, true},
      {"item moved into a bag",
       [=](auto* m, int mode) { return ApplyExchangeItem(s2, b1, ItemOf(m, s2), m, mode); }, true},
      {"item moved out of a bag",
       [=](auto* m, int mode) { return ApplyExchangeItem(b1, s1, BagItemOf(m, b1), m, mode); }, true},
      {"item moved to its own stack",
       [=](auto* m, int mode) { return ApplyExchangeItem(s2, s2, ItemOf(m, s2), m, mode); }, false},
      {"item moved to a player",
       [=](auto* m, int mode) { return ApplyExchangeItem(s2, p1, ItemOf(m, s2), m, mode); }, false},
      {"item moved from a stack that does not hold it",
       [=](auto* m, int mode) { return ApplyExchangeItem(s1, v1, ItemOf(m, s2), m, mode); }, false},
      {"bag created",
       [=](auto* m, int mode) {
         // The reference call for the bag cases: a free cell and a picture name of 4 characters.
         // The next three keep the cell and vary only the name, then the others keep the name and
         // vary the cell.
         return ApplyCreateBag({40, 5}, "BAG2", m, mode);
       },
       true},
      {"bag created with a picture of 9 characters",
       [=](auto* m, int mode) {
         // The name has 9 characters, B-A-G-I-M-A-G-E-9, which is too long. An empty name and a
         // null pointer are refused as well, so the name must be present and short enough.
         return ApplyCreateBag({40, 5}, "BAGIMAGE9", m, mode);
       },
       false},
      {"bag created with an empty picture",
       [=](auto* m, int mode) {
         return ApplyCreateBag({40, 5}, "", m, mode);
       },
       false},
      {"bag created without picture",
       [=](auto* m, int mode) {
         return ApplyCreateBag({40, 5}, nullptr, m, mode);
       },
       false},
      {"bag created on a stack",
       [=](auto* m, int mode) {
         return ApplyCreateBag({15, 15}, "BAG2", m, mode);
       },
       false},
      {"bag created on a bag",
       [=](auto* m, int mode) {
         return ApplyCreateBag({40, 40}, "BAG2", m, mode);
       },
       false},
      {"bag created in a city",
       [=](auto* m, int mode) {
         // Lies inside the city that also covers {24, 8}, the cell used for the refused move of
         // stack 1, but is not the same cell. The whole area of a city is closed to bags, not just
         // one cell.
         return ApplyCreateBag({25, 9}, "BAG2", m, mode);
       },
       false},
      {"bag created off the map",
       [=](auto* m, int mode) {
         return ApplyCreateBag({48, 0}, "BAG2", m, mode);
       },
       false},
      {"bag erased", [=](auto* m, int mode) { return ApplyEraseBag(b1, m, mode); }, true},
      {"no bag erased", [=](auto* m, int mode) { return ApplyEraseBag(VisitorBag(9), m, mode); }, false},
      {"stack erased as a bag", [=](auto* m, int mode) { return ApplyEraseBag(s1, m, mode); }, false},
      // Scenario information.
      {"turn", [=](auto* m, int mode) { return ApplyInfoCurrentTurn(CTurnNumber(8), m, mode); }, true},
      {"turn -1", [=](auto* m, int mode) { return ApplyInfoCurrentTurn(CTurnNumber(-1), m, mode); }, false},
      {"turn 1000", [=](auto* m, int mode) { return ApplyInfoCurrentTurn(badTurn, m, mode); }, false},
      {"campaign", [=](auto* m, int mode) { return ApplyInfoCampaign(CKelmoraID("C000CC0002"), m, mode); },
       true},
      {"race order",
       [=](auto* m, int mode) {
         // The new order has to contain the scenario's races exactly, in whatever sequence. Human
         // and undead pass; undead alone is too short.
         return ApplyInfoRaceOrder(Races{human, undead}, m, mode);
       },
       true},
      {"race order with a race fewer",
       [=](auto* m, int mode) { return ApplyInfoRaceOrder(Races{undead}, m, mode); }, false},
      {"race order with another race",
       [=](auto* m, int mode) {
         // The length is right, but dwarf takes the place of undead. Comparing only the number of
         // races would let this through.
         return ApplyInfoRaceOrder(Races{human, dwarf}, m, mode);
       },
       false},
      {"race order with a race twice",
       [=](auto* m, int mode) {
         // Both entries are races of the scenario and the length is right, yet undead is left out.
         // Checking the entries one by one for membership would not be enough to refuse it.
         return ApplyInfoRaceOrder(Races{human, human}, m, mode);
       },
       false},
      {"difficulty",
       [=](auto* m, int mode) { return ApplyInfoDifficulty(LDifficultyLevel::L_EASY, m, mode); }, true},
      {"unbound difficulty",
       [=](auto* m, int mode) { return ApplyInfoDifficulty(LDifficultyLevel(), m, mode); }, false},
  };
}

// Joins the three tables into one list, with the general cases first. The order has no influence
// on the results, since no case sees the changes of another.
std::vector<ContractCase> AllCases()
{
  std::vector<ContractCase> cases = Cases();
  // The braces form a list of function pointers, so the functions named there must share one
  // signature. A new table function has to be added to this list, or its cases never run.
  for (auto more : {SiteAndRuinCases, MagicCases})
  {
    // The loop keeps the vector returned by more() alive until it ends, so its elements can be
    // referred to and then moved out of it.
    for (ContractCase& c : more())
    {
      cases.push_back(std::move(c));
    }
  }
  return cases;
}

// Holds no scenario of its own, unlike a fixture with a shared map. It only makes sure that the
// game data is there before the test body runs.
class VisitorContract : public ::testing::Test
{
protected:
  // A failed ASSERT in SetUp makes the test fail and skips its body. That matters here because the
  // body builds the tables, and those dereference what CGlobalData returns.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }
};

// The check pass changes nothing and tells the truth: the change pass
// accepts exactly what the check accepted, and a refused change leaves the
// scenario as it was, byte for byte in its network form. Mode 2 checks and
// changes nothing. Whatever was changed still saves and loads back equal.
TEST_F(VisitorContract, CheckChangesNothingAndChangeDoesWhatTheCheckAccepted)
{
  // The tables are built once and the scenario is made anew in each pass of the loop; the
  // temporary lives until the call returns. This separation is required: the merchant case that
  // adds scrolls would otherwise make the later purchase of a scroll succeed, and an erased stack
  // would be gone for the cases after it.
  for (const ContractCase& c : AllCases())
    zvtest::ExpectVisitorContract(c, *zvtest::MakeSiteVisitorScenario());
}
}
