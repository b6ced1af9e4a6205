/*
 * Reads capital layer files, the installation's own and made-up ones, and checks the groups that
 * end up in CapitalLayerData. The race constants are filled by the game data, so the helpers load
 * the sample globals before a race is used. Read writes a file from fixed sections for three races
 * plus the human section under test. The building table is what the loader checks the groups
 * against: each building needs exactly one group over all races, and each group with a building
 * needs its building in the table.
 */
#include "App/Startup/LoadCapitalLayers.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/IKelObject.h"
#include "Data/Loading/TGlobalTable.h"
#include "ImgLib/City/CapitalLayerData.h"

#include "SampleGlobals.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Loads the sample globals as a side effect, which some callers want without using the result. The
// answer is null when there is no global data.
const TGlobalTable* Buildings()
{
  EXPECT_EQ(zvtest::LoadSampleGlobals().code, 0);
  return CGlobalData::Get() ? CGlobalData::Get()->GetBuildings() : nullptr;
}

// A table of the given building identifiers.
std::unique_ptr<TGlobalTable> TableOf(std::initializer_list<const char*> ids)
{
  // The least an object needs to stand in the table: an identifier and nothing else.
  struct Building : IKelObject
  {
    explicit Building(const char* text) : id(text) {}
    const CKelmoraID* GetId() const override { return &id; }
    CKelmoraID id;
  };
  auto table = std::make_unique<TGlobalTable>();
  for (const char* id : ids)
    table->Add(new Building(id));
  // Comes after the last Add and before the table is handed to a reader.
  table->Seal();
  return table;
}

std::int32_t Human()
{
  Buildings();
  return LRaceCategory::L_HUMAN.GetId();
}

// The human section is left out because each test adds its own. The heretic layer has a blank
// building, which makes it the race's base.
const char* const kSections =
    "[HERETIC]\nLayerCount=1\nLAYER_0=1, , CAPHERET, 0, 0, 0, , 0, 0, 0, 0, 0, 0, 0\n"
    "[DWARF]\nLayerCount=0\n[UNDEAD]\nLayerCount=0\n";

// The human text goes after the fixed sections; an empty one gives a file without that section.
bool Read(const std::string& human, CapitalLayerData& data, const TGlobalTable* table)
{
  Buildings(); // the race constants come with the game data
  zvtest::TempDir dir;
  zvtest::WriteFile(dir / "capital.dat", std::string(kSections) + human);
  return ReadCapitalLayers((dir / "capital.dat").string(), data, table);
}
}

TEST(CapitalLayers, TheContentsLayersLoadAndCoverEveryBuilding)
{
  const TGlobalTable* buildings = Buildings();
  ASSERT_NE(buildings, nullptr);
  CapitalLayerData data;
  ASSERT_TRUE(ReadCapitalLayers((zvtest::RootDir() / "Imgs1" / "capital.dat").string(), data, buildings));
  // No building asks for the base group of the race.
  for (const std::int32_t race : CapitalLayerData::Races())
    EXPECT_NE(data.FindGroup(race, std::nullopt), nullptr) << "every race has its base";
  for (const auto& entry : *buildings)
  {
    // Counts the races that have a group for this building, so a building with none and a building
    // with two both fail.
    int found = 0;
    for (const std::int32_t race : CapitalLayerData::Races())
      found += data.FindGroup(race, entry.first) ? 1 : 0;
    EXPECT_EQ(found, 1);
  }
}

TEST(CapitalLayers, ALayerLineKeepsEveryValue)
{
  const auto table = TableOf({"G000BB0001"});
  CapitalLayerData data;
  // The key's number 3 becomes layerNumber and the leading 0 marks a building's layer. After the
  // image come animated 1, position 10 and -20, the text, delay 2, random delay 5 and sound 1; the
  // last two values, 30 and 40, are point2. The tab and the extra blanks are dropped, and the
  // section's name matches in lower case.
  ASSERT_TRUE(
      Read("; comment\n[human]\nLayerCount=2\nLAYER_3=0,G000BB0001,\tTOWER, 1,  10, -20, flag, 2, 5, 1, "
           "1, 2, 30, 40\n\nnot a layer\nLAYER_0=1, , CAPHUMAN, 0, 0, 0, , 0, 0, 0, 0, 0, 0, 0\n",
           data, table.get()));
  const CapitalLayerGroup* group = data.FindGroup(Human(), CKelmoraID("G000BB0001"));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetLayers().size(), 1u);
  const CapitalLayer& layer = *group->GetLayers()[0];
  EXPECT_STREQ(layer.imageName, "TOWER");
  EXPECT_EQ(layer.layerNumber, 3);
  EXPECT_TRUE(layer.animated);
  EXPECT_EQ(layer.position.x, 10);
  EXPECT_EQ(layer.position.y, -20);
  EXPECT_EQ(layer.text, "flag");
  EXPECT_EQ(layer.delay, 2);
  EXPECT_EQ(layer.randomDelay, 5);
  EXPECT_TRUE(layer.sound);
  EXPECT_EQ(layer.point2.x, 30);
  EXPECT_EQ(layer.point2.y, 40);
  EXPECT_FALSE(layer.shown);
  // The base layer comes after a blank line and a line that is no layer. Had either counted
  // towards the two of LayerCount, reading would have stopped before it.
  ASSERT_NE(data.FindGroup(Human(), std::nullopt), nullptr) << "the comment and blank lines did not count";
}

