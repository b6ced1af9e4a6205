#include "Content/Scenarios/ScenarioDescription.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Terrain(int rows, int cells)
{
  std::string text = "terrain\n";
  for (int i = 0; i < rows; ++i)
  {
    text += std::string(static_cast<std::size_t>(cells), '.') + "\n";
  }
  return text + "end\n";
}

const std::string kHeader = "# a comment\nscenario 12\nsize 48\nname Tarn | Tarn | Tarn\n";

TEST(ScenarioDescription, ReadsHeaderTerrainAndObjects)
{
  const std::string text =
      kHeader + Terrain(48, 48) + "object CKelRoad @RO4,2\nROAD_ID @RO4,2\nINDEX 3\nSTACK\nOWNER @PL1\nend\n";
  ScenarioDescription description;
  std::string error;
  ASSERT_TRUE(ParseScenarioDescription(text, &description, &error)) << error;
  EXPECT_EQ(description.index, 12);
  EXPECT_EQ(description.number, 0);
  EXPECT_EQ(description.side, 48);
  ASSERT_EQ(description.settings.size(), 1u);
  EXPECT_EQ(description.settings[0].key, "name");
  EXPECT_EQ(description.settings[0].value, "Tarn | Tarn | Tarn");
  EXPECT_EQ(description.terrain.size(), 48u);
  ASSERT_EQ(description.objects.size(), 1u);
  const ScenarioDescription::Object& road = description.objects[0];
  EXPECT_EQ(road.className, "CKelRoad");
  EXPECT_EQ(road.id, "S012RO0204");
  ASSERT_EQ(road.fields.size(), 4u);
  EXPECT_EQ(road.fields[0].value, "S012RO0204");
  EXPECT_EQ(road.fields[1].line, 57);
  EXPECT_EQ(road.fields[2].value, "");
  EXPECT_EQ(road.fields[3].value, "S012PL0001");
}

TEST(ScenarioDescription, RefusesDamageWithItsLine)
{
  struct Case
  {
    std::string text;
    std::string error;
  };
  const std::string good = kHeader + Terrain(48, 48);
  const Case cases[] = {
      {"size 48\n" + Terrain(48, 48), "line 51: the scenario and size lines are required"},
      {"scenario 256\n", "line 1: scenario needs an index 1..255 and may add a number 0..65535"},
      {"scenario 1 65536\n", "line 1: scenario needs an index 1..255 and may add a number 0..65535"},
      {"scenario 1\nsize 50\n", "line 2: size must be 48, 72 or 96"},
      {"scenario 1\nterrain\n", "line 2: one terrain, after the size"},
      {kHeader + Terrain(47, 48), "line 53: the terrain needs 48 rows"},
      {kHeader + Terrain(48, 47), "line 6: a terrain row needs 48 cells"},
      {kHeader + Terrain(49, 48), "line 54: too many terrain rows"},
      {kHeader + "terrain\n", "line 5: terrain without end"},
      {good + "object CKelRoad\n", "line 55: object needs an identifier like @FO1"},
      {good + "object CKelRoad @RO1\nINDEX 1\n", "line 56: object without end"},
      {good + "object CKelRoad @RO1\nIN-DEX 1\nend\n", "line 56: a field name is letters, digits and '_'"},
      {good + "object CKelRoad @RO1\nOWNER @PL70000\nend\n", "line 56: bad identifier '@PL70000'"},
      {good + "object CKelRoad @RO256,1\nend\n", "line 55: object needs an identifier like @FO1"},
      {good + "roads?\n", "line 55: unknown line 'roads?'"},
      {good + std::string(2000, 'x') + "\n", "line 55: line longer than 1024 characters"},
  };
  for (const Case& c : cases)
  {
    ScenarioDescription description;
    std::string error;
    EXPECT_FALSE(ParseScenarioDescription(c.text, &description, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScenarioDescription, ExpandsIdentifierShorthands)
{
  struct Case
  {
    const char* text;
    const char* id; // null when refused
  };
  const Case cases[] = {{"@FO12", "S201FO000c"}, {"@RO4,2", "S201RO0204"}, {"@PL65535", "S201PLffff"},
                        {"@PL65536", nullptr},   {"@pl1", nullptr},        {"@P1", nullptr},
                        {"FO12", nullptr},       {"@RO4,", nullptr},       {"@RO-1,2", nullptr}};
  for (const Case& c : cases)
  {
    std::string id;
    EXPECT_EQ(ExpandIdShorthand(c.text, 201, &id), c.id != nullptr) << c.text;
    if (c.id != nullptr)
    {
      EXPECT_EQ(id, c.id) << c.text;
    }
  }
}
}
