/*
 * Runs a single-player launch against a real message dispatcher and checks what it sends, in which
 * order, and which outcome it reports. Make builds the launch with two callbacks: one turns an
 * outgoing message into a text line in sent, the other appends to outcomes. AnswerInfo and
 * AnswerRace play the server by dispatching framed messages, and the tests read the two vectors
 * straight afterwards. A test begins the launch, feeds it answers and compares the vectors, which
 * keep growing until the test clears them.
 */
#include "SampleGlobals.h"

#include "Base/Streams/CStreamBits.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Menus/Start/CSinglePlayLaunch.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/NetMsgFraming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The launch over a dispatcher the test feeds with the server's answers;
// what the launch sends is kept by name, with the fields that matter.
class SinglePlayLaunchTest : public testing::Test
{
protected:
  // A fatal failure here makes gtest skip the test body, so no test runs without the loaded
  // globals.
  void SetUp() override { ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0); }

  // The returned reference lasts until the next Make, which replaces the launch but leaves sent
  // and outcomes as they are. The default lord index 1 is the mage.
  CSinglePlayLaunch& Make(const LRaceCategory& race, int lord = 1, int portrait = 2)
  {
    m_launch = std::make_unique<CSinglePlayLaunch>(
        &m_dispatcher,
        [this](CNetMsg& message)
        {
          // The name alone identifies a message; the casts below add fields only for the three
          // classes whose content the tests compare. The lord's name starts with a blank of its
          // own, so two blanks stand before it in the line.
          std::string line = message.GetMsgName();
          if (auto* level = dynamic_cast<CMenusDiffLevelMsg*>(&message))
            line += " " + std::to_string(level->GetDifficultyId());
          if (auto* asked = dynamic_cast<CMenusReqRaceMsg*>(&message))
            line += " " + std::to_string(asked->GetRaceId());
          if (auto* lordMsg = dynamic_cast<CMenusReqLordMsg*>(&message))
            line += " " + std::to_string(lordMsg->GetLordId()) + " " +
                    std::to_string(lordMsg->GetPortrait()) + " " + lordMsg->GetName();
          // Recorded before the result is returned, so a send that fails still leaves its line in
          // sent.
          sent.push_back(line);
          return sendWorks;
        },
        CSinglePlayLaunch::Lord{race, lord, portrait, " Edda"},
        [this](CSinglePlayLaunch::Outcome outcome) { outcomes.push_back(outcome); });
    return *m_launch;
  }

  // The message is framed and dispatched as bytes, so its serialization is exercised too. The
  // ASSERT leaves only this helper, not the calling test.
  void Answer(CNetMsg& message)
  {
    CStreamBits stream;
    ASSERT_TRUE(WriteNetMsg(message, stream));
    m_dispatcher.Dispatch(stream.GetData(), 1, static_cast<int>(stream.GetSize()));
  }

  void AnswerInfo(const ky_vector<LRaceCategory>& races)
  {
    CMenusAnsInfoMsg info(races, "Emberfall", "", LDifficultyLevel::L_EASY, 0, 0, 0, 2, 0);
    Answer(info);
  }

  void AnswerRace(bool granted, const LRaceCategory& race)
  {
    CMenusAnsRaceMsg answer(granted ? 1 : 0, race, ky_vector<LRaceCategory>());
    Answer(answer);
  }

  static std::string Id(const LRaceCategory& race) { return std::to_string(race.GetId()); }

  // Declared before m_launch, and so destroyed after it: the launch holds a pointer to this
  // dispatcher.
  CNetMsgDispatcher m_dispatcher;
  std::unique_ptr<CSinglePlayLaunch> m_launch;
  std::vector<std::string> sent;
  std::vector<CSinglePlayLaunch::Outcome> outcomes;
  bool sendWorks = true;
};

const std::string kLevel = ".?AVCMenusDiffLevelMsg@@";
const std::string kInfo = ".?AVCMenusReqInfoMsg@@";
const std::string kRace = ".?AVCMenusReqRaceMsg@@";
const std::string kLord = ".?AVCMenusReqLordMsg@@";
const std::string kStart = ".?AVCMenusReqStartGameMsg@@";

} // namespace

