#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <functional>
#include <memory>
#include <string>

namespace zvtest
{
// The two modes of a visitor, as the visitor tests write them.
inline constexpr int kCheck = CScenarioVisitor::kCheck;
inline constexpr int kChange = CScenarioVisitor::kChange;

// The scenario the change visitors are tried on, index kVisitorScenario, a
// map of 48 cells of neutral plain:
// - players 1 (undead, mage lord), 2 (human, warrior lord) and 3 (dwarf,
//   diplomat lord) listed, each with its empty buildings and known spells;
//   player 4 (heretic) is in the object map but not in the list;
// - diplomacy entries for undead-human (50, previously 20, no alliance) and
//   undead-dwarf (30), none for human-dwarf;
// - village 1 (size 2) of player 1 at (8, 8), village 2 (size 1) neutral at
//   (20, 20), both listed and in the plan, undead the only previous owner
//   of village 2;
// - village 3 (size 2) of player 1 at (24, 8), empty;
// - stacks 1 of player 1 at (15, 15), 2 of player 2 at (30, 30) and 3 of
//   player 1 inside village 1, each with one leader of VisitorLeaderType,
//   listed and in the plan; stack 2 carries one item of VisitorItemType;
// - bag 1 at (40, 40) with picture "BAG1" holding one item of
//   VisitorItemType, listed and in the plan;
// - every other container, empty.
inline constexpr int kVisitorScenario = 5;
std::unique_ptr<CKelmoraScenarioMap> MakeVisitorScenario();
// The visitor scenario with sites, ruins and magic besides:
// - sites, listed and in the plan: merchant 1 at (36, 36) holding two of
//   VisitorItemType, mage tower 2 at (40, 36) offering VisitorSpell(boost),
//   mercenary camp 3 at (36, 40) offering VisitorLeaderType; merchant 5 at
//   (44, 36) is in the object map only;
// - ruins, listed and in the plan: ruin 1 at (36, 44), ruin 2 at (40, 44)
//   looted by player 2 and visited by it;
// - rod 1 of player 1 at (44, 44), listed and in the plan;
// - an effect of VisitorSpell(boost) cast by player 1 on the leader of
//   stack 1 until turn 5; casts of player 1 of VisitorSpell(boost) until
//   turns 5 and 6 and of stack 2's item until turn 5.
std::unique_ptr<CKelmoraScenarioMap> MakeSiteVisitorScenario();

CKelmoraID VisitorPlayer(int number);
CKelmoraID VisitorVillage(int number);
CKelmoraID VisitorStack(int number);
CKelmoraID VisitorBag(int number);
// The first item type of the game data.
CKelmoraID VisitorItemType();
// The leader type of the fixture's stacks.
CKelmoraID VisitorLeaderType();
CKelmoraID VisitorSite(int number);
CKelmoraID VisitorRuin(int number);
// The rod at that cell.
CKelmoraID VisitorRod(MapPosition cell);
// The first strategic spell of the category, and item type of the category,
// in the game data.
CKelmoraID VisitorSpell(const LSpellCategory& category);
CKelmoraID VisitorItemOf(const LItemCategory& category);

// A new item of the first item type, in table order, that the stack's
// leader may wear, in the stack's inventory (invalid, with a failure, when
// there is none).
CKelmoraID GiveWearableItem(CKelmoraScenarioMap& map, const CKelmoraID& stackId);

// Every object that can stream, in identifier order, through the network
// stream environment: equal snapshots mean an unchanged scenario. An object
// that refuses to write leaves a mark with its identifier.
std::string SnapshotScenario(const CKelmoraScenarioMap& map);
// The identifiers of the objects whose bytes differ between the two maps,
// or that only one holds; empty when they agree.
std::string DifferingObjects(const CKelmoraScenarioMap& a, const CKelmoraScenarioMap& b);

// Saves the scenario to a game file, loads it into a new map and expects the
// same objects streaming to the same bytes.
void ExpectSavesAndReloadsEqual(CKelmoraScenarioMap& map);

// One change through a visitor (applied in the mode given) and whether its
// check accepts it.
struct VisitorContractCase
{
  const char* name;
  std::function<bool(IKelmoraObjectMap* map, int mode)> apply;
  bool accepted;
};

// The contract every visitor keeps, tried on the scenario given: the check
// pass changes nothing and tells the truth; mode 2 checks and changes
// nothing; the change pass accepts exactly what the check accepted, and a
// refused change leaves the scenario as it was, byte for byte in its
// network form; whatever was changed still saves and loads back equal.
void ExpectVisitorContract(const VisitorContractCase& c, CKelmoraScenarioMap& map);
}
