// What the diplomacy screens decide: the lamps and arrows of a relation, the
// line the information text gives it, the buttons a selected player allows,
// the amounts of a price and of a gift, and the texts of the answers.
#include "IdTextTable.h"
#include "RulesFixture.h"
#include "Sound/SoundEffect.h"
#include "VisitorFixture.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/CGlobalVariables.h"
#include "Popups/Diplomacy/Rules/DiploRelations.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Rules/GoldAmounts.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeDescription.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;

class DiploRules : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    m_vars = LoadedTable(&CGlobalData::GetGlobalVariables);
    ASSERT_NE(m_vars, nullptr);
    ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  }

  int War() const { return m_vars->GetDiplomacyWar(); }
  int Neutral() const { return m_vars->GetDiplomacyNeutral(); }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  const CGlobalVariables* m_vars = nullptr;
  zvtest::IdTextTable m_texts{{{"X005TA0314", "%RACE%"},
                               {"X005TA0373", "%RACE%"},
                               {"X005TA0374", "%RACE%"},
                               {"X005TA0375", "%RACE%"},
                               {"X005TA0376", "%RACE%"},
                               {"X005TA0302", "%PLAYER%"},
                               {"X005TA0790", "%NAME%"},
                               {"X005TA0037", ""},
                               {"X005TA0038", ""}}};
};

TEST_F(DiploRules, LampsLightAtWarAndAtPeaceOnlyAndTheArrowFollowsTheChange)
{
  const struct
  {
    int relation;
    int trend;
    const char* war;
    const char* peace;
    const char* arrow;
  } cases[] = {
      {0, -3, "DIPLB06C", "DIPLB07D", "DIPLB08L"},
      {War(), 0, "DIPLB06C", "DIPLB07D", "DIPLB08N"},
      {War() + 1, 4, "DIPLB06D", "DIPLB07D", "DIPLB08R"},
      // Exactly at the neutral threshold both lamps stay unlit.
      {Neutral(), 0, "DIPLB06D", "DIPLB07D", "DIPLB08N"},
      {Neutral() + 1, -1, "DIPLB06D", "DIPLB07C", "DIPLB08L"},
      {100, 0, "DIPLB06D", "DIPLB07C", "DIPLB08N"},
  };
  for (const auto& c : cases)
  {
    const RelationLamps lamps = RelationLampsFor(c.relation, c.trend);
    EXPECT_STREQ(lamps.war, c.war) << c.relation;
    EXPECT_STREQ(lamps.peace, c.peace) << c.relation;
    EXPECT_STREQ(lamps.trend, c.arrow) << c.trend;
  }
}