TEST_F(SinglePlayLaunchTest, EachQuestionWaitsForItsAnswerAndTheStartComesLast)
{
  CSinglePlayLaunch& launch = Make(LRaceCategory::L_UNDEAD);
  ASSERT_TRUE(launch.Begin(2));
  // Index 2 is the hard level. The difficulty and the information request go out together, without
  // an answer between them.
  EXPECT_EQ(sent, (std::vector<std::string>{kLevel + " " + std::to_string(LDifficultyLevel::L_HARD.GetId()),
                                            kInfo}));
  // A race answer before the race was asked for belongs to no question.
  AnswerRace(true, LRaceCategory::L_UNDEAD);
  EXPECT_EQ(sent.size(), 2u);
  AnswerInfo({LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD});
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2], kRace + " " + Id(LRaceCategory::L_UNDEAD));
  EXPECT_TRUE(outcomes.empty());
  AnswerRace(true, LRaceCategory::L_UNDEAD);
  // The granted race releases two messages at once, the lord and the start, which takes the count
  // from 3 to 5.
  ASSERT_EQ(sent.size(), 5u);
  // The lord goes with the name as typed, its blank included.
  EXPECT_EQ(sent[3], kLord + " " + std::to_string(LLordCategory::L_MAGE.GetId()) + " 2  Edda");
  EXPECT_EQ(sent[4], kStart);
  EXPECT_EQ(outcomes, std::vector<CSinglePlayLaunch::Outcome>{CSinglePlayLaunch::Outcome::Started});
  // Later answers change nothing.
  AnswerInfo({LRaceCategory::L_UNDEAD});
  AnswerRace(true, LRaceCategory::L_UNDEAD);
  EXPECT_EQ(sent.size(), 5u);
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(SinglePlayLaunchTest, RefusalsEndTheLaunchOnce)
{
  const struct
  {
    const char* name;
    ky_vector<LRaceCategory> offered;
    bool granted;
    // Two messages are the difficulty and the information request; a third means the race was
    // asked for as well.
    std::size_t sent;
  } cases[] = {
      {"the scenario lacks the race", {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF}, true, 2},
      {"the scenario offers no race", {}, true, 2},
      {"the server refuses the race", {LRaceCategory::L_HERETIC}, false, 3},
  };
  for (const auto& c : cases)
  {
    sent.clear();
    outcomes.clear();
    CSinglePlayLaunch& launch = Make(LRaceCategory::L_HERETIC);
    ASSERT_TRUE(launch.Begin(0)) << c.name;
    AnswerInfo(c.offered);
    // In the first two cases the launch has already been refused by now, so this granted race must
    // add neither a message nor a second outcome.
    AnswerRace(c.granted, LRaceCategory::L_HERETIC);
    EXPECT_EQ(sent.size(), c.sent) << c.name;
    EXPECT_EQ(outcomes, std::vector<CSinglePlayLaunch::Outcome>{CSinglePlayLaunch::Outcome::Refused})
        << c.name;
  }
}

TEST_F(SinglePlayLaunchTest, AFailedSendIsReportedAndAsksNothingMore)
{
  sendWorks = false;
  CSinglePlayLaunch& launch = Make(LRaceCategory::L_HUMAN);
  EXPECT_FALSE(launch.Begin(0));
  // The one line is the difficulty message; after its failure the information request is not even
  // tried.
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(outcomes, std::vector<CSinglePlayLaunch::Outcome>{CSinglePlayLaunch::Outcome::SendFailed});
  AnswerInfo({LRaceCategory::L_HUMAN});
  EXPECT_EQ(sent.size(), 1u);
}

TEST(SinglePlayLaunchChoices, WheelIndexesNameTheLordAndTheLevel)
{
  // This test uses no fixture, so it has to load the globals itself.
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  EXPECT_EQ(CSinglePlayLaunch::LordOf(0), LLordCategory::L_WARRIOR);
  EXPECT_EQ(CSinglePlayLaunch::LordOf(1), LLordCategory::L_MAGE);
  EXPECT_EQ(CSinglePlayLaunch::LordOf(2), LLordCategory::L_DIPLOMAT);
  EXPECT_EQ(CSinglePlayLaunch::DifficultyOf(0), LDifficultyLevel::L_EASY);
  EXPECT_EQ(CSinglePlayLaunch::DifficultyOf(3), LDifficultyLevel::L_VERY_HARD);
}

// A saved game keeps its difficulty: only the information is asked for; a
// hosted saved game stops at the granted race, the lobby asking the rest.
TEST_F(SinglePlayLaunchTest, ASavedGameAsksNoDifficultyAndTheLobbyStopsAtTheRace)
{
  const struct
  {
    bool lordAndStart;
    std::vector<std::string> sent;
  } cases[] = {
      {true,
       {kInfo, kRace + " " + Id(LRaceCategory::L_UNDEAD),
        kLord + " " + std::to_string(LLordCategory::L_MAGE.GetId()) + " 2  Edda", kStart}},
      {false, {kInfo, kRace + " " + Id(LRaceCategory::L_UNDEAD)}},
  };
  for (const auto& c : cases)
  {
    sent.clear();
    outcomes.clear();
    CSinglePlayLaunch& launch = Make(LRaceCategory::L_UNDEAD);
    ASSERT_TRUE(launch.BeginSaved(c.lordAndStart));
    AnswerInfo({LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD});
    AnswerRace(true, LRaceCategory::L_UNDEAD);
    EXPECT_EQ(sent, c.sent) << c.lordAndStart;
    // Both variants report Started: with lordAndStart false, the granted race already completes
    // the launch after two messages.
    EXPECT_EQ(outcomes, std::vector<CSinglePlayLaunch::Outcome>{CSinglePlayLaunch::Outcome::Started});
  }
}