TEST(CapitalLayers, EachFaultOfTheFileFailsTheLoad)
{
  const auto table = TableOf({"G000BB0001"});
  // Valid as it stands, so a case built on it fails only for what the case adds or leaves out.
  const std::string good = "0, G000BB0001, TOWER, 0, 1, 2, , 0, 0, 0, 1, 2, 3, 4";
  struct Case
  {
    const char* name;
    std::string human;
    bool ok;
  };
  // The cases with a full line of their own change one value of the good one. The image of nine
  // characters is refused, while the eight of CAPHERET in the fixed sections pass. In the long
  // line only trailing blanks are added, so its length alone is the fault.
  const Case cases[] = {
      {"good", "[HUMAN]\nLayerCount=1\nLAYER_1=" + good + "\n", true},
      {"fewer lines than counted end at the end", "[HUMAN]\nLayerCount=5\nLAYER_1=" + good + "\n", true},
      {"no section", "", false},
      {"no LayerCount line", "[HUMAN]\nLAYER_1=" + good + "\n", false},
      {"kind 2", "[HUMAN]\nLayerCount=1\nLAYER_1=2, G000BB0001, TOWER, 0, 1, 2, , 0, 0, 0, 1, 2, 3, 4\n",
       false},
      {"a nine-character image",
       "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB0001, TOWERTALL, 0, 1, 2, , 0, 0, 0, 1, 2, 3, 4\n", false},
      {"no image", "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB0001, , 0, 1, 2, , 0, 0, 0, 1, 2, 3, 4\n", false},
      {"a malformed building",
       "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB01, TOWER, 0, 1, 2, , 0, 0, 0, 1, 2, 3, 4\n", false},
      {"animated 5", "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB0001, TOWER, 5, 1, 2, , 0, 0, 0, 1, 2, 3, 4\n",
       false},
      {"sound 2", "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB0001, TOWER, 0, 1, 2, , 0, 0, 2, 1, 2, 3, 4\n",
       false},
      {"an empty number",
       "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB0001, TOWER, 0, 1, 2, , 0, 0, 0, 1, 2, 3,\n", false},
      {"values missing", "[HUMAN]\nLayerCount=1\nLAYER_1=0, G000BB0001, TOWER\n", false},
      {"no equals sign", "[HUMAN]\nLayerCount=1\nLAYER_1 " + good + "\n", false},
      {"a line longer than 999 characters",
       "[HUMAN]\nLayerCount=1\nLAYER_1=" + good + std::string(1000, ' ') + "\n", false},
      {"the building has no layers", "[HUMAN]\nLayerCount=0\n", false},
      {"a group for no building type",
       "[HUMAN]\nLayerCount=2\nLAYER_1=" + good +
           "\nLAYER_2=0, G000BB0002, TOWER, 0, 1, 2, , 0, 0, 0, 1, 2, 3, 4\n",
       false},
  };
  for (const Case& c : cases)
  {
    // New for each case, so that groups from an earlier file cannot satisfy or spoil the check.
    CapitalLayerData data;
    EXPECT_EQ(Read(c.human, data, table.get()), c.ok) << c.name;
  }
  // The same building under two races: the check counts each group.
  Buildings();
  CapitalLayerData data;
  const std::string twice = "[HUMAN]\nLayerCount=1\nLAYER_1=" + good + "\n";
  zvtest::TempDir dir;
  // Written by hand instead of through Read, because the heretic section has to hold the building
  // too. All four sections are present, which leaves the repeated building as the only fault.
  zvtest::WriteFile(dir / "capital.dat", "[HERETIC]\nLayerCount=1\nLAYER_1=" + good +
                                             "\n[DWARF]\nLayerCount=0\n[UNDEAD]\nLayerCount=0\n" + twice);
  EXPECT_FALSE(ReadCapitalLayers((dir / "capital.dat").string(), data, table.get()));
}

TEST(CapitalLayers, GroupsOfOtherRacesGoToTheUndead)
{
  Buildings();
  CapitalLayerData data;
  const std::int32_t undead = LRaceCategory::L_UNDEAD.GetId();
  // 999 is no race, and only adding sends it to the undead: the lookups below with 999 find
  // nothing.
  CapitalLayerGroup* group = data.AddGroup(999, CKelmoraID("G000BB0001"));
  EXPECT_EQ(data.FindGroup(undead, CKelmoraID("G000BB0001")), group);
  EXPECT_EQ(data.FindGroup(999, CKelmoraID("G000BB0001")), nullptr);
  std::vector<CapitalLayerGroup*> groups;
  data.GetGroups(999, groups);
  EXPECT_TRUE(groups.empty());
}
