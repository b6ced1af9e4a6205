#include "CheckFixture.h"
#include "IdTextTable.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Data/World/CTurnNumber.h"
#include "Popups/Sites/Rules/TrainingResult.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// Of the sample game data: the undead fighter (next level at 90 points)
// rises in either of two buildings; the undead player is player 1.
const char* const kTrainedFighter = "G000UU4011";
const int kTrainedFighterNext = 90;
const char* const kTrainedFighterHall = "G000BB0058";

class TrainingResultTest : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  // A new unit of the type in stack 1 with the experience.
  CKelmoraID AddTrained(const char* type, int xp)
  {
    const CKelmoraID stackId = VisitorStack(1);
    const CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), &stackId);
    for (int position = 0; stack && stack->GetGroup() && position < 6; ++position)
    {
      if (stack->GetGroup()->GetUnitIdAt(position) != nullptr)
        continue;
      if (!ApplyAddUnitToGroup(CKelmoraID(type), stackId, position, CTurnNumber(1), m_map.get(), 1))
        break;
      const CKelmoraID unit = *stack->GetGroup()->GetUnitIdAt(position);
      EXPECT_TRUE(ApplyChangeUnitXP(unit, xp, m_map.get(), 1));
      return unit;
    }
    ADD_FAILURE() << "no place for the unit in stack 1";
    return CKelmoraID();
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
    int xp;
    const char* building;
    int maxUnitLevel;
    const char* title;
    const char* text;
  } cases[] = {
      {"a soldier short of a building", kTrainedFighter, kTrainedFighterNext - 1, nullptr, 4, "X005TA0453",
       "X005TA0456"},
      {"a soldier whose building is held", kTrainedFighter, kTrainedFighterNext - 1, kTrainedFighterHall, 4,
       "X005TA0453", "X005TA0455"},
      {"a soldier whose next level is beyond the scenario", kTrainedFighter, kTrainedFighterNext - 1, nullptr,
       1, "X005TA0453", "X005TA0455"},
      {"a leader one point short", "G000UU4101", 129, nullptr, 4, "X005TA0453", "X005TA0455"},
      {"the gold ran out first", kTrainedFighter, kTrainedFighterNext - 5, nullptr, 4, "X005TA0662",
       "X005TA0499"},
  };
  for (const auto& c : cases)
  {
    SetUp();
    zvtest::SetLimits(*m_map, 5, c.maxUnitLevel, 5);
    if (c.building)
      zvtest::AddBuilding(*m_map, 1, c.building);
    const CKelmoraID unit = AddTrained(c.type, c.xp);
    const STrainingResult result = TrainingResult(unit, VisitorPlayer(1), m_map.get());
    EXPECT_STREQ(result.titleId, c.title) << c.name;
    EXPECT_EQ(std::string(result.text.c_str()).rfind(c.text, 0), 0u) << c.name << ": " << result.text.c_str();
  }
}

// Every building that raises the soldier is named, joined by the separator.
TEST_F(TrainingResultTest, NamesEveryBuildingTheSoldierWaitsFor)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const CKelmoraID unit = AddTrained(kTrainedFighter, kTrainedFighterNext - 1);
  const std::string text = TrainingResult(unit, VisitorPlayer(1), m_map.get()).text.c_str();
  EXPECT_NE(text.find("X005TA0459"), std::string::npos) << text;
}
}
