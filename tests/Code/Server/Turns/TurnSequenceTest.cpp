#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdEndTurnMsg.h"
#include "Client/Commands/CCmdTerrainChangeMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Ai/IAi.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Income.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const CKelmoraID kTurnSequenceCampaign("C000CC0001");

// A single game of the visitor scenario, the host playing the humans
// (player 2) against the undead (player 1), a computer player.
class TurnSequence : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_environment = std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), m_dir.Path().string());
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
    CKelStreamEnvFile env(File().c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
    ASSERT_TRUE(m_game.Start(
        new CKelServerBuilderFull(File().c_str(), kTurnSequenceCampaign, 1, true, false, false, 1)));
    ASSERT_TRUE(m_game.EnterAsWarrior());
    ASSERT_TRUE(m_game.Settle());
  }

  std::string File() const { return (m_dir / "turns.sg").string(); }

  CKelServerLogic* Logic() { return m_game.GetServer()->GetLogic(); }

  // Reads the server's state on its own thread.
  template <class T> T OnServer(const std::function<T()>& read)
  {
    T value{};
    EXPECT_TRUE(m_game.RunOnServer([&] { value = read(); }));
    return value;
  }

  int Turn()
  {
    return OnServer<int>([this] { return Logic()->GetCurrentTurn(); });
  }

  int CurrentIndex()
  {
    return OnServer<int>([this] { return Logic()->GetCurrentPlayerIndex(); });
  }

  // The played commands of the types, in order, as type numbers.
  std::vector<int> PlayedOf(std::initializer_list<int> types) const
  {
    std::vector<int> result;
    for (const auto& command : m_game.played)
    {
      if (std::find(types.begin(), types.end(), command->GetType()) != types.end())
      {
        result.push_back(command->GetType());
      }
    }
    return result;
  }

  void EndHostTurnAndWaitForTheNext()
  {
    const int infos = m_game.CountReceived(CCmdTurnInfoMsg::kMsgName);
    CReqEndTurnMsg end;
    ASSERT_TRUE(m_game.SendToServer(end));
    // The computer player ends its turn, then the host's turn begins.
    ASSERT_TRUE(m_game.WaitFor(CCmdTurnInfoMsg::kMsgName, infos + 2));
    ASSERT_TRUE(m_game.Settle());
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  CGameHarness m_game;
};

// The start begins the first round with the host: turn 1, the host's slot
// first, its turn begun and told.
TEST_F(TurnSequence, TheStartBeginsTheFirstRoundWithTheHost)
{
  EXPECT_EQ(Turn(), 1);
  EXPECT_EQ(CurrentIndex(), 0);
  EXPECT_EQ(PlayedOf({kCmdBeginTurn, kCmdTurnInfo}), (std::vector<int>{kCmdBeginTurn, kCmdTurnInfo}));
  const auto* info = dynamic_cast<const CCmdTurnInfoMsg*>(m_game.played.back().get());
  ASSERT_NE(info, nullptr);
  const CKelmoraID host = VisitorPlayer(2);
  EXPECT_TRUE(info->IsAddressedTo(&host));
  EXPECT_EQ(info->GetTurn(), 1);
}

// Each turn passes as end, begin, information; after the last slot the
// counter rises and the host begins again. The computer player ends its own
// turn through the facade.
TEST_F(TurnSequence, TheLastSlotsEndRaisesTheTurnCounter)
{
  const std::size_t before = m_game.played.size();
  EndHostTurnAndWaitForTheNext();
  EXPECT_EQ(Turn(), 2);
  EXPECT_EQ(CurrentIndex(), 0);
  std::vector<int> order;
  for (std::size_t i = before; i < m_game.played.size(); ++i)
  {
    const int type = m_game.played[i]->GetType();
    if (type == kCmdEndTurn || type == kCmdBeginTurn || type == kCmdTurnInfo)
    {
      order.push_back(type);
    }
  }
  const std::vector<int> turn = {kCmdEndTurn, kCmdBeginTurn, kCmdTurnInfo};
  std::vector<int> expected;
  for (int i = 0; i < 2; ++i)
  {
    expected.insert(expected.end(), turn.begin(), turn.end());
  }
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(m_environment->HasLine("Action EndTurn failed.\n"));
}

// No land spreads on turn 1; from turn 2 each player's turn start sends one
// terrain change.
TEST_F(TurnSequence, LandSpreadsFromTheSecondTurn)
{
  EXPECT_TRUE(PlayedOf({kCmdTerrainChange}).empty());
  EndHostTurnAndWaitForTheNext();
  EXPECT_EQ(PlayedOf({kCmdTerrainChange}).size(), 1u);
}

// The turn information carries the income the player earned and the bank
// after it; the client's cache then equals the server's objects.
TEST_F(TurnSequence, TurnInformationCarriesIncomeAndBank)
{
  EndHostTurnAndWaitForTheNext();
  const auto* info = dynamic_cast<const CCmdTurnInfoMsg*>(m_game.played.back().get());
  ASSERT_NE(info, nullptr);
  const CCurrency income = OnServer<CCurrency>(
      [this] { return ComputePlayerIncome(Logic()->GetScenarioMap(), VisitorPlayer(2)); });
  const CCurrency bank = OnServer<CCurrency>(
      [this]
      {
        const CKelmoraID player = VisitorPlayer(2);
        return FindObjectAs<CKelPlayer>(Logic()->GetScenarioMap(), &player)->GetBank();
      });
  EXPECT_EQ(info->GetIncome(), income);
  EXPECT_EQ(info->GetBank(), bank);
  const std::string server =
      OnServer<std::string>([this] { return SnapshotScenario(*Logic()->GetScenarioMap()); });
  EXPECT_EQ(SnapshotScenario(m_game.GetClient()->GetDataCache()->GetObjects()), server);
}

// A turn action of a player whose turn it is not is dropped without a line;
// the facade takes the acting player and the action's own arguments, so a
// rule or a computer player calls it without a request.
TEST_F(TurnSequence, ActionsOfAnotherPlayersTurnAreDropped)
{
  bool ended = true;
  ASSERT_TRUE(m_game.RunOnServer([&] { ended = Logic()->GetActions()->EndTurn(VisitorPlayer(1)); }));
  EXPECT_FALSE(ended);
  EXPECT_EQ(CurrentIndex(), 0);
  EXPECT_FALSE(m_environment->HasLine("Action EndTurn failed.\n"));
  ASSERT_TRUE(m_game.RunOnServer([&] { ended = Logic()->GetActions()->EndTurn(VisitorPlayer(2)); }));
  EXPECT_TRUE(ended);
}
}

namespace
{
// When the person leaves during its own turn, its computer player takes the
// slot over and begins that turn at once: the turns go on without anyone.
TEST_F(TurnSequence, AComputerPlayerTakesOverWhenThePersonLeaves)
{
  m_game.LeaveSession();
  ASSERT_TRUE(m_game.PumpUntil([this] { return Turn() >= 3; }));
  EXPECT_TRUE(OnServer<bool>(
      [this]
      {
        const IAi* ai = Logic()->FindAi(VisitorPlayer(2));
        return ai != nullptr && ai->IsActive();
      }));
}
}