TEST_F(DiploRules, RelationLinesTestWarBeforeTheAlliance)
{
  const struct
  {
    int relation;
    bool allied;
    const char* text;
  } cases[] = {
      {War(), true, "X005TA0374"},         {War(), false, "X005TA0374"},
      {Neutral(), true, "X005TA0375"},     {Neutral(), false, "X005TA0375"},
      {Neutral() + 1, true, "X005TA0376"}, {Neutral() + 1, false, "X005TA0373"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(RelationTextId(c.relation, c.allied), c.text) << c.relation << " " << c.allied;
}

TEST_F(DiploRules, ButtonsFollowTheSelectedPlayerTheAllianceAndThePeace)
{
  EXPECT_EQ(DiploButtonsFor(true, false, true), DiploButtons{});
  EXPECT_EQ(DiploButtonsFor(true, true, true), DiploButtons{});
  EXPECT_EQ(DiploButtonsFor(false, false, true), (DiploButtons{true, true, true, true, false}));
  EXPECT_EQ(DiploButtonsFor(false, true, true), (DiploButtons{true, true, true, false, true}));
  // A neutral or warring player is not asked for an alliance that would be
  // refused at once; trades and gifts stay, they say why they cannot be.
  EXPECT_EQ(DiploButtonsFor(false, false, false), (DiploButtons{true, true, true, false, false}));
  EXPECT_EQ(DiploButtonsFor(false, true, false), (DiploButtons{true, true, true, false, true}));
}

TEST(DiploAmounts, PriceStartsAtTheValueAndNeverShowsLessThanOneStep)
{
  // A thing of value 10 may be asked at most 20: the screen still asks 50.
  EXPECT_EQ(PriceAmount(10, 20), kGoldStep);
  EXPECT_EQ(PriceAmount(StepAmount(kGoldStep, kGoldStep, true), 20), kGoldStep);
  // A value of 120 rises by steps to twice the value and falls back to one step.
  std::vector<int> shown{PriceAmount(120, 240)};
  for (int n = 0; n < 4; ++n)
    shown.push_back(PriceAmount(StepAmount(shown.back(), kGoldStep, true), 240));
  EXPECT_EQ(shown, (std::vector<int>{120, 170, 220, 240, 240}));
  int amount = 240;
  for (int n = 0; n < 6; ++n)
    amount = PriceAmount(StepAmount(amount, kGoldStep, false), 240);
  EXPECT_EQ(amount, kGoldStep);
}

TEST(DiploAmounts, GiftsMoveByTheGiftUnitWithinTheGold)
{
  const struct
  {
    int unit;
    int gold;
    std::vector<int> upward;
  } cases[] = {
      // A unit above the common step still moves the amount, a whole unit a time.
      {100, 250, {100, 200, 200}},
      {50, 120, {50, 100, 100}},
      {30, 100, {30, 60, 90, 90}},
      // No unit: the common step, without rounding (no division by zero).
      {0, 120, {50, 100, 120, 120}},
      {-5, 70, {50, 70}},
      // Nothing to give.
      {100, 40, {0}},
  };
  for (const auto& c : cases)
  {
    std::vector<int> shown;
    int amount = GiftAmount(0, c.gold, c.unit);
    EXPECT_EQ(amount, 0);
    do
    {
      amount = GiftAmount(StepAmount(amount, GiftStep(c.unit), true), c.gold, c.unit);
      shown.push_back(amount);
    } while (shown.size() < c.upward.size());
    EXPECT_EQ(shown, c.upward) << "unit " << c.unit;
  }
  // Down by one unit, never below nothing.
  EXPECT_EQ(GiftAmount(StepAmount(200, GiftStep(100), false), 250, 100), 100);
  EXPECT_EQ(GiftAmount(StepAmount(20, GiftStep(0), false), 250, 0), 0);
  EXPECT_EQ(GiftAmount(-100, 500, 100), 0);
  EXPECT_EQ(GiftAmount(50, -3, 0), 0);
}

TEST(DiploAmounts, APriceEqualToTheGoldIsPaid)
{
  EXPECT_TRUE(CanPayPrice(200, 200));
  EXPECT_TRUE(CanPayPrice(201, 200));
  EXPECT_FALSE(CanPayPrice(199, 200));
  EXPECT_EQ(PlayerGold(nullptr), 0);
}

TEST_F(DiploRules, PlayersAreListedFromTheLocalOneInRaceOrder)
{
  CScenarioInfo* info = GetScenarioInfo(m_map.get());
  ASSERT_NE(info, nullptr);
  info->ResetRaceOrder({LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD, LRaceCategory::L_DWARF});
  EXPECT_EQ(DiploPlayerOrder(m_map.get(), VisitorPlayer(3)),
            (std::vector<CKelmoraID>{VisitorPlayer(3), VisitorPlayer(2), VisitorPlayer(1)}));
  EXPECT_EQ(DiploPlayerOrder(m_map.get(), VisitorPlayer(2)),
            (std::vector<CKelmoraID>{VisitorPlayer(2), VisitorPlayer(1), VisitorPlayer(3)}));
  EXPECT_TRUE(DiploPlayerOrder(nullptr, VisitorPlayer(2)).empty());
}

TEST_F(DiploRules, InfoTextGivesOneLinePerOtherPlayerAndTheDescription)
{
  CScenarioInfo* info = GetScenarioInfo(m_map.get());
  info->ResetRaceOrder({LRaceCategory::L_UNDEAD, LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF});
  const char* names[] = {"Morvael", "Edric", "Dorrek"};
  for (int n = 1; n <= 3; ++n)
    ASSERT_TRUE(ApplyPlayerChangeName(VisitorPlayer(n), names[n - 1], m_map.get(), 1));
  ASSERT_TRUE(ApplyPlayerChangeDescription(VisitorPlayer(1), "Lord of the barrows.", m_map.get(), 1));
  ASSERT_TRUE(ApplyPlayerChangeDescription(VisitorPlayer(3), "Under the hill.", m_map.get(), 1));
  // Undead and humans allied at war, undead and dwarves allied at peace;
  // humans and dwarves have no relation of their own (war).
  ASSERT_TRUE(ApplyDiploCurrent(VisitorPlayer(1), VisitorPlayer(2), War(), m_map.get(), 1));
  ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(2), true, m_map.get(), 1));
  ASSERT_TRUE(ApplyDiploCurrent(VisitorPlayer(1), VisitorPlayer(3), Neutral() + 10, m_map.get(), 1));
  ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(3), true, m_map.get(), 1));
  const std::vector<CKelmoraID> players = DiploPlayerOrder(m_map.get(), VisitorPlayer(1));
  const std::string race = DiploRaceName(m_map.get(), VisitorPlayer(1));
  EXPECT_FALSE(race.empty());
  EXPECT_EQ(DiploInfoText(m_map.get(), players, 0),
            "Morvael\nX005TA0314 " + race +
                "\n\nX005TA0374 Edric\nX005TA0376 Dorrek\n\nLord of the barrows.");
  EXPECT_EQ(DiploInfoText(m_map.get(), players, 2),
            "Dorrek\nX005TA0314 " + DiploRaceName(m_map.get(), VisitorPlayer(3)) +
                "\n\nX005TA0376 Morvael\nX005TA0374 Edric\n\nUnder the hill.");
  EXPECT_EQ(DiploInfoText(m_map.get(), players, 3), "");
  // A game that begins names each realm's herald from its race's leader
  // names: the page tells it in a sentence, not as a bare name.
  const CKelmoraID edricId = VisitorPlayer(2);
  const TRaceType* humans = GetPlayerRaceType(FindObjectAs<CKelPlayer>(m_map.get(), &edricId));
  ASSERT_NE(humans, nullptr);
  ASSERT_GT(humans->GetLeaderNames().GetCount(), 0);
  const std::string herald = humans->GetLeaderNames().GetName(0);
  ASSERT_TRUE(ApplyPlayerChangeDescription(VisitorPlayer(2), herald.c_str(), m_map.get(), 1));
  const std::string edric = DiploInfoText(m_map.get(), players, 1);
  EXPECT_EQ(edric.substr(edric.rfind("\n\n") + 2), "X005TA0790 " + herald) << edric;
  EXPECT_TRUE(DiploAtPeace(m_map.get(), VisitorPlayer(3), VisitorPlayer(1)));
  EXPECT_FALSE(DiploAtPeace(m_map.get(), VisitorPlayer(2), VisitorPlayer(1)));
}

TEST_F(DiploRules, AnswersSayWhatTheOtherSideDid)
{
  const struct
  {
    bool isAnswer;
    bool accepted;
    const char* text;
    SoundEffect sound;
  } cases[] = {
      {true, true, "X005TA0290", SoundEffect::kAlliance},
      {true, false, "X005TA0300", SoundEffect::kRefusedAlliance},
      {false, true, "X005TA0291", SoundEffect::kBrokenAlliance},
      {false, false, "X005TA0291", SoundEffect::kBrokenAlliance},
  };
  for (const auto& c : cases)
  {
    const AllianceNotice notice = AllianceNoticeFor(c.isAnswer, c.accepted);
    EXPECT_STREQ(notice.textId, c.text);
    EXPECT_EQ(notice.sound, c.sound);
  }
  // The two texts are joined as they stand.
  EXPECT_EQ(TradeAnswerText("Edric", true), "X005TA0302 EdricX005TA0038");
  EXPECT_EQ(TradeAnswerText("Edric", false), "X005TA0302 EdricX005TA0037");
}
}
