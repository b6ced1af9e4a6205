/*
 * Checks which unit types the hire list shows and which of them a player may hire. One test passes
 * lists through CompleteHireList and compares contents and order; the other asks IsHireAvailable
 * about single unit types after giving the player certain buildings. Both work on the scenario map
 * that the fixture builds, where the player's race decides which noble or sideshow soldier
 * applies.
 */
#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Popups/Stacks/Hire/HireList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;

// Of the sample game data: player 1 of the fixture is undead, player 2
// human.
const char* const kHireUndeadGuild = "G000BB0066";
const char* const kHireHumanGuild = "G000BB0015";
const char* const kHireHumanSideshowHall = "G000BB0009";

// Keeps the order of the texts, since the tests compare lists by order too.
std::vector<CKelmoraID> HireIds(std::initializer_list<const char*> texts)
{
  std::vector<CKelmoraID> ids;
  for (const char* text : texts)
    ids.emplace_back(text);
  return ids;
}

// Joins the ids into one string, so a failed comparison prints both lists in readable form. Each
// id is followed by a space, and an empty list gives an empty string.
std::string HireTexts(const std::vector<CKelmoraID>& ids)
{
  std::string text;
  for (const CKelmoraID& id : ids)
    text += zvtest::IdText(id) + " ";
  return text;
}

class HireList : public ::testing::Test
{
protected:
  // Runs before each test, and is called again by hand where the cases of one test must not share
  // a map.
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// The list given is completed with the race's noble (leaders) or sideshow
// soldier (soldiers), each once; soldiers above level 1 leave it; what the
// list holds otherwise, and its order, stay.
TEST_F(HireList, CompletesAndFiltersTheListGiven)
{
  // Added types go to the end of the list. In the case of soldiers above level 1, only G000UU1011
  // of the four given stays, and G000UU1051 is then appended; the listed G000UU1052 does not stand
  // in for it.
  const struct
  {
    const char* name;
    int player;
    HireMode mode;
    std::vector<CKelmoraID> given, shown;
  } cases[] = {
      {"leaders get the noble", 2, HireMode::Leaders, HireIds({"G000UU1101", "G000UU1102"}),
       HireIds({"G000UU1101", "G000UU1102", "G000UU1201"})},
      {"a listed noble stays once", 2, HireMode::Leaders, HireIds({"G000UU1201", "G000UU1101"}),
       HireIds({"G000UU1201", "G000UU1101"})},
      {"an empty leader list gets the noble", 1, HireMode::Leaders, {}, HireIds({"G000UU4201"})},
      {"soldiers get the sideshow soldier", 2, HireMode::Soldiers, HireIds({"G000UU1011", "G000UU1021"}),
       HireIds({"G000UU1011", "G000UU1021", "G000UU1051"})},
      {"a listed sideshow soldier stays once", 1, HireMode::Soldiers, HireIds({"G000UU4051", "G000UU4011"}),
       HireIds({"G000UU4051", "G000UU4011"})},
      {"soldiers above level 1 leave", 2, HireMode::Soldiers,
       HireIds({"G000UU1012", "G000UU1011", "G000UU1052", "G000UU1034"}),
       HireIds({"G000UU1011", "G000UU1051"})},
      {"an empty soldier list gets the sideshow soldier", 1, HireMode::Soldiers, {}, HireIds({"G000UU4051"})},
  };
  for (const auto& c : cases)
  {
    // CompleteHireList changes the list in place, so it gets a copy and the case stays as written.
    // The map is only handed over for reading the player's race here, so the cases can share one.
    std::vector<CKelmoraID> list = c.given;
    CompleteHireList(list, c.mode, m_map.get(), VisitorPlayer(c.player));
    EXPECT_EQ(HireTexts(list), HireTexts(c.shown)) << c.name;
  }
}

// Whether an entry is drawn as one the player may hire: nobles need a
// guild, soldiers their enrolment building, everybody level 1.
TEST_F(HireList, AvailabilityFollowsLevelAndBuildings)
{
  const struct
  {
    const char* name;
    int player;
    // Buildings given to the player before the question is asked; empty means the map stays as the
    // fixture made it.
    std::initializer_list<const char*> buildings;
    const char* unitType;
    bool available;
  } cases[] = {
      {"a leader of level 1", 2, {}, "G000UU1101", true},
      {"a leader of level 2", 2, {}, "G000UU1111", false},
      {"a noble without a guild", 2, {}, "G000UU1201", false},
      {"a noble with a guild", 2, {kHireHumanGuild}, "G000UU1201", true},
      {"an undead noble with its guild", 1, {kHireUndeadGuild}, "G000UU4201", true},
      {"a soldier of level 1 without a building", 2, {}, "G000UU1011", true},
      {"a soldier of level 2", 2, {}, "G000UU1012", false},
      {"the sideshow soldier without its hall", 2, {}, "G000UU1051", false},
      {"the sideshow soldier with its hall", 2, {kHireHumanSideshowHall}, "G000UU1051", true},
  };
  for (const auto& c : cases)
  {
    // Builds a new map for each case, because AddBuilding changes it and a guild or hall from an
    // earlier case would otherwise still count in later ones.
    SetUp();
    for (const char* building : c.buildings)
      zvtest::AddBuilding(*m_map, c.player, building);
    EXPECT_EQ(IsHireAvailable(CKelmoraID(c.unitType), m_map.get(), VisitorPlayer(c.player)), c.available)
        << c.name;
  }
}
}
