#include "Content/Check/PlaceGround.h"
#include "Content/Check/PlaceNames.h"
#include "Content/Scenarios/ScenarioDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A map of 48 cells, all plain but a lake of four cells at 10,10.
std::string Map(const std::string& name, const std::string& objects)
{
  std::string text = "scenario 9\nsize 48\nname " + name + "\nterrain\n";
  for (int row = 0; row < 48; ++row)
  {
    std::string cells(48, '.');
    if (row == 10 || row == 11)
    {
      cells.replace(10, 2, "~~");
    }
    text += cells + "\n";
  }
  return text + "end\n" + objects;
}

std::string Village(int number, const std::string& name, int x, int y)
{
  return "object CKelVillage @FO" + std::to_string(number) + "\nNAME_TXT " + name + "\nPOS_X " +
         std::to_string(x) + "\nPOS_Y " + std::to_string(y) + "\nend\n";
}

std::string Ruin(const std::string& title, int x, int y, const std::string& guard)
{
  return "object CKelUnit @UN1\nTYPE " + guard + "\nend\nobject CKelRuin @RU1\nTITLE " + title + "\nPOS_X " +
         std::to_string(x) + "\nPOS_Y " + std::to_string(y) + "\nUNIT_0 @UN1\nUNIT_1\nend\n";
}

ScenarioDescription Parsed(const std::string& text)
{
  ScenarioDescription description;
  std::string error;
  EXPECT_TRUE(ParseScenarioDescription(text, &description, &error)) << error;
  return description;
}

TEST(PlaceGround, WaterNamesAndCreatures)
{
  struct Case
  {
    const char* name;
    bool water;
  };
  const Case cases[] = {
      {"Millford", true},      {"Heronmere | Reihersee | Lac-aux-Herons", true},
      {"Sunken Chapel", true}, {"Broken Bridge", true},
      {"Blackfen", true},      {"Fennick Hold", false},
      {"Oldmoor", false},      {"Barrow of Kings", false},
      {"Alderby", false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(NamedForWater(c.name), c.water) << c.name;
  }
  EXPECT_TRUE(IsWaterCreature("G000UU5009"));  // the marsh witch
  EXPECT_TRUE(IsWaterCreature("G000UU5008"));  // the sea serpent
  EXPECT_FALSE(IsWaterCreature("G000UU5005")); // the troll
}

// A ford and a sunken chapel far from the lake, a sea serpent guarding a
// ruin on dry ground: as the maps had them. By the lake, all of them fit.
TEST(PlaceGround, RefusesWaterOnDryGround)
{
  struct Case
  {
    std::string objects;
    std::vector<std::string> findings;
  };
  const Case cases[] = {
      {Village(1, "Millford | Muehlfurt | Gue-du-Moulin", 30, 30),
       {"the village Millford is named for water and stands farther than 5 cells from it"}},
      {Village(1, "Millford | Muehlfurt | Gue-du-Moulin", 14, 12), {}},
      {Village(1, "Oakhollow", 30, 30), {}},
      {Ruin("Sunken Chapel", 30, 30, "G000UU5004"),
       {"the ruin Sunken Chapel is named for water and stands farther than 5 cells from it"}},
      {Ruin("Hollow Keep", 30, 30, "G000UU5008"),
       {"the ruin Hollow Keep is guarded by G000UU5008, a creature of the waters, on dry ground"}},
      {Ruin("Sunken Chapel", 3, 3, "G000UU5008"), {}},
      // water five cells off the footprint is still by it, six cells not
      {Ruin("Sunken Chapel", 16, 10, "G000UU5009"), {}},
      {Ruin("Sunken Chapel", 17, 10, "G000UU5009"),
       {"the ruin Sunken Chapel is named for water and stands farther than 5 cells from it",
        "the ruin Sunken Chapel is guarded by G000UU5009, a creature of the waters, on dry ground"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.objects);
    EXPECT_EQ(FindPlaceGroundFaults(Parsed(Map("Tarn", c.objects))), c.findings);
  }
}

// Two maps that hold the same village, as every skirmish map did, and a
// map that holds one ruin name twice, as The Great March did.
TEST(PlaceNames, RefusesNamesSharedOrRepeated)
{
  PlaceNames names;
  EXPECT_TRUE(
      names.AddScenario(Parsed(Map("Tarn", Village(1, "Oakhollow", 30, 30) + Village(2, "Alderby", 2, 2))))
          .empty());
  EXPECT_TRUE(names.AddScenario(Parsed(Map("Fell", Village(1, "Thornby", 30, 30)))).empty());
  EXPECT_TRUE(names.Findings().empty());

  const std::vector<std::string> twice = names.AddScenario(
      Parsed(Map("Moss | Moos | Mousse",
                 Village(1, "Oakhollow", 30, 30) + Village(2, "Thornby", 2, 2) +
                     Ruin("Hollow Keep", 20, 20, "G000UU5004") +
                     "object CKelSiteMage @SI1\nTXT_TITLE Hollow Keep\nPOS_X 2\nPOS_Y 30\nend\n")));
  EXPECT_EQ(twice, std::vector<std::string>{"the map holds 2 places named Hollow Keep"});
  EXPECT_EQ(names.Findings(),
            (std::vector<std::string>{"the maps Fell and Moss share the place names Thornby",
                                      "the maps Moss and Tarn share the place names Oakhollow"}));
}
}
