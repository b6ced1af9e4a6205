/*
 * Changes the turn, campaign, race order and difficulty of one scenario in sequence and reads each
 * value back from the scenario info. The info pointer is fetched once and kept, so each change has
 * to reach that same object.
 */
#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Scenario/Visitors/Info/CVisitorInfoCurrentTurn.h"
#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"
#include "Scenario/Visitors/Info/CVisitorInfoRaceOrder.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::kChange;

TEST(InfoVisitors, TurnCampaignRaceOrderAndDifficultyChange)
{
  ASSERT_TRUE(zvtest::LoadProcessGlobalData());
  auto map = zvtest::MakeVisitorScenario();
  const CScenarioInfo* info = GetScenarioInfo(map.get());

  // Turn 0 is accepted like any other, and 999 then replaces it.
  ASSERT_TRUE(ApplyInfoCurrentTurn(CTurnNumber(0), map.get(), kChange));
  EXPECT_EQ(info->GetCurrentTurn(), CTurnNumber(0));
  ASSERT_TRUE(ApplyInfoCurrentTurn(CTurnNumber(999), map.get(), kChange));
  EXPECT_EQ(info->GetCurrentTurn(), CTurnNumber(999));

  const CKelmoraID campaign("C000CC0002");
  ASSERT_TRUE(ApplyInfoCampaign(campaign, map.get(), kChange));
  EXPECT_EQ(info->GetCampaignId(), campaign);
  // The invalid identifier is stored; the scenario can then not be saved.
  EXPECT_TRUE(ApplyInfoCampaign(CKelmoraID(), map.get(), kChange));
  EXPECT_EQ(info->GetCampaignId(), CKelmoraID());
  // A valid campaign can replace the invalid identifier, so storing the latter does not block
  // later changes.
  ASSERT_TRUE(ApplyInfoCampaign(campaign, map.get(), kChange));

  // Both races are compared together with their sequence, human before undead.
  const CScenarioInfo::RaceOrder order = {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD};
  ASSERT_TRUE(ApplyInfoRaceOrder(order, map.get(), kChange));
  EXPECT_EQ(info->GetRaceOrder(), order);

  ASSERT_TRUE(ApplyInfoDifficulty(LDifficultyLevel::L_VERY_HARD, map.get(), kChange));
  EXPECT_EQ(info->GetGameDifficulty(), LDifficultyLevel::L_VERY_HARD);
}
}
