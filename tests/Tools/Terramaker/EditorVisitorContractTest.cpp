/*
 * Runs the editor's scenario-changing functions through a table of cases, each pairing a call with
 * the answer it must give. The case builders read ids out of the loaded game tables, so the
 * fixture loads those before the test body asks for the list. Every case then gets a freshly made
 * scenario, goes through the contract helper, and has its scenario searched for inconsistencies
 * whether the call was to be accepted or refused. As no scenario is shared, cases may reuse the
 * same cells and objects and stand in any order.
 */
#include "EditorFixture.h"
#include "ScenarioFixture.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace terramaker;

namespace
{
using zvtest::EditorObject;
using zvtest::EditorRoad;

using Case = zvtest::VisitorContractCase;

// Builds a prize for the ruin cases. Clear has to come before Set, because a default-constructed
// CCurrency is the very value that the "invalid currency" case passes and expects to be refused.
CCurrency Cash(int gold)
{
  CCurrency cash;
  cash.Clear();
  cash.Set(0, gold);
  return cash;
}

// Lets a case write its painted area inline. In Cells({{40, 40}}) the outer braces are the list
// and the inner ones a single cell, so a second cell would be added as {{40, 40}, {41, 40}}.
MapPositionSet Cells(std::initializer_list<MapPosition> cells)
{
  return MapPositionSet(cells);
}

// Looks in the loaded race table, so it can be used only once the global data is in place.
// SiteCases dereferences the result directly and therefore needs a category that the table holds.
const TRaceType* Race(const LRaceCategory& category)
{
  return LoadedTable(&CGlobalData::GetRaces)->FindRaceByCategory(category);
}

// The entries depend on where the fixture scenario puts things: crystal 1 stands at {20, 14}, bag
// 1 at {20, 22}, the road line takes in {10, 22}, {11, 22} and {12, 22}, and {40, 40} is open
// land. Moving one of these in the fixture changes what several cases test. The lambdas capture by
// value because they run after this function has returned, and take the map as auto* so that the
// caller's pointer type is deduced.
std::vector<Case> MapCases()
{
  const CKelmoraID landmark = EditorObject("MM", 1);
  const CKelmoraID bag = EditorObject("BG", 1);
  const CKelmoraID crystal = EditorObject("CR", 1);
  const CKelmoraID type = zvtest::FirstLandmarkType();
  // Number 9 stands for an object the scenario does not hold, here and in the other families,
  // while number 1 exists. Adding a ninth object of such a kind to the fixture would turn the
  // "missing" cases into something else.
  const CKelmoraID missing = EditorObject("MM", 9);
  return {
      {"forest painted on open land",
       [=](auto* m, int mode) {
         return ApplyMapGround(LGroundCategory::L_FOREST, Cells({{40, 40}}), nullptr, m, mode);
       },
       true},
      {"mountain painted under a stack",
       [=](auto* m, int mode) {
         return ApplyMapGround(LGroundCategory::L_MOUNTAIN, Cells({{30, 26}}), nullptr, m, mode);
       },
       false},
      {"forest painted under a road",
       [=](auto* m, int mode) {
         return ApplyMapGround(LGroundCategory::L_FOREST, Cells({{10, 22}}), nullptr, m, mode);
       },
       false},
      {"water painted beyond a village's far corner",
       [=](auto* m, int mode) {
         // The cell lies outside the village and is refused all the same, so a check of the
         // occupied cells alone would not pass: water has to stay off the surrounding cells too,
         // corners included.
         return ApplyMapGround(LGroundCategory::L_WATER, Cells({{16, 6}}), nullptr, m, mode);
       },
       false},
      {"water painted next to a crystal",
       [=](auto* m, int mode) {
         // One column from the crystal at {20, 14}. Together with the next case this shows that
         // the refusal depends on the ground: water may not touch a crystal, forest may.
         return ApplyMapGround(LGroundCategory::L_WATER, Cells({{21, 14}}), nullptr, m, mode);
       },
       false},
      {"forest painted next to a crystal",
       [=](auto* m, int mode) {
         return ApplyMapGround(LGroundCategory::L_FOREST, Cells({{21, 15}}), nullptr, m, mode);
       },
       true},
      {"unbound ground painted",
       [=](auto* m, int mode) {
         // Uses the cell where forest was accepted, so the default-constructed category is the one
         // thing left to refuse.
         return ApplyMapGround(LGroundCategory(), Cells({{40, 40}}), nullptr, m, mode);
       },
       false},
      {"ground painted off the map",
       [=](auto* m, int mode) {
         // Column 48 is already off the map, which makes 47 the last one that can be valid. The
         // road case at {48, 22} relies on the same edge.
         return ApplyMapGround(LGroundCategory::L_WATER, Cells({{48, 40}}), nullptr, m, mode);
       },
       false},
      {"road joined to the line",
       [=](auto* m, int mode) {
         return ApplyCreateRoad({15, 22}, m, mode);
       },
       true},
      {"road inside a village",
       [=](auto* m, int mode) {
         return ApplyCreateRoad({12, 2}, m, mode);
       },
       false},
      {"road on a road",
       [=](auto* m, int mode) {
         return ApplyCreateRoad({10, 22}, m, mode);
       },
       false},
      {"road off the map",
       [=](auto* m, int mode) {
         return ApplyCreateRoad({48, 22}, m, mode);
       },
       false},
      {"road under the bag",
       [=](auto* m, int mode) {
         // A bag does not block a road, and "bag moved onto a road" expects the same for the
         // opposite order. Landmarks differ: one may not be placed on a road cell.
         return ApplyCreateRoad({20, 22}, m, mode);
       },
       true},
      {"road erased from the line",
       [=](auto* m, int mode) {
         // Roads are named by their cell, so EditorRoad turns a position into the id to erase. For
         // {40, 40} it yields an id that no road in the scenario has, which the next case expects
         // to be refused.
         return ApplyEraseRoad(EditorRoad({12, 22}), m, mode);
       },
       true},
      {"missing road erased",
       [=](auto* m, int mode) {
         return ApplyEraseRoad(EditorRoad({40, 40}), m, mode);
       },
       false},
      {"landmark on open land",
       [=](auto* m, int mode) {
         return ApplyCreateLandmark(type, {40, 30}, m, mode);
       },
       true},
      {"landmark on a road",
       [=](auto* m, int mode) {
         return ApplyCreateLandmark(type, {10, 22}, m, mode);
       },
       false},
      {"landmark of no type",
       [=](auto* m, int mode) {
         // The id is that of a landmark standing on the map, not of a landmark type. It is well
         // formed and refers to something real, so a check for a usable id is not enough; the type
         // itself must be found.
         return ApplyCreateLandmark(EditorObject("MM", 1), {40, 30}, m, mode);
       },
       false},
      {"landmark moved",
       [=](auto* m, int mode) {
         return ApplyMoveLandmark(landmark, {40, 40}, m, mode);
       },
       true},
      {"landmark moved into a village",
       [=](auto* m, int mode) {
         return ApplyMoveLandmark(landmark, {13, 3}, m, mode);
       },
       false},
      {"missing landmark moved",
       [=](auto* m, int mode) {
         return ApplyMoveLandmark(missing, {40, 40}, m, mode);
       },
       false},
      {"landmark erased", [=](auto* m, int mode) { return ApplyEraseLandmark(landmark, m, mode); }, true},
      {"missing landmark erased", [=](auto* m, int mode) { return ApplyEraseLandmark(missing, m, mode); },
       false},
      {"bag moved",
       [=](auto* m, int mode) {
         return ApplyMoveBag(bag, {21, 23}, m, mode);
       },
       true},
      {"bag moved onto a road",
       [=](auto* m, int mode) {
         return ApplyMoveBag(bag, {11, 22}, m, mode);
       },
       true},
      {"bag moved into a village",
       [=](auto* m, int mode) {
         return ApplyMoveBag(bag, {13, 3}, m, mode);
       },
       false},
      {"missing bag moved",
       [=](auto* m, int mode) {
         return ApplyMoveBag(EditorObject("BG", 9), {21, 23}, m, mode);
       },
       false},
      {"bag picture", [=](auto* m, int mode) { return ApplyChangeBagImage(bag, "BAG2", m, mode); }, true},
      {"missing bag's picture",
       [=](auto* m, int mode) { return ApplyChangeBagImage(EditorObject("BG", 9), "BAG2", m, mode); }, false},
      {"crystal on open land",
       [=](auto* m, int mode) {
         return ApplyCreateCrystal(LResourceType::L_GOLD, {40, 40}, m, mode);
       },
       true},
      {"crystal two cells from a crystal",
       [=](auto* m, int mode) {
         // Two columns from the crystal at {20, 14}. The cell between them is free, yet a new
         // crystal must be refused, so it is not sufficient to look at directly adjacent cells.
         return ApplyCreateCrystal(LResourceType::L_GOLD, {22, 14}, m, mode);
       },
       false},
      {"crystal next to a village",
       [=](auto* m, int mode) {
         return ApplyCreateCrystal(LResourceType::L_GOLD, {16, 3}, m, mode);
       },
       false},
      {"crystal of no resource",
       [=](auto* m, int mode) {
         return ApplyCreateCrystal(LResourceType(), {40, 40}, m, mode);
       },
       false},
      {"crystal moved by one",
       [=](auto* m, int mode) {
         // The four moves start from {20, 14}, and the answer does not follow the distance evenly:
         // one column is accepted, two refused, three accepted, none refused. Code that simply
         // leaves the moved crystal out of the spacing check would accept the move by two and fail
         // here.
         return ApplyMoveCrystal(crystal, {21, 14}, m, mode);
       },
       true},
      {"crystal moved by two",
       [=](auto* m, int mode) {
         return ApplyMoveCrystal(crystal, {22, 14}, m, mode);
       },
       false},
      {"crystal moved by three",
       [=](auto* m, int mode) {
         return ApplyMoveCrystal(crystal, {23, 14}, m, mode);
       },
       true},
      {"crystal moved onto itself",
       [=](auto* m, int mode) {
         // The target is the crystal's present cell. A move that changes nothing counts as
         // refused, not as a success without effect.
         return ApplyMoveCrystal(crystal, {20, 14}, m, mode);
       },
       false},
      {"crystal destroyed", [=](auto* m, int mode) { return ApplyDestroyCrystal(crystal, m, mode); }, true},
      {"missing crystal destroyed",
       [=](auto* m, int mode) { return ApplyDestroyCrystal(EditorObject("CR", 9), m, mode); }, false},
  };
}

// Fortifications 1, 3 and 4 play fixed parts: a capital, the village that is the scenario's
// objective, and a village with no such tie. Swapping the last two would reverse the answers of
// the destroy cases.
std::vector<Case> CityCases()
{
  const CKelmoraID capital = EditorObject("FO", 1);
  const CKelmoraID objective = EditorObject("FO", 3);
  const CKelmoraID village = EditorObject("FO", 4);
  return {
      {"village moved",
       [=](auto* m, int mode) {
         return ApplyMoveFortification(village, {12, 30}, m, mode);
       },
       true},
      {"village moved near another",
       [=](auto* m, int mode) {
         return ApplyMoveFortification(village, {16, 8}, m, mode);
       },
       true},
      {"village moved against another",
       [=](auto* m, int mode) {
         return ApplyMoveFortification(village, {16, 2}, m, mode);
       },
       false},
      {"capital moved one cell over its own",
       [=](auto* m, int mode) {
         // The new area overlaps the one the capital holds now, so its own cells must not count as
         // an obstacle. Otherwise no short move could ever succeed.
         return ApplyMoveFortification(capital, {2, 1}, m, mode);
       },
       true},
      {"capital moved onto the other capital",
       [=](auto* m, int mode) {
         return ApplyMoveFortification(capital, {1, 6}, m, mode);
       },
       false},
      {"village built",
       [=](auto* m, int mode) {
         return ApplyCreateVillage({12, 30}, m, mode);
       },
       true},
      {"village built at the map's edge",
       [=](auto* m, int mode) {
         // The row is the same as in the accepted case and just the column differs, 0 instead of
         // 12. Column 0 is therefore barred for a village although it is not off the map.
         return ApplyCreateVillage({0, 30}, m, mode);
       },
       false},
      {"village built on a ruin",
       [=](auto* m, int mode) {
         // {20, 2} is the ruin's own cell, as the ruin cases confirm by calling {21, 2} a move by
         // one.
         return ApplyCreateVillage({20, 2}, m, mode);
       },
       false},
      {"village destroyed", [=](auto* m, int mode) { return ApplyDestroyVillage(village, m, mode); }, true},
      {"objective village destroyed",
       [=](auto* m, int mode) { return ApplyDestroyVillage(objective, m, mode); }, false},
      {"capital destroyed as a village",
       [=](auto* m, int mode) { return ApplyDestroyVillage(capital, m, mode); }, false},
      {"village renamed",
       [=](auto* m, int mode)
       { return ApplyChangeFortificationInfo(objective, "Newtown", "By the ford", m, mode); },
       true},
      {"village named with 21 characters",
       [=](auto* m, int mode)
       { return ApplyChangeFortificationInfo(objective, "ABCDEFGHIJKLMNOPQRSTU", "", m, mode); },
       false},
      {"liberation set",
       [=](auto* m, int mode) { return ApplyChangeLiberation(objective, "Free!", "LIB1", m, mode); }, true},
      {"liberation picture of 9 characters",
       [=](auto* m, int mode) { return ApplyChangeLiberation(objective, "Free!", "LIBERATED", m, mode); },
       false},
      {"liberation of a capital",
       [=](auto* m, int mode) { return ApplyChangeLiberation(capital, "Free!", "LIB1", m, mode); }, false},
  };
}

// Sites 1 to 4 are a merchant, a mage tower, a mercenary camp and a trainer. Many refusals come
// from handing an existing site to a call meant for another kind, so the numbers must keep
// matching the kinds in the fixture.
std::vector<Case> SiteCases()
{
  const CKelmoraID merchant = EditorObject("SI", 1);
  const CKelmoraID mage = EditorObject("SI", 2);
  const CKelmoraID camp = EditorObject("SI", 3);
  const CKelmoraID trainer = EditorObject("SI", 4);
  const CKelmoraID missing = EditorObject("SI", 9);
  const CKelmoraID spell = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  // Takes the first soldier in the race's list, so that list must not be empty. The leader comes
  // from the same race, which leaves the kind of unit as the difference between the two camp
  // cases.
  const CKelmoraID soldier = Race(LRaceCategory::L_HUMAN)->GetSoldiers().front();
  const CKelmoraID leader = Race(LRaceCategory::L_HUMAN)->GetLeader(1);
  return {
      {"merchant built",
       [=](auto* m, int mode) {
         return ApplyCreateSite(LSiteCategory::L_MERCHANT, {26, 30}, "M", "I", m, mode);
       },
       true},
      {"trainer built",
       [=](auto* m, int mode) {
         // The fourth argument may be null. The third, the map picture, may not, as "site without
         // map picture" shows with the same category and cell.
         return ApplyCreateSite(LSiteCategory::L_TRAINER, {26, 30}, "T", nullptr, m, mode);
       },
       true},
      {"site built in the top row",
       [=](auto* m, int mode) {
         return ApplyCreateSite(LSiteCategory::L_TRAINER, {26, 0}, "T", "I", m, mode);
       },
       false},
      {"site built next to a ruin",
       [=](auto* m, int mode) {
         // Three rows below the ruin at {20, 2}. Nothing has to overlap for the refusal: touching
         // the ruin's area is enough.
         return ApplyCreateSite(LSiteCategory::L_TRAINER, {20, 5}, "T", "I", m, mode);
       },
       false},
      {"site of no kind",
       [=](auto* m, int mode) {
         return ApplyCreateSite(LSiteCategory(), {26, 30}, "T", "I", m, mode);
       },
       false},
      {"site without map picture",
       [=](auto* m, int mode) {
         return ApplyCreateSite(LSiteCategory::L_TRAINER, {26, 30}, nullptr, "I", m, mode);
       },
       false},
      {"site moved by one",
       [=](auto* m, int mode) {
         return ApplyMoveSite(merchant, {27, 2}, m, mode);
       },
       true},
      {"site moved next to another",
       [=](auto* m, int mode) {
         return ApplyMoveSite(merchant, {29, 2}, m, mode);
       },
       false},
      {"site erased", [=](auto* m, int mode) { return ApplyEraseSite(trainer, m, mode); }, true},
      {"missing site erased", [=](auto* m, int mode) { return ApplyEraseSite(missing, m, mode); }, false},
      {"site texts",
       [=](auto* m, int mode) { return ApplyChangeSiteInfo(camp, "Camp", "Sellswords", m, mode); }, true},
      {"missing site's texts",
       [=](auto* m, int mode) { return ApplyChangeSiteInfo(missing, "A", "B", m, mode); }, false},
      {"site picture", [=](auto* m, int mode) { return ApplyChangeSiteImage(mage, "TOWER2", m, mode); },
       true},
      {"spell offered by a mage tower",
       [=](auto* m, int mode) { return ApplyMageAddSpell(mage, spell, m, mode); }, true},
      {"spell offered by a merchant",
       [=](auto* m, int mode) { return ApplyMageAddSpell(merchant, spell, m, mode); }, false},
      {"no spell offered",
       [=](auto* m, int mode) { return ApplyMageAddSpell(mage, CKelmoraID("G000SS0999"), m, mode); }, false},
      {"category a new merchant buys already",
       [=](auto* m, int mode)
       { return ApplyMerchantAddBuyCategory(merchant, LItemCategory::L_WAND, m, mode); },
       false},
      {"category bought by a mage tower",
       [=](auto* m, int mode) { return ApplyMerchantAddBuyCategory(mage, LItemCategory::L_WAND, m, mode); },
       false},
      {"merchant's mission",
       [=](auto* m, int mode) { return ApplyMerchantChangeMission(merchant, true, m, mode); }, true},
      {"mage tower's mission",
       [=](auto* m, int mode) { return ApplyMerchantChangeMission(mage, true, m, mode); }, false},
      {"soldier offered by a camp",
       [=](auto* m, int mode) { return ApplyMercAddUnit(camp, soldier, true, m, mode); }, true},
      {"leader offered by a camp",
       [=](auto* m, int mode) { return ApplyMercAddUnit(camp, leader, false, m, mode); }, false},
      {"soldier offered by a merchant",
       [=](auto* m, int mode) { return ApplyMercAddUnit(merchant, soldier, false, m, mode); }, false},
  };
}

// The same cells serve as in the site cases, {26, 30} for open land and the ruin at {20, 2}, so a
// change of the fixture's layout touches both families.
std::vector<Case> RuinCases()
{
  const CKelmoraID ruin = EditorObject("RU", 1);
  const CKelmoraID missing = EditorObject("RU", 9);
  // An item id for which there is no item type. It is passed by address because a null pointer
  // means a prize without an item, which the plain "ruin prize" case accepts; an unknown id must
  // not be taken for that.
  const CKelmoraID noItem("G000IG0999");
  return {
      {"ruin built",
       [=](auto* m, int mode) {
         return ApplyCreateRuin({26, 30}, "R", "RL", m, mode);
       },
       true},
      {"ruin built in the left column",
       [=](auto* m, int mode) {
         return ApplyCreateRuin({0, 30}, "R", "RL", m, mode);
       },
       false},
      {"ruin built next to a site",
       [=](auto* m, int mode) {
         return ApplyCreateRuin({26, 5}, "R", "RL", m, mode);
       },
       false},
      {"ruin moved by one",
       [=](auto* m, int mode) {
         return ApplyMoveRuin(ruin, {21, 2}, m, mode);
       },
       true},
      {"ruin moved next to a site",
       [=](auto* m, int mode) {
         // The ruin goes three columns to the right of {20, 2}, which brings it up against a site
         // without covering it.
         return ApplyMoveRuin(ruin, {23, 2}, m, mode);
       },
       false},
      {"ruin erased", [=](auto* m, int mode) { return ApplyEraseRuin(ruin, m, mode); }, true},
      {"missing ruin erased", [=](auto* m, int mode) { return ApplyEraseRuin(missing, m, mode); }, false},
      {"ruin prize",
       [=](auto* m, int mode) { return ApplyChangeRuinPrize(ruin, Cash(150), nullptr, m, mode); }, true},
      {"ruin prize of the invalid currency",
       [=](auto* m, int mode) { return ApplyChangeRuinPrize(ruin, CCurrency(), nullptr, m, mode); }, false},
      {"ruin prize of no item type",
       [=](auto* m, int mode) { return ApplyChangeRuinPrize(ruin, Cash(10), &noItem, m, mode); }, false},
      {"ruin texts",
       [=](auto* m, int mode) { return ApplyChangeRuinInfo(ruin, "Old Keep", "Dark", m, mode); }, true},
      {"missing ruin's texts",
       [=](auto* m, int mode) { return ApplyChangeRuinInfo(missing, "A", "B", m, mode); }, false},
      {"ruin pictures", [=](auto* m, int mode) { return ApplyChangeRuinImage(ruin, "R2", "R2L", m, mode); },
       true},
  };
}

// Covers players, scenario texts and limits, objectives and hints. Several refusals pass the
// ruin's id where a player or a stack is wanted, which tests an object that exists but is of the
// wrong kind.
std::vector<Case> PlayerAndInfoCases()
{
  const CKelmoraID human = EditorObject("PL", 1);
  const CKelmoraID undead = EditorObject("PL", 2);
  const CKelmoraID spell = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID ruin = EditorObject("RU", 1);
  const CKelmoraID capital = EditorObject("FO", 1);
  const CKelmoraID village = EditorObject("FO", 4);
  // The objective call takes its quantity by pointer, with null for none. The lambdas take the
  // address of their own copies, so the pointers stay good for as long as the case does.
  const int ten = 10;
  const int none = 0;
  // One more than 64 and made of plain letters, so that its length and not a character such as '#'
  // is what gets it refused.
  const std::string longName(65, 'n');
  return {
      {"dwarf player added",
       [=](auto* m, int mode) {
         return ApplyAddPlayer(zvtest::WarriorLordOf(LRaceCategory::L_DWARF), {1, 13}, m, mode);
       },
       true},
      {"second human player",
       [=](auto* m, int mode) {
         // The same cell as the dwarf's accepted capital; what differs is the race, which already
         // has a player in the scenario.
         return ApplyAddPlayer(zvtest::WarriorLordOf(LRaceCategory::L_HUMAN), {1, 13}, m, mode);
       },
       false},
      {"capital over a road",
       [=](auto* m, int mode) {
         // The given cell is free itself. The road cell {10, 22} lies two columns and two rows
         // further on, inside the area the capital would take, so the whole area has to be tested.
         return ApplyAddPlayer(zvtest::WarriorLordOf(LRaceCategory::L_DWARF), {8, 20}, m, mode);
       },
       false},
      {"capital leaving the map",
       [=](auto* m, int mode) {
         // Column 45 is still on the map, but from there a capital reaches column 48 or beyond.
         // Checking the given cell alone would let it through.
         return ApplyAddPlayer(zvtest::WarriorLordOf(LRaceCategory::L_DWARF), {45, 40}, m, mode);
       },
       false},
      {"player of no lord",
       [=](auto* m, int mode) {
         return ApplyAddPlayer(CKelmoraID("G000LO0999"), {1, 13}, m, mode);
       },
       false},
      {"known spell taken",
       [=](auto* m, int mode) { return ApplyPlayerDelKnownSpell(human, spell, m, mode); }, true},
      {"unknown spell taken",
       [=](auto* m, int mode) { return ApplyPlayerDelKnownSpell(undead, spell, m, mode); }, false},
      {"attitude",
       [=](auto* m, int mode)
       { return ApplyPlayerSetAttitude(undead, LAttitudesCategory::L_AI_LARGE, m, mode); },
       true},
      {"unbound attitude",
       [=](auto* m, int mode) { return ApplyPlayerSetAttitude(undead, LAttitudesCategory(), m, mode); },
       false},
      {"attitude of no player",
       [=](auto* m, int mode)
       { return ApplyPlayerSetAttitude(ruin, LAttitudesCategory::L_AI_LARGE, m, mode); },
       false},
      {"stack left to itself",
       [=](auto* m, int mode)
       {
         // The stack's id is asked of the map inside the lambda, because the cases are built
         // before any scenario exists. The helper wants the concrete map type, hence the cast of
         // the deduced pointer.
         return ApplyAiIgnoreStack(zvtest::EditorNeutralStack(*static_cast<CKelmoraScenarioMap*>(m)), true, m,
                                   mode);
       },
       true},
      {"missing stack left to itself",
       [=](auto* m, int mode) { return ApplyAiIgnoreStack(ruin, true, m, mode); }, false},
      {"scenario texts", [=](auto* m, int mode) { return ApplyInfoText("About", "New name", "me", m, mode); },
       true},
      {"name with '#'", [=](auto* m, int mode) { return ApplyInfoText("About", "No#1", "me", m, mode); },
       false},
      {"name of 65 characters",
       [=](auto* m, int mode) { return ApplyInfoText("About", longName.c_str(), "me", m, mode); }, false},
      {"creator of 21 characters",
       [=](auto* m, int mode) { return ApplyInfoText("About", "Name", "ABCDEFGHIJKLMNOPQRSTU", m, mode); },
       false},
      {"limits",
       [=](auto* m, int mode) { return ApplyInfoNumber(3, 3, 5, LDifficultyLevel::L_EASY, m, mode); }, true},
      {"unit limit 1",
       [=](auto* m, int mode) { return ApplyInfoNumber(3, 1, 5, LDifficultyLevel::L_EASY, m, mode); }, false},
      {"spell limit 6",
       [=](auto* m, int mode) { return ApplyInfoNumber(6, 3, 5, LDifficultyLevel::L_EASY, m, mode); }, false},
      {"unbound difficulty",
       [=](auto* m, int mode) { return ApplyInfoNumber(3, 3, 5, LDifficultyLevel(), m, mode); }, false},
      {"source flag", [=](auto* m, int mode) { return ApplyInfoSource(true, m, mode); }, true},
      {"terrain objective",
       [=](auto* m, int mode)
       { return ApplyChangeObjective(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, &ten, m, mode); },
       true},
      {"terrain objective of 0 cells",
       [=](auto* m, int mode)
       { return ApplyChangeObjective(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, &none, m, mode); },
       false},
      {"objective with target and quantity",
       [=](auto* m, int mode)
       { return ApplyChangeObjective(LObjectiveCategory::L_LOOT_RUIN, &ruin, &ten, m, mode); },
       false},
      {"ruin to loot",
       [=](auto* m, int mode)
       { return ApplyChangeObjective(LObjectiveCategory::L_LOOT_RUIN, &ruin, nullptr, m, mode); },
       true},
      {"neutral stack to destroy",
       [=](auto* m, int mode)
       {
         // Held in a local so that its address can be passed as the target.
         const CKelmoraID stack = zvtest::EditorNeutralStack(*static_cast<CKelmoraScenarioMap*>(m));
         return ApplyChangeObjective(LObjectiveCategory::L_DESTROY_STACK, &stack, nullptr, m, mode);
       },
       true},
      {"capital to occupy",
       [=](auto* m, int mode)
       { return ApplyChangeObjective(LObjectiveCategory::L_OCCUPY_CITY, &capital, nullptr, m, mode); },
       false},
      {"other village to occupy",
       [=](auto* m, int mode)
       { return ApplyChangeObjective(LObjectiveCategory::L_OCCUPY_CITY, &village, nullptr, m, mode); },
       true},
      {"hint added",
       [=](auto* m, int mode) { return ApplyAddScenarioHint(CTurnNumber(2), "Beware", m, mode); }, true},
      {"hint for no turn",
       [=](auto* m, int mode) { return ApplyAddScenarioHint(CTurnNumber(-1), "Beware", m, mode); }, false},
      {"hint taken away",
       [=](auto* m, int mode) { return ApplyDelScenarioHint(EditorObject("HI", 1), m, mode); }, true},
      {"missing hint taken away",
       [=](auto* m, int mode) { return ApplyDelScenarioHint(EditorObject("HI", 9), m, mode); }, false},
  };
}

// Joins the families into one list. The builders are called here and not at program start, since
// they need the global tables. Each returned vector lives until its inner loop ends, which allows
// its cases to be moved out instead of copied. A new family runs once its function is named in the
// braces.
std::vector<Case> AllCases()
{
  std::vector<Case> cases;
  for (auto family : {MapCases, CityCases, SiteCases, RuinCases, PlayerAndInfoCases})
  {
    for (Case& c : family())
    {
      cases.push_back(std::move(c));
    }
  }
  return cases;
}

class EditorVisitorContract : public ::testing::Test
{
protected:
  // A failed ASSERT in SetUp makes the framework skip the test body, so no case is built from
  // tables that did not load.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }
};

// Every editor visitor: the check pass changes nothing and refuses all that
// the change would refuse, the change does what the check accepted, a
// refused change leaves the scenario as it was, and whatever was changed
// saves and loads back equal.
TEST_F(EditorVisitorContract, CheckChangesNothingAndChangeDoesWhatTheCheckAccepted)
{
  for (const Case& c : AllCases())
  {
    // Made anew for each case, because accepted changes remain in the map. With a shared one, an
    // erased landmark would be missing from later cases.
    auto map = zvtest::MakeEditorScenario();
    zvtest::ExpectVisitorContract(c, *map);
    // Set after the contract call, so the name is attached to failures of the inconsistency check
    // below; the contract helper receives the whole case, name included.
    SCOPED_TRACE(c.name);
    // Comparing with an empty list, rather than asking whether it is empty, prints the
    // inconsistencies found. The expectation is not fatal, so the remaining cases still run.
    EXPECT_EQ(ListScenarioInconsistencies(*map), std::vector<std::string>{});
  }
}
}
