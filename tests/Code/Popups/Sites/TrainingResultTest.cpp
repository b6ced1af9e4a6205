#include "CheckFixture.h"
#include "IdTextTable.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Popups/Sites/Rules/TrainingResult.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// Of the sample game data: the undead fighter rises in either of two
// buildings; the undead player is player 1.
const char* const kTrainedFighter = "G000UU4011";
const char* const kTrainedFighterHall = "G000BB0058";

class TrainingResultTest : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  // A unit in stack 1 with its next level that many points away: the
  // stack's leader without a type, else a new unit of the type.
  CKelmoraID AddTrained(const char* type, int pointsShort)
  {
    const CKelmoraID stackId = VisitorStack(1);
    const CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), &stackId);
    const CKelUnitGroup* group = stack ? stack->GetGroup() : nullptr;
    CKelmoraID unit;
    for (int position = 0; type && group && !unit.IsValid() && position < 6; ++position)
      if (group->GetUnitIdAt(position) == nullptr &&
          ApplyAddUnitToGroup(CKelmoraID(type), stackId, position, CTurnNumber(1), m_map.get(), 1))
        unit = *group->GetUnitIdAt(position);
    if (type == nullptr && stack && stack->GetLeaderId())
      unit = *stack->GetLeaderId();
    const CKelUnit* found = unit.IsValid() ? FindCreatedUnit(m_map.get(), unit) : nullptr;
    const IUsSoldier* soldier = found ? CastToSoldier(found->GetUnitType()) : nullptr;
    if (soldier == nullptr)
    {
      ADD_FAILURE() << "no unit to train in stack 1";
      return CKelmoraID();
    }
    EXPECT_TRUE(ApplyChangeUnitXP(unit, soldier->GetXpNext() - pointsShort - found->GetXp(), m_map.get(), 1));
    return unit;
  }

  zvtest::IdTextTable m_texts{
      {{"X005TA0456", "%BUILDINGNAME%|%NAME%"}, {"X005TA0455", ""}, {"X005TA0499", ""}, {"X005TA0459", ""}}};
  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// The title and the opening of the text: a soldier one point short of a
// level that waits for a building the player lacks is told so, one that can
// rise (building held, leader, level beyond the scenario's) is told its
// next point raises it, anything short of that ran out of gold.
TEST_F(TrainingResultTest, TellsWhatTheTrainingReached)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const struct
  {
    const char* name;
    const char* type;
    int pointsShort;
    const char* building;
    int maxUnitLevel;
    const char* title;
    const char* text;
  } cases[] = {
      {"a soldier short of a building", kTrainedFighter, 1, nullptr, 4, "X005TA0453", "X005TA0456"},
      {"a soldier whose building is held", kTrainedFighter, 1, kTrainedFighterHall, 4, "X005TA0453",
       "X005TA0455"},
      {"a soldier whose next level is beyond the scenario", kTrainedFighter, 1, nullptr, 1, "X005TA0453",
       "X005TA0455"},
      {"the leader one point short", nullptr, 1, nullptr, 4, "X005TA0453", "X005TA0455"},
      {"the gold ran out first", kTrainedFighter, 5, nullptr, 4, "X005TA0662", "X005TA0499"},
  };
  for (const auto& c : cases)
  {
    SetUp();
    zvtest::SetLimits(*m_map, 5, c.maxUnitLevel, 5);
    if (c.building)
      zvtest::AddBuilding(*m_map, 1, c.building);
    const CKelmoraID unit = AddTrained(c.type, c.pointsShort);
    const STrainingResult result = TrainingResult(unit, VisitorPlayer(1), m_map.get());
    EXPECT_STREQ(result.titleId, c.title) << c.name;
    EXPECT_EQ(std::string(result.text.c_str()).rfind(c.text, 0), 0u) << c.name << ": " << result.text.c_str();
  }
}

// Every building that raises the soldier is named, joined by the separator.
TEST_F(TrainingResultTest, NamesEveryBuildingTheSoldierWaitsFor)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const CKelmoraID unit = AddTrained(kTrainedFighter, 1);
  const std::string text = TrainingResult(unit, VisitorPlayer(1), m_map.get()).text.c_str();
  EXPECT_NE(text.find("X005TA0459"), std::string::npos) << text;
}
}

// The drill yard refuses up front, naming the buildings, a soldier whose
// next level waits for a building the player lacks, however far from that
// level it stands; it offers the training to every other unit.
TEST_F(TrainingResultTest, RefusesUpFrontASoldierWhoseRiseWaitsForABuilding)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const struct
  {
    const char* name;
    const char* type;
    int pointsShort;
    const char* building;
    int maxUnitLevel;
    bool refused;
  } cases[] = {
      {"a soldier five points short of a building", kTrainedFighter, 5, nullptr, 4, true},
      {"a soldier one point short of a building", kTrainedFighter, 1, nullptr, 4, true},
      {"a soldier whose building is held", kTrainedFighter, 5, kTrainedFighterHall, 4, false},
      {"a soldier whose next level is beyond the scenario", kTrainedFighter, 5, nullptr, 1, false},
      {"the leader", nullptr, 5, nullptr, 4, false},
  };
  for (const auto& c : cases)
  {
    SetUp();
    zvtest::SetLimits(*m_map, 5, c.maxUnitLevel, 5);
    if (c.building)
      zvtest::AddBuilding(*m_map, 1, c.building);
    const CKelmoraID unit = AddTrained(c.type, c.pointsShort);
    const std::string text = TrainingBuildingRefusal(unit, VisitorPlayer(1), m_map.get()).c_str();
    EXPECT_EQ(text.rfind("X005TA0456", 0) == 0, c.refused) << c.name << ": " << text;
    EXPECT_EQ(text.empty(), !c.refused) << c.name << ": " << text;
  }
  // Another player's soldier is not refused by this player's buildings.
  SetUp();
  const CKelmoraID unit = AddTrained(kTrainedFighter, 5);
  EXPECT_STREQ(TrainingBuildingRefusal(unit, VisitorPlayer(2), m_map.get()).c_str(), "");
}
