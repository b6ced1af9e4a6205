/*
 * Builds the small scenario that change visitors are tried on, and compares scenarios byte by byte
 * before and after a change. MakeVisitorScenario starts from a map scenario and fills it in a
 * fixed order, because later steps look up what earlier ones inserted. The helpers for players,
 * villages, stacks and bags compute an identifier from a number without looking at the map, so a
 * test can name an object it holds no pointer to. The snapshot functions stream the objects
 * through the network environment, and ExpectVisitorContract uses them to hold a visitor's answer
 * against what it did. Global data has to be loaded first, since item and leader types come from
 * it.
 */
#include "VisitorFixture.h"

#include "CityFixtures.h"
#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Base/Streams/CStreamBits.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zvtest
{
namespace
{
// Cells along one side of the map. Positions given to the scenario builders have to stay below it;
// the farthest one in use is (44, 44), in the site scenario.
constexpr int kSide = 48;
constexpr int kVisitorFixtureScenario = kVisitorScenario;

// The empty container of that slot; null for the information, the map and
// the plan, which the map scenario has already.
IKelScenarioObject* MakeContainer(int slot, const CKelmoraID* id)
{
  switch (slot)
  {
  case CKelmoraScenario::MISSION:
  {
    // A mission without an objective, which a game file can hold.
    auto* mission = new CKelMission(id);
    mission->Set(LObjectiveCategory::L_NIL, nullptr, 0);
    return mission;
  }
  case CKelmoraScenario::PLAYERS:
    return new CKelPlayerList(id);
  case CKelmoraScenario::FORTS:
    return new CFortificationList(id);
  case CKelmoraScenario::ROADS:
    return new CKelRoadList(id);
  case CKelmoraScenario::STACKS:
    return new CKelStackList(id);
  case CKelmoraScenario::UNITS:
    return new CKelUnitList(id);
  case CKelmoraScenario::LMARKS:
    return new CKelLandmarkList(id);
  case CKelmoraScenario::ITEMS:
    return new CKelItemList(id);
  case CKelmoraScenario::BAGS:
    return new CKelBagList(id);
  case CKelmoraScenario::TOMBS:
    return new CKelTombList(id);
  case CKelmoraScenario::SITES:
    return new CKelSiteList(id);
  case CKelmoraScenario::RUINS:
    return new CKelRuinList(id);
  case CKelmoraScenario::RODS:
    return new CKelRodList(id);
  case CKelmoraScenario::CRYSTALS:
    return new CKelCrystalList(id);
  case CKelmoraScenario::SPELLS:
    return new CKelSpellEffects(id);
  case CKelmoraScenario::CASTS:
    return new CKelSpellCast(id);
  case CKelmoraScenario::DIPLO:
    return new CKelDiplomacy(id);
  case CKelmoraScenario::HINTS:
    return new CScenarioHintList(id);
  default:
    return nullptr;
  }
}

// Needs a root that already names an identifier for each slot. ASSERT_TRUE returns from this
// helper only, so after a failure the caller still runs its next step, with the failure recorded.
void AddContainers(CKelmoraScenarioMap* map)
{
  const CKelmoraScenario* root = RootOf(*map);
  for (int slot = 0; slot < CKelmoraScenario::kContainerCount; ++slot)
  {
    // MakeContainer answers null for these three slots, so skipping them keeps a null pointer away
    // from InsertObject.
    if (slot == CKelmoraScenario::INFO || slot == CKelmoraScenario::MAP || slot == CKelmoraScenario::PLAN)
    {
      continue;
    }
    // The container is created under the identifier the root keeps for the slot; under another
    // one, a lookup that goes through the root would not find it.
    const CKelmoraID* id = root->GetContainerId(slot);
    IKelScenarioObject* container = MakeContainer(slot, id);
    ASSERT_TRUE(map->InsertObject(container));
  }
}

// A set of the player's (buildings or known spells) read from its fields.
template <class T>
void AddPlayerSet(CKelmoraScenarioMap* map, const CKelmoraID* id, const char* idField, int player)
{
  auto* set = new T(id);
  // ReadFields answers an empty string on success and a message otherwise, so comparing with ""
  // prints the reason when a field is refused. A QTY of 0 means that no entries follow, which
  // leaves the set empty.
  ASSERT_EQ(
      ReadFields(set, {{idField, IdText(*id)}, {"PLAYER_ID", IdText(VisitorPlayer(player))}, {"QTY", "0"}}),
      "");
  ASSERT_TRUE(map->InsertObject(set));
}

// Adds the player together with its two sets. The sets are created under the identifiers the
// player itself names, so the player's references lead to real objects.
void AddPlayer(CKelmoraScenarioMap* map, int number, const LRaceCategory& race, const LLordCategory& lord)
{
  PlayerSetup setup;
  setup.scenarioIndex = kVisitorFixtureScenario;
  setup.number = number;
  setup.lord = SampleLord(race, lord);
  // The map works with raw pointers and keeps the object after insertion, so the unique_ptr lets
  // go of it here and the pointer stays usable for the two calls below.
  CKelPlayer* player = MakePlayer(setup).release();
  ASSERT_TRUE(map->InsertObject(player));
  AddPlayerSet<CPlayerBuildings>(map, player->GetBuildingsId(), "BUILD_LST", number);
  AddPlayerSet<CPlayerKnownSpells>(map, player->GetKnownSpellsId(), "KSPELLS_ID", number);
}

void AddPlayers(CKelmoraScenarioMap* map)
{
  AddPlayer(map, 1, LRaceCategory::L_UNDEAD, LLordCategory::L_MAGE);
  AddPlayer(map, 2, LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  AddPlayer(map, 3, LRaceCategory::L_DWARF, LLordCategory::L_DIPLOMAT);
  AddPlayer(map, 4, LRaceCategory::L_HERETIC, LLordCategory::L_WARRIOR);
  CKelPlayerList* list = GetPlayerList(map);
  // The first field is named by the list's own identifier and holds the count, which has to match
  // the PLAYER_ID fields after it: 3 here. Player 4 is left out on purpose, so that tests have a
  // player who exists as an object but is not listed.
  ASSERT_EQ(ReadFields(list, {{IdText(*list->GetId()), "3"},
                              {"PLAYER_ID", IdText(VisitorPlayer(1))},
                              {"PLAYER_ID", IdText(VisitorPlayer(2))},
                              {"PLAYER_ID", IdText(VisitorPlayer(3))}}),
            "");
}

// Field values are passed as text, so the race goes in as its decimal number.
std::string Race(const LRaceCategory& race)
{
  return std::to_string(race.GetId());
}

void AddDiplomacy(CKelmoraScenarioMap* map)
{
  CKelDiplomacy* diplomacy = GetDiplomacy(map);
  // RELATION packs two values: the current relation from bit 1 and the previous one from bit 8.
  // For undead and human, 50 << 1 | 20 << 8 is 100 + 5120 = 5220; for undead and dwarf, 30 << 1 is
  // 60, with nothing in the upper part. Bit 0 stays clear in both.
  ASSERT_EQ(ReadFields(diplomacy, {{IdText(*diplomacy->GetId()), "2"},
                                   {"RACE_1", Race(LRaceCategory::L_UNDEAD)},
                                   {"RACE_2", Race(LRaceCategory::L_HUMAN)},
                                   {"RELATION", std::to_string(50 << 1 | 20 << 8)},
                                   {"RACE_1", Race(LRaceCategory::L_UNDEAD)},
                                   {"RACE_2", Race(LRaceCategory::L_DWARF)},
                                   {"RELATION", std::to_string(30 << 1)}}),
            "");
}

// Takes the setup by value because it fills in the scenario index itself. The village has to be
// known in three places: the object map, the fortification list and the plan.
void AddVillage(CKelmoraScenarioMap* map, CitySetup setup)
{
  setup.scenarioIndex = kVisitorFixtureScenario;
  CFortification* village = MakeCity(setup, map).release();
  ASSERT_TRUE(map->InsertObject(village));
  ASSERT_TRUE(GetFortificationList(map)->Add(map, nullptr, *village->GetId()));
  ASSERT_TRUE(GetKelmoraPlan(map)->AddElement(village));
}

void AddVillages(CKelmoraScenarioMap* map)
{
  CitySetup owned;
  owned.number = 1;
  owned.owner = IdText(VisitorPlayer(1));
  owned.x = 8;
  owned.y = 8;
  owned.size = 2;
  AddVillage(map, owned);
  CitySetup neutral;
  neutral.number = 2;
  neutral.name = "Brackwater";
  neutral.x = 20;
  neutral.y = 20;
  neutral.size = 1;
  neutral.previousOwners = {"1", "0", "0", "0"};
  AddVillage(map, neutral);
  // Copied after the first village is complete, so it shares the owner, the size of 2 and y = 8.
  // Only number, name and x change, which puts it at (24, 8).
  CitySetup empty = owned;
  empty.number = 3;
  empty.name = "Tarnholt";
  empty.x = 24;
  AddVillage(map, empty);
}

// Returns the stack so that callers can go on equipping it. The check is an EXPECT because the
// ASSERT macros only work in functions returning void.
CKelStack* AddPlacedStack(CKelmoraScenarioMap* map, int number, int owner, MapPosition cell)
{
  const CKelmoraID ownerId = VisitorPlayer(owner);
  CKelStack* stack = AddStack(*map, number, VisitorLeaderType(), &ownerId, cell);
  EXPECT_TRUE(GetKelmoraPlan(map)->AddElement(stack));
  return stack;
}

void AddStacks(CKelmoraScenarioMap* map)
{
  AddPlacedStack(map, 1, 1, {15, 15});
  CKelStack* carrier = AddPlacedStack(map, 2, 2, {30, 30});
  // AddItem creates the item as an object of the map and returns its identifier; the inventory
  // then refers to it by that identifier.
  const CKelmoraID item = AddItem(*map, VisitorItemType());
  ASSERT_TRUE(carrier->GetInventory()->AddItem(nullptr, item, map));
  // Stack 3 stands in village 1.
  const CKelmoraID villageId = VisitorVillage(1);
  auto* village = FindObjectAs<CFortification>(map, &villageId);
  // The stack is put on the village's own cell before it enters, so its position and its
  // membership agree.
  CKelStack* inside = AddPlacedStack(map, 3, 1, *village->GetPosition());
  // Being inside is recorded on both sides: the village learns of the stack here, and the stack
  // learns of the village in the next call. With one of them left out, the two objects would
  // contradict each other.
  ASSERT_TRUE(village->EnterStack(map, nullptr, *inside->GetId()));
  ASSERT_TRUE(inside->EnterFortification(map, nullptr, villageId));
}

void AddBag(CKelmoraScenarioMap* map)
{
  const CKelmoraID id = VisitorBag(1);
  auto* bag = new CKelBag(&id);
  ASSERT_TRUE(map->InsertObject(bag));
  // The plan is handed only the bag itself further down, so the bag needs its cell before
  // AddElement.
  ASSERT_TRUE(bag->Place(map, {40, 40}, "BAG1"));
  ASSERT_TRUE(bag->GetInventory()->AddItem(nullptr, AddItem(*map, VisitorItemType()), map));
  ASSERT_TRUE(GetBagList(map)->Add(map, nullptr, id));
  ASSERT_TRUE(GetKelmoraPlan(map)->AddElement(bag));
}
}

std::unique_ptr<CKelmoraScenarioMap> MakeVisitorScenario()
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeMapScenario(kVisitorFixtureScenario, kSide, false);
  // The saved scenario's plain test objects would take the first unit
  // identifiers.
  for (int i = 1; i <= 3; ++i)
  {
    map->EraseObject(ScenarioId(kVisitorFixtureScenario, "UN", i));
  }
  // The containers come first because the steps below fetch the lists from the map. Players
  // precede the villages and stacks they own, and villages precede the stacks because stack 3
  // enters village 1.
  AddContainers(map.get());
  AddPlayers(map.get());
  AddDiplomacy(map.get());
  AddVillages(map.get());
  AddStacks(map.get());
  AddBag(map.get());
  return map;
}

CKelmoraID VisitorPlayer(int number)
{
  return PlayerId(kVisitorFixtureScenario, number);
}

CKelmoraID VisitorStack(int number)
{
  return StackId(kVisitorFixtureScenario, number);
}

CKelmoraID VisitorBag(int number)
{
  return ScenarioId(kVisitorFixtureScenario, "BG", number);
}

// Needs loaded global data with at least one item type, since the first entry is read straight
// after the check.
CKelmoraID VisitorItemType()
{
  const TItemTypeList& types = *CGlobalData::Get()->GetItemTypes();
  EXPECT_NE(types.Begin(), types.End());
  return types.Begin()->first;
}

CKelmoraID VisitorLeaderType()
{
  // The search runs once per process, on the first call, and its answer is kept; global data must
  // be loaded by then. The predicate accepts any leader, so the choice is left to FindLeaderType.
  static const CKelmoraID type = FindLeaderType([](IUsUnit*, IUsStackLeader*) { return true; });
  return type;
}

CKelmoraID VisitorVillage(int number)
{
  return CityId(kVisitorFixtureScenario, number);
}

// Tries the item types one after another on the real stack. If the third type is the first
// wearable one, two items are created and destroyed again and the third stays. An unknown stack
// skips the loop and ends in the same failure as a table without a wearable item.
CKelmoraID GiveWearableItem(CKelmoraScenarioMap& map, const CKelmoraID& stackId)
{
  CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  const TItemTypeList& types = *CGlobalData::Get()->GetItemTypes();
  for (auto it = types.Begin(); stack != nullptr && it != types.End(); ++it)
  {
    const CKelmoraID item = AddItem(map, it->first);
    EXPECT_TRUE(stack->GetInventory()->AddItem(nullptr, item, &map));
    // Asked only once the item lies in the inventory, so the answer concerns an item the stack
    // really carries.
    if (stack->CanEquipItem(&item, &map))
    {
      return item;
    }
    // A rejected item is removed through the visitor in change mode, so the scenario gains just
    // the one item that is returned.
    EXPECT_TRUE(ApplyDestroyItem(stackId, item, &map, CScenarioVisitor::kChange));
  }
  ADD_FAILURE() << "no item the leader may wear";
  return CKelmoraID();
}

std::map<std::string, std::string> SnapshotObjects(const CKelmoraScenarioMap& map)
{
  std::map<std::string, std::string> objects;
  map.ForEach(
      [&](IKelScenarioObject* object)
      {
        CStreamBits bits;
        CKelStreamEnvNet env(&bits);
        // The entry is created before streaming, so an object that refuses to write still appears
        // in the result. References into a std::map stay valid while other entries are added.
        std::string& bytes = objects[IdText(*object->GetId())];
        if (object->Stream(&map, &env))
        {
          bytes.assign(reinterpret_cast<const char*>(bits.GetData()),
                       static_cast<std::size_t>(bits.GetSize()));
        }
        else
        {
          bytes = "<unwritable>";
        }
      });
  return objects;
}

// Two passes are needed: the first finds changed objects and those missing on the right, the
// second those missing on the left. With A and B in the first map, and a changed B and C in the
// second, the result names A, B and C in that order. Objects that cannot be written on either side
// carry the same mark and count as equal.
std::string DifferingObjects(const CKelmoraScenarioMap& a, const CKelmoraScenarioMap& b)
{
  const std::map<std::string, std::string> left = SnapshotObjects(a);
  const std::map<std::string, std::string> right = SnapshotObjects(b);
  std::string differing;
  for (const auto& [id, bytes] : left)
  {
    const auto other = right.find(id);
    if (other == right.end())
    {
      differing += id + " (only in the first) ";
    }
    else if (other->second != bytes)
    {
      differing += id + " ";
    }
  }
  for (const auto& entry : right)
  {
    if (left.count(entry.first) == 0)
    {
      differing += entry.first + " (only in the second) ";
    }
  }
  return differing;
}

std::string SnapshotScenario(const CKelmoraScenarioMap& map)
{
  std::vector<IKelScenarioObject*> objects;
  map.ForEach([&objects](IKelScenarioObject* object) { objects.push_back(object); });
  // Sorting by identifier value makes the text independent of the order in which ForEach hands out
  // the objects, so two snapshots can be compared as plain strings.
  std::sort(objects.begin(), objects.end(),
            [](const IKelScenarioObject* a, const IKelScenarioObject* b)
            { return a->GetId()->GetValue() < b->GetId()->GetValue(); });
  std::string snapshot;
  for (IKelScenarioObject* object : objects)
  {
    CStreamBits bits;
    CKelStreamEnvNet env(&bits);
    snapshot += IdText(*object->GetId());
    if (object->Stream(&map, &env))
    {
      snapshot.append(reinterpret_cast<const char*>(bits.GetData()),
                      static_cast<std::size_t>(bits.GetSize()));
    }
    else
    {
      // ExpectVisitorContract searches for this exact text; the two have to be changed together.
      snapshot += "<unwritable>";
    }
  }
  return snapshot;
}

void ExpectSavesAndReloadsEqual(CKelmoraScenarioMap& map)
{
  const TempDir dir;
  // Calls the overload that takes a directory. The temporary directory lives until that call has
  // returned, so it covers both saving and loading.
  ExpectSavesAndReloadsEqual(map, dir);
}

void ExpectVisitorContract(const VisitorContractCase& c, CKelmoraScenarioMap& map)
{
  SCOPED_TRACE(c.name);
  const std::string before = SnapshotScenario(map);
  const std::size_t unwritable = before.find("<unwritable>");
  // An object that cannot be written would hide its changes from the comparisons below, so the
  // contract is not tried on such a scenario. The message starts ten characters before the mark to
  // show the end of the identifier: a mark at 200 gives characters 190 to 219. It is built only on
  // failure, so substr is not called with npos.
  ASSERT_EQ(unwritable, std::string::npos) << before.substr(unwritable > 10 ? unwritable - 10 : 0, 30);

  EXPECT_EQ(c.apply(&map, CScenarioVisitor::kCheck), c.accepted);
  EXPECT_EQ(SnapshotScenario(map), before);
  // Mode 2 has to answer false even for a case the check accepts.
  EXPECT_FALSE(c.apply(&map, 2));
  EXPECT_EQ(SnapshotScenario(map), before);

  EXPECT_EQ(c.apply(&map, CScenarioVisitor::kChange), c.accepted);
  // The snapshot must differ exactly when the case is accepted, so an accepted case has to make a
  // real change: setting a value to what it already is would fail here. The map keeps the change
  // afterwards.
  EXPECT_EQ(SnapshotScenario(map) != before, c.accepted);
  ExpectSavesAndReloadsEqual(map);
}
}
