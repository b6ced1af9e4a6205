/*
 * Builds each sample description into a scenario map and checks that it is complete, reachable,
 * fair and equal to its stored copies. A .scen text is parsed into a ScenarioDescription, which
 * BuildScenario turns into a map; tests that need a broken scenario alter the text or the
 * description between these two steps. The copies under RootDir, a database and one export per
 * sample, are only read here, so they must be there before a test opens them. The last tests feed
 * small generated texts through the same steps and compare errors, texts and terrain.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Content/Check/ObjectKindReach.h"
#include "Content/Check/ObjectiveReach.h"
#include "Content/Check/RaceMana.h"
#include "Content/Check/StackRanks.h"
#include "Content/Scenarios/ScenarioBuilder.h"
#include "Content/Scenarios/ScenarioDescription.h"
#include "Content/Tables/CsvReader.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include "Scenario/Storage/CStreamRegisterBase.h"
#include "Scenario/Storage/StreamClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the paths are sorted to make each run take the
// samples alike. A new .scen file in this folder is picked up without a change here and must then
// pass the tests that loop over the list.
std::vector<fs::path> SampleDescriptions()
{
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(zvtest::SourceDir() / "Content" / "Scenarios"))
  {
    if (entry.path().extension() == ".scen")
    {
      paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A description that fails to parse is reported and still handed to BuildScenario, so callers
// assert on the pointer before they use it. The function returns a value, which rules out ASSERT
// macros here.
std::unique_ptr<CKelmoraScenarioMap> BuildSample(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  ScenarioDescription description;
  std::string error;
  EXPECT_TRUE(ParseScenarioDescription(text.str(), &description, &error)) << error;
  auto map = BuildScenario(description, &error);
  EXPECT_NE(map, nullptr) << error;
  return map;
}

// Each unit of the group is a unit of the map.
void ExpectUnits(const CKelmoraScenarioMap& map, const CKelUnitGroup& group, const CKelmoraID& owner)
{
  for (int i = 0; i < group.GetUnitCount(&map); ++i)
  {
    EXPECT_NE(FindObjectAs<CKelUnit>(&map, group.GetUnitId(i)), nullptr) << zvtest::IdText(owner);
  }
}

void ExpectItems(const CKelmoraScenarioMap& map, const CKelInventory& inventory, const CKelmoraID& owner)
{
  for (int i = 0; i < inventory.GetItemCount(); ++i)
  {
    EXPECT_NE(FindObjectAs<CKelItem>(&map, inventory.GetItemAt(i)), nullptr) << zvtest::IdText(owner);
  }
}

// A playable scenario: every container is there, every listed element is
// of its kind with its units and items, every player has fog, spells and
// buildings, and the plan knows every element.
void ExpectConsistent(CKelmoraScenarioMap& map)
{
  CScenarioVisitor check(&map);
  EXPECT_TRUE(ApplyScenarioVisitor(&check, &map, CScenarioVisitor::kCheck));
  const CKelmoraPlan* plan = FindScenarioContainer<CKelmoraPlan>(&map, CKelmoraScenario::PLAN);
  // An ASSERT in this helper ends the helper and not the test, so the caller still goes on to the
  // next copy of the scenario.
  ASSERT_NE(plan, nullptr);
  const auto onPlan = [&](const IMapElement& element)
  {
    EXPECT_TRUE(plan->ContainsElementAt(*element.GetPosition(), *element.GetId()))
        << zvtest::IdText(*element.GetId());
  };

  int capitals = 0;
  std::set<int> villageSizes;
  for (auto it = GetFortificationList(&map)->Begin(); it != GetFortificationList(&map)->End(); ++it)
  {
    const CFortification* city = FindObjectAs<CFortification>(&map, &*it);
    ASSERT_NE(city, nullptr);
    ExpectUnits(map, *city->GetGroup(), *it);
    ExpectItems(map, *city->GetInventory(), *it);
    onPlan(*city);
    // A comparison adds 0 or 1 here. Tier 6 marks a capital, so the sum must come out as the
    // number of players below.
    capitals += city->GetTier(&map) == 6;
    villageSizes.insert(city->GetTier(&map));
  }
  const CKelPlayerList* players = GetPlayerList(&map);
  EXPECT_EQ(capitals, static_cast<int>(players->Size()));
  // Capitals put their 6 into the set too, so it must hold the five village sizes and the capital:
  // each of 1 to 6 occurs at least once.
  EXPECT_EQ(villageSizes, (std::set<int>{1, 2, 3, 4, 5, 6}));
  for (const CKelmoraID& id : *players)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(&map, &id);
    ASSERT_NE(player, nullptr);
    EXPECT_NE(FindObjectAs<CKelmoraMapFog>(&map, player->GetFogId()), nullptr);
    EXPECT_NE(FindObjectAs<CPlayerKnownSpells>(&map, player->GetKnownSpellsId()), nullptr);
    EXPECT_NE(FindObjectAs<CPlayerBuildings>(&map, player->GetBuildingsId()), nullptr);
  }
  std::set<int> siteKinds;
  for (auto it = GetSiteList(&map)->Begin(); it != GetSiteList(&map)->End(); ++it)
  {
    const CKelSite* site = FindObjectAs<CKelSite>(&map, &*it);
    ASSERT_NE(site, nullptr);
    siteKinds.insert(site->GetCategory().GetId());
    onPlan(*site);
  }
  EXPECT_EQ(siteKinds.size(), 4u);
  // Guards against an empty list, with which the loop below would pass without checking a ruin.
  EXPECT_GT(GetRuinList(&map)->GetCount(), 0);
  for (auto it = GetRuinList(&map)->Begin(); it != GetRuinList(&map)->End(); ++it)
  {
    const CKelRuin* ruin = FindObjectAs<CKelRuin>(&map, &*it);
    ASSERT_NE(ruin, nullptr);
    EXPECT_GT(ruin->GetGroup()->GetUnitCount(&map), 0);
    ExpectUnits(map, *ruin->GetGroup(), *it);
    EXPECT_NE(FindObjectAs<CKelItem>(&map, ruin->GetItemId()), nullptr);
    onPlan(*ruin);
  }
  EXPECT_GT(GetCrystalList(&map)->GetCount(), 0);
  for (auto it = GetCrystalList(&map)->Begin(); it != GetCrystalList(&map)->End(); ++it)
  {
    ASSERT_NE(FindObjectAs<CKelCrystal>(&map, &*it), nullptr);
  }
  const CKelStackList* stacks = GetStackList(&map);
  ASSERT_NE(stacks, nullptr);
  int neutral = 0;
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(&map, &*it);
    ASSERT_NE(stack, nullptr);
    ExpectUnits(map, *stack->GetGroup(), *it);
    neutral += stack->GetOwnerId() == nullptr;
  }
  EXPECT_GT(neutral, 0);
  // Unlike the other lists this one iterates over pairs, whose first member is the bag's
  // identifier.
  for (auto it = GetBagList(&map)->Begin(); it != GetBagList(&map)->End(); ++it)
  {
    const CKelBag* bag = FindObjectAs<CKelBag>(&map, &it->first);
    ASSERT_NE(bag, nullptr);
    ExpectItems(map, *bag->GetInventory(), it->first);
  }
}

class SampleScenarios : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }
};

TEST_F(SampleScenarios, DatabaseAndExportHoldTheDescribedScenario)
{
  const std::vector<fs::path> samples = SampleDescriptions();
  // Without this an empty folder would let the loop pass untested.
  ASSERT_GE(samples.size(), 2u);
  for (const fs::path& path : samples)
  {
    SCOPED_TRACE(path.filename().string());
    const auto built = BuildSample(path);
    ASSERT_NE(built, nullptr);
    const CKelmoraID* id = built->GetScenarioId();

    // The map to be filled and the environment both get the identifier of the built scenario. The
    // braces close the environment before the export is read, and the load counts as good once
    // Stream and then Commit succeed.
    CKelmoraScenarioMap fromDatabase(*id);
    {
      const std::string folder = (zvtest::RootDir() / "Scenarios").string();
      CKelStreamEnvDB env(id, CKelStreamEnvDB::kModeRead, folder.c_str());
      ASSERT_TRUE(fromDatabase.Stream(&env) && env.Commit()) << env.GetError();
    }
    CKelmoraScenarioMap fromExport(*id);
    {
      // The export bears the name of the description: emberfall.scen belongs to
      // Exports/emberfall.sg. stem drops the extension, so .sg is added as text.
      const std::string file = (zvtest::RootDir() / "Exports" / path.stem()).string() + ".sg";
      CKelStreamEnvFile env(file.c_str(), id);
      ASSERT_TRUE(fromExport.Stream(&env)) << env.GetError();
    }
    // Both copies are compared with the built map, and then each of the three is checked by
    // itself, since equal maps could share the same gap.
    zvtest::ExpectSameObjects(*built, fromDatabase);
    zvtest::ExpectSameObjects(*built, fromExport);
    ExpectConsistent(*built);
    ExpectConsistent(fromDatabase);
    ExpectConsistent(fromExport);
  }
}

// Every objective of every sample can be walked to from each capital.
TEST_F(SampleScenarios, EveryObjectiveCanBeReachedFromEveryCapital)
{
  for (const fs::path& path : SampleDescriptions())
  {
    SCOPED_TRACE(path.filename().string());
    const auto map = BuildSample(path);
    ASSERT_NE(map, nullptr);
    std::string findings;
    // Joining the findings shows them all in one failure message instead of stopping at the first.
    for (const std::string& finding : FindUnreachableObjectives(*map))
    {
      findings += finding + "\n";
    }
    EXPECT_EQ(findings, "");
  }
}

// Every lord finds a crystal of its race's mana on every sample, and every
// skirmish map gives each lord as long a walk to each kind of object.
TEST_F(SampleScenarios, EveryLordFindsItsManaAndSkirmishWalksAreEven)
{
  for (const fs::path& path : SampleDescriptions())
  {
    SCOPED_TRACE(path.filename().string());
    const auto map = BuildSample(path);
    ASSERT_NE(map, nullptr);
    std::string findings;
    for (const std::string& finding : FindPlayersWithoutMana(*map))
    {
      findings += finding + "\n";
    }
    // rfind with position 0 can match at the start alone, so this is a test for the prefix:
    // campaign5_2 is spared the comparison of walks, emberfall is not. Mana is asked of both
    // kinds.
    if (path.stem().string().rfind("campaign", 0) != 0)
    {
      for (const std::string& finding : FindUnfairObjectKinds(*map))
      {
        findings += finding + "\n";
      }
    }
    EXPECT_EQ(findings, "");
  }
}

// The field of an object of the description, or "".
std::string FieldOf(const ScenarioDescription::Object& object, const std::string& name)
{
  // The first field of that name wins. A missing field and an empty one both give "", so callers
  // cannot tell them apart.
  for (const ScenarioDescription::Field& field : object.fields)
  {
    if (field.name == name)
    {
      return field.value;
    }
  }
  return "";
}

const ScenarioDescription::Object* ObjectOf(const ScenarioDescription& description, const std::string& id)
{
  for (const ScenarioDescription::Object& object : description.objects)
  {
    if (object.id == id)
    {
      return &object;
    }
  }
  return nullptr;
}

// A chapter whose mission target is walled in by mountains on every side
// (its footprint of side cells and the ring around it) is refused, naming
// the target; the chapter as it is passes.
TEST_F(SampleScenarios, AWalledInObjectiveIsRefused)
{
  struct Case
  {
    const char* chapter;
    int side;
  };
  const std::vector<Case> cases = {
      {"campaign5_2.scen", 3}, // a ruin to loot
      {"campaign5_3.scen", 1}, // a war band to destroy
      {"campaign5_1.scen", 4}, // a village to occupy
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.chapter);
    std::ifstream in(zvtest::SourceDir() / "Content" / "Scenarios" / c.chapter, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ScenarioDescription description;
    std::string error;
    ASSERT_TRUE(ParseScenarioDescription(text.str(), &description, &error)) << error;
    std::string target;
    // The target is read from the mission and not written in the table, so the test follows when a
    // chapter names another one, as long as side still fits it.
    for (const ScenarioDescription::Object& object : description.objects)
    {
      if (object.className == "CKelMission")
      {
        target = FieldOf(object, "OBJV_ID");
      }
    }
    const ScenarioDescription::Object* goal = ObjectOf(description, target);
    ASSERT_NE(goal, nullptr) << target;
    const int x = std::stoi(FieldOf(*goal, "POS_X"));
    const int y = std::stoi(FieldOf(*goal, "POS_Y"));
    // Walks a square one cell wider than the target on each side. For side 3 that is 5 by 5 = 25
    // cells, of which the 9 inside are skipped and 16 become mountains; for side 1 it is 8 of 9,
    // for side 4 it is 20 of 36.
    for (int yy = y - 1; yy <= y + c.side; ++yy)
    {
      for (int xx = x - 1; xx <= x + c.side; ++xx)
      {
        const bool inside = xx >= x && xx < x + c.side && yy >= y && yy < y + c.side;
        // At the edge of the map the ring is cut off, as cells outside it have no terrain entry.
        // The row is checked before its length is read.
        if (!inside && yy >= 0 && yy < static_cast<int>(description.terrain.size()) && xx >= 0 &&
            xx < static_cast<int>(description.terrain[yy].size()))
        {
          description.terrain[yy][xx] = '^';
        }
      }
    }
    const auto map = BuildScenario(description, &error);
    // The walled map must still build: the fault is for FindUnreachableObjectives to report, not
    // for the builder.
    ASSERT_NE(map, nullptr) << error;
    const std::vector<std::string> findings = FindUnreachableObjectives(*map);
    ASSERT_FALSE(findings.empty());
    EXPECT_NE(findings.front().find("objective " + target + " at "), std::string::npos) << findings.front();
    EXPECT_NE(findings.front().find("cannot be reached from the capital"), std::string::npos)
        << findings.front();
  }
}

// Every group a sample map places stands as a player sets it: its melee
// fighters in front, archers, casters and healers behind. Set back as the
// maps once stood, Emberfall's first stack (its soldier behind the leader,
// a front place free) and a village's garrison (its archer in front, its
// fighter behind) are refused.
TEST_F(SampleScenarios, EveryGroupStandsInRanks)
{
  for (const fs::path& path : SampleDescriptions())
  {
    SCOPED_TRACE(path.filename().string());
    const auto map = BuildSample(path);
    ASSERT_NE(map, nullptr);
    std::string findings;
    for (const std::string& finding : FindStackRankFaults(*map))
    {
      findings += finding + "\n";
    }
    EXPECT_EQ(findings, "");
  }
  struct Case
  {
    const char* group;
    // The unit indices of places 0 and 1; the other places stay empty.
    const char* first;
    const char* second;
    const char* kind;
  };
  const std::vector<Case> cases = {{"@KC1", "0", "1", "stack "}, {"@FO4", "0", "1", "garrison "}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.group);
    std::ifstream in(zvtest::SourceDir() / "Content" / "Scenarios" / "emberfall.scen", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ScenarioDescription description;
    std::string error;
    ASSERT_TRUE(ParseScenarioDescription(text.str(), &description, &error)) << error;
    std::string id;
    // The shorthand is expanded with the index of the description, as object identifiers are held
    // in full: in a scenario of index 9, @CR1 becomes S009CR0001.
    ASSERT_TRUE(ExpandIdShorthand(c.group, description.index, &id));
    bool found = false;
    for (ScenarioDescription::Object& object : description.objects)
    {
      for (ScenarioDescription::Field& field : object.fields)
      {
        // Takes POS_0 to POS_5 and leaves out POS_X and POS_Y, which have the same length and
        // prefix but no digit at the end.
        const bool place = field.name.size() == 5 && field.name.rfind("POS_", 0) == 0 &&
                           field.name[4] >= '0' && field.name[4] <= '5';
        if (object.id != id || !place)
        {
          continue;
        }
        found = true;
        // Place 0 gets unit index 0, place 1 gets 1, and -1 empties places 2 to 5, so no unit
        // keeps an old place beside its new one.
        field.value = field.name == "POS_0" ? c.first : field.name == "POS_1" ? c.second : "-1";
      }
    }
    ASSERT_TRUE(found);
    const auto map = BuildScenario(description, &error);
    ASSERT_NE(map, nullptr) << error;
    const std::vector<std::string> findings = FindStackRankFaults(*map);
    // Just one finding: the changed group is reported and the rest of the map stays free of
    // faults.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().rfind(c.kind, 0), 0u) << findings.front();
    EXPECT_NE(findings.front().find("stands wrongly"), std::string::npos) << findings.front();
  }
}

// A skirmish map gives every lord the same start: the capitals lie as many
// steps from one another (a diagonal step costs a straight one; half a cell
// of rounding allowed), every race has as much land, and every lord holds
// cities of the same sizes and as many stacks.
TEST_F(SampleScenarios, TheSkirmishMapsAreFair)
{
  for (const fs::path& path : SampleDescriptions())
  {
    if (path.stem().string().rfind("campaign", 0) == 0)
    {
      continue;
    }
    SCOPED_TRACE(path.filename().string());
    const auto map = BuildSample(path);
    ASSERT_NE(map, nullptr);
    std::vector<std::pair<double, double>> capitals;
    // A multiset keeps repeats, so two cities of tier 2 do not equal one.
    std::map<CKelmoraID, std::multiset<int>> cityTiers;
    for (auto it = GetFortificationList(map.get())->Begin(); it != GetFortificationList(map.get())->End();
         ++it)
    {
      const CFortification* city = FindObjectAs<CFortification>(map.get(), &*it);
      const MapPosition* at = city->GetPosition();
      if (city->GetTier(map.get()) == 6)
      {
        // Distances are taken between centres. A capital 5 cells wide at x = 10 would have its
        // centre at 12.5; the width serves for both axes.
        const double middle = city->GetSize()->width / 2.0;
        capitals.emplace_back(at->x + middle, at->y + middle);
      }
      if (city->GetOwnerId() != nullptr)
      {
        cityTiers[*city->GetOwnerId()].insert(city->GetTier(map.get()));
      }
    }
    const std::size_t players = GetPlayerList(map.get())->Size();
    ASSERT_EQ(capitals.size(), players);
    std::vector<double> steps;
    for (std::size_t a = 0; a < capitals.size(); ++a)
    {
      for (std::size_t b = a + 1; b < capitals.size(); ++b)
      {
        // The larger of the two differences is the number of steps when a diagonal costs as much
        // as a straight one: from (10, 10) to (30, 15) it is 20, not 25. Each pair is taken once,
        // so 4 capitals give 6 distances.
        steps.push_back(std::max(std::abs(capitals[a].first - capitals[b].first),
                                 std::abs(capitals[a].second - capitals[b].second)));
      }
    }
    // The longest and the shortest distance may differ by half a cell: 20 and 20.5 pass, 20 and 21
    // do not.
    EXPECT_LE(*std::max_element(steps.begin(), steps.end()) - *std::min_element(steps.begin(), steps.end()),
              0.5);

    const CKelmoraMap* terrain = GetKelmoraMap(map.get());
    std::map<int, int> landCells;
    for (int y = 0; y < terrain->GetSide(); ++y)
    {
      for (int x = 0; x < terrain->GetSide(); ++x)
      {
        LTerrainCategory land;
        ASSERT_TRUE(terrain->GetTerrain(&land, {x, y}, map.get()));
        // Cells of L_NE are left out, so that landCells has one entry for each race's land, and
        // their number must match the players.
        if (land != LTerrainCategory::L_NE)
        {
          ++landCells[land.GetId()];
        }
      }
    }
    ASSERT_EQ(landCells.size(), players);
    for (const auto& [land, cells] : landCells)
    {
      EXPECT_EQ(cells, landCells.begin()->second) << land;
    }

    ASSERT_EQ(cityTiers.size(), players);
    std::map<CKelmoraID, int> stacks;
    for (auto it = GetStackList(map.get())->Begin(); it != GetStackList(map.get())->End(); ++it)
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(map.get(), &*it);
      if (stack->GetOwnerId() != nullptr)
      {
        ++stacks[*stack->GetOwnerId()];
      }
    }
    for (const auto& [owner, tiers] : cityTiers)
    {
      EXPECT_EQ(tiers, cityTiers.begin()->second) << zvtest::IdText(owner);
      // Reading with [] enters 0 for a lord without stacks, so it is compared like the others; if
      // the first lord has 3, such a lord fails.
      EXPECT_EQ(stacks[owner], stacks[cityTiers.begin()->first]) << zvtest::IdText(owner);
    }
  }
}

// The largest sample holds an object of every class the library streams, so
// loading it tries every reader at once.
TEST_F(SampleScenarios, TheLargestHoldsEveryStreamClass)
{
  const CKelmoraID id("S203SC0000");
  CKelmoraScenarioMap map(id);
  const std::string file = (zvtest::RootDir() / "Exports" / "greatmarch.sg").string();
  CKelStreamEnvFile env(file.c_str(), &id);
  ASSERT_TRUE(map.Stream(&env)) << env.GetError();
  std::set<std::string> held;
  // The names go into a set, so many objects of one class count once. Objects for which no factory
  // is found are passed over.
  map.ForEach(
      [&held](const IKelScenarioObject* object)
      {
        if (const CStreamRegisterBase* factory = FindStreamClassOf(object))
        {
          held.insert(factory->GetName());
        }
      });
  for (const CStreamRegisterBase* factory : ListStreamClasses())
  {
    const std::string name = factory->GetName();
    // Registered names that begin with this prefix are not looked for in the sample; each other
    // name must be held.
    if (name.rfind(".?AVCTest", 0) != 0)
    {
      EXPECT_EQ(held.count(name), 1u) << name;
    }
  }
}

TEST_F(SampleScenarios, EveryScenarioOfTheCampaignTableIsStored)
{
  std::ifstream in(zvtest::SourceDir() / "Content" / "Campaign" / "CScen.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<CsvRecord> records;
  std::string error;
  ASSERT_TRUE(ParseCsv(text.str(), records, error)) << error;
  ASSERT_EQ(records.size(), 18u); // the header and 17 scenarios
  const std::string database = (zvtest::RootDir() / "Scenarios").string();
  const CScenarioCatalog catalog(database.c_str(), nullptr, nullptr, nullptr);
  // Row 0 is the header. Column 0 holds the campaign and column 2 the scenario; at throws if a row
  // is too short.
  for (std::size_t row = 1; row < records.size(); ++row)
  {
    const CKelmoraID campaign(records[row].fields.at(0).c_str());
    const CKelmoraID scenario(records[row].fields.at(2).c_str());
    int found = 0;
    for (int i = 0; i < catalog.GetCount(); ++i)
    {
      const CScenarioCatalogEntry* entry = catalog.GetEntry(i);
      // Both identifiers must agree. A count of exactly 1 catches a missing scenario as well as
      // one listed twice.
      found += entry->scenarioId == scenario && entry->campaign == campaign;
    }
    EXPECT_EQ(found, 1) << records[row].fields.at(2);
  }
}

TEST_F(SampleScenarios, TheCatalogueListsThemFromBothSources)
{
  const std::string database = (zvtest::RootDir() / "Scenarios").string();
  const std::string exports = (zvtest::RootDir() / "Exports").string();
  const CScenarioCatalog catalog(database.c_str(), exports.c_str(), nullptr, nullptr);
  for (const fs::path& path : SampleDescriptions())
  {
    const auto built = BuildSample(path);
    ASSERT_NE(built, nullptr);
    const CScenarioInfo* info =
        FindObjectAs<CScenarioInfo>(built.get(), GetScenarioRoot(built.get())->GetInfoId());
    int found = 0;
    for (int i = 0; i < catalog.GetCount(); ++i)
    {
      // One entry from the database and one from the exports make 2; the catalogue does not merge
      // them.
      found += catalog.GetEntry(i)->scenarioId == *built->GetScenarioId();
    }
    EXPECT_EQ(found, 2) << info->GetName();
  }
}
}

namespace
{
std::string SmallDescription(const std::string& objects, const std::string& header = "")
{
  std::string text =
      "scenario 9\nsize 48\nname Tarn\nraces L_HUMAN L_UNDEAD\ncampaign C000CC0001\n" + header + "terrain\n";
  for (int i = 0; i < 48; ++i)
  {
    // Row 10 is half '~', x 0 to 23, and half 'H', x 24 to 47; the other rows hold nothing but
    // '.'.
    text += (i == 10 ? std::string(24, '~') + std::string(24, 'H') : std::string(48, '.')) + "\n";
  }
  return text + "end\nobject CKelMission @MI0\nMISSION_ID @MI0\nOBJV_ID\nOBJV_CAT 0\nOBJV_QTY 0\nend\n" +
         objects;
}

std::string Crystal(const std::string& id, const std::string& resource, int x, int y)
{
  return "object CKelCrystal " + id + "\nCRYSTAL_ID " + id + "\nRESOURCE " + resource + "\nPOS_X " +
         std::to_string(x) + "\nPOS_Y " + std::to_string(y) + "\nend\n";
}

// The text must contain from, otherwise replace throws out_of_range; the first match is replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
  return text.replace(text.find(from), from.size(), to);
}

// Gives "" when the scenario was built. A text refused by the parser is marked with "parse: ", and
// one refused by the builder gives its bare message; the map itself is dropped.
std::string BuildError(const std::string& text)
{
  ScenarioDescription description;
  std::string error;
  if (!ParseScenarioDescription(text, &description, &error))
  {
    return "parse: " + error;
  }
  return BuildScenario(description, &error) != nullptr ? "" : error;
}

TEST_F(SampleScenarios, TheBuilderNamesWhatItRefuses)
{
  struct Case
  {
    std::string text;
    std::string error;
  };
  // The line numbers follow from SmallDescription: the first added object stands at 62, its
  // identifier at 63 and RESOURCE at 64, a header line at 6. An empty error means that the text
  // must build. Errors are compared whole, so a change of wording or layout has to be made here
  // too.
  const Case cases[] = {
      {SmallDescription(Crystal("@CR1", "3", 4, 4)), ""},
      {SmallDescription(Crystal("@CR1", "7", 4, 4)),
       "line 64: Crystal: Invalid resource '7', field 'RESOURCE'"},
      {SmallDescription(Crystal("@CR1", "x", 4, 4)), "line 64: field RESOURCE needs a number"},
      {SmallDescription(Crystal("@CR1", "1", 4, 4) + Crystal("@CR1", "1", 5, 5)),
       "line 68: identifier S009CR0001 used twice"},
      {SmallDescription(Crystal("@CR1", "1", 4, 4) + Crystal("@CR2", "1", 4, 4)),
       "S009CR0002 overlaps another element or leaves the map"},
      {SmallDescription("object CKelCastle @FO1\nend\n"), "line 62: no class CKelCastle for S009FO0001"},
      {SmallDescription("object CKelCrystal @FO1\nend\n"), "line 62: no class CKelCrystal for S009FO0001"},
      {SmallDescription("object CKelCrystal @CR1\nCRYSTAL_ID @CR1\nPOS_X 1\nend\n"),
       "line 64: expected field RESOURCE, found POS_X"},
      {SmallDescription(
           "object CKelCrystal @CR1\nCRYSTAL_ID @CR1\nRESOURCE 1\nPOS_X 1\nPOS_Y 1\nMORE 1\nend\n"),
       "line 62: S009CR0001 has fields left over"},
      {SmallDescription("object CKelCrystal @CR1\nCRYSTAL_ID @CR1\nRESOURCE 1\nend\n"),
       "line 64: field POS_X missing before end"},
      {SmallDescription("", "weather fine\n"), "line 6: unknown setting 'weather'"},
      {SmallDescription("", "races L_HUMAN L_HUMAN\n"), "line 6: races needs 2 to 4 different race names"},
      {SmallDescription("", "difficulty L_EPIC\n"), "line 6: unknown difficulty 'L_EPIC'"},
      {SmallDescription("", "name A | B\n"), "line 6: name needs one text or three separated by '|'"},
      // texts are UTF-8 of letters that the game's code pages both hold
      {SmallDescription("", "name C\xC5\x93ur\n"),
       "line 6: name holds the character U+0153, which the game's texts cannot hold"},
      {SmallDescription("", "briefing Go | Geh | Va\xFF\n"), "line 6: briefing is not valid UTF-8"},
      {SmallDescription("object CScenarioHint @HI1\nTURN 2\nHINT \xE2\x80\x9CQuoted\xE2\x80\x9D\nend\n"),
       "line 64: field HINT holds the character U+201C, which the game's texts cannot hold"},
      {Replaced(SmallDescription(""), "object CKelMission", "object CKelMissionX"),
       "line 56: no class CKelMissionX for S009MI0000"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(BuildError(c.text), c.error) << c.text.substr(c.text.size() > 200 ? c.text.size() - 200 : 0);
  }
  // Without its mission a scenario is refused.
  const std::string text = SmallDescription("");
  EXPECT_EQ(BuildError(text.substr(0, text.find("object CKelMission"))),
            "the scenario needs its CKelMission object");
}

// Texts with accents arrive in the game's own text set, each language its own.
TEST_F(SampleScenarios, AccentedTextsKeepTheirLetters)
{
  ScenarioDescription description;
  std::string error;
  // The header's name replaces the earlier Tarn. The letter e is written as \x65 after a hex
  // escape because such an escape takes in as many hex digits as follow and would swallow a plain
  // e.
  ASSERT_TRUE(ParseScenarioDescription(
      SmallDescription("", "name Burnt Valley | Verbranntes Tal, gr\xC3\xB6\xC3\x9F\x65r | Vall\xC3\xA9\x65 "
                           "br\xC3\xBBl\xC3\xA9\x65\n"),
      &description, &error))
      << error;
  const auto map = BuildScenario(description, &error);
  ASSERT_NE(map, nullptr) << error;
  const CScenarioText& name = GetScenarioInfo(map.get())->GetNameText();
  EXPECT_STREQ(name.English().c_str(), "Burnt Valley");
  // Two UTF-8 bytes become one: C3 B6 turns into F6 and C3 9F into DF, and in the French text C3
  // A9 into E9 and C3 BB into FB.
  EXPECT_STREQ(name.German().c_str(), "Verbranntes Tal, gr\xF6\xDF\x65r");
  EXPECT_STREQ(name.French().c_str(), "Vall\xE9\x65 br\xFBl\xE9\x65");
}

TEST_F(SampleScenarios, TerrainLettersPaintLandAndGround)
{
  ScenarioDescription description;
  std::string error;
  ASSERT_TRUE(ParseScenarioDescription(SmallDescription(""), &description, &error)) << error;
  const auto map = BuildScenario(description, &error);
  ASSERT_NE(map, nullptr) << error;
  const CKelmoraMap* terrain = GetKelmoraMap(map.get());
  ASSERT_NE(terrain, nullptr);
  struct Case
  {
    MapPosition cell;
    const LTerrainCategory* land;
    const LGroundCategory* ground;
  };
  // Cells are given as x, y. Row 10 of SmallDescription holds '~' at x = 3 and 'H' at x = 30; with
  // the axes swapped both would fall on rows of '.' and fail.
  for (const Case& c : {Case{{0, 0}, &LTerrainCategory::L_NE, &LGroundCategory::L_PLAIN},
                        Case{{3, 10}, &LTerrainCategory::L_NE, &LGroundCategory::L_WATER},
                        Case{{30, 10}, &LTerrainCategory::L_HU, &LGroundCategory::L_PLAIN}})
  {
    LTerrainCategory land;
    LGroundCategory ground;
    ASSERT_TRUE(terrain->GetTerrain(&land, c.cell, map.get()));
    ASSERT_TRUE(terrain->GetGround(&ground, c.cell, map.get()));
    EXPECT_EQ(land, *c.land) << c.cell.x;
    EXPECT_EQ(ground, *c.ground) << c.cell.x;
  }
  EXPECT_EQ(description.terrain.size(), 48u);
}
}
