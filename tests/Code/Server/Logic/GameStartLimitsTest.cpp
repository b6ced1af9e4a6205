#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusStartCashMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetIds.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Visitors/Info/CVisitorInfoCurrentTurn.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zvtest;

namespace
{
const CKelmoraID kStartLimitsCampaign("C000CC0001");

class GameStartLimits : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_environment = std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), m_dir.Path().string());
  }

  void Export(CKelmoraScenarioMap& scenario)
  {
    CKelStreamEnvFile env(File().c_str(), scenario.GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario.Stream(&env)) << env.GetError();
  }

  // The host's start of the exported scenario, a new game or a saved one,
  // with 300 gold of start cash set in the lobby.
  void Start(CGameHarness& game, bool newGame = true)
  {
    ASSERT_TRUE(game.Start(
        new CKelServerBuilderFull(File().c_str(), kStartLimitsCampaign, 1, newGame, false, false, 1)));
    CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
    ASSERT_TRUE(game.SendToServer(race));
    ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
    CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
    ASSERT_TRUE(game.SendToServer(lord));
    CMenusStartCashMsg cash(300, 0);
    ASSERT_TRUE(game.SendToServer(cash));
    CMenusReqStartGameMsg start;
    ASSERT_TRUE(game.SendToServer(start));
    ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
    ASSERT_TRUE(game.Settle());
  }

  std::string ServerSnapshot(CGameHarness& game)
  {
    std::string snapshot;
    EXPECT_TRUE(game.RunOnServer(
        [&] { snapshot = SnapshotScenario(*game.GetServer()->GetLogic()->GetScenarioMap()); }));
    return snapshot;
  }

  std::string File() const { return (m_dir / "start.sg").string(); }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
};

// A village holding thousands of items makes the start's batches far larger
// than one message: they go out split, and the starting client holds every
// object of the server.
TEST_F(GameStartLimits, BatchesAboveTheMessageSizeArriveWhole)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
  for (int i = 0; i < 6000; ++i)
  {
    ASSERT_TRUE(ApplyCreateItem(VisitorVillage(1), VisitorItemType(), scenario.get(), 1)) << i;
  }
  Export(*scenario);
  CGameHarness game;
  Start(game);
  ASSERT_NE(game.GetClient()->GetDataCache(), nullptr);
  const CKelmoraScenarioMap& cache = game.GetClient()->GetDataCache()->GetObjects();
  EXPECT_GT(cache.GetObjectCount(), 6000);
  EXPECT_EQ(SnapshotScenario(cache), ServerSnapshot(game));
  // The items alone need more than one message.
  std::size_t itemRefreshes = 0;
  for (const std::vector<int>& types : game.refreshTypes)
  {
    itemRefreshes += !types.empty() && types.back() == 38 ? 1 : 0;
  }
  EXPECT_GT(itemRefreshes, 1u);
}

// A client that asks to start again gets nothing again: no second start,
// no second start cash; and a started player keeps its race.
TEST_F(GameStartLimits, AStartedSlotNeitherStartsAgainNorChangesRace)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
  Export(*scenario);
  CGameHarness game;
  Start(game);
  auto bank = [&]
  {
    CCurrency value;
    EXPECT_TRUE(game.RunOnServer(
        [&]
        {
          const CKelmoraID host = VisitorPlayer(2);
          value = FindObjectAs<CKelPlayer>(game.GetServer()->GetLogic()->GetScenarioMap(), &host)->GetBank();
        }));
    return value;
  };
  const CCurrency before = bank();
  CMenusReqStartGameMsg again;
  ASSERT_TRUE(game.SendToServer(again));
  CMenusReqRaceMsg other(LRaceCategory::L_UNDEAD);
  ASSERT_TRUE(game.SendToServer(other));
  ASSERT_TRUE(game.Settle());
  EXPECT_TRUE(m_environment->HasLine("SERVER: Client 16777215 has started already"));
  EXPECT_TRUE(m_environment->HasLine("SERVER: Client 16777215 has started already and keeps its race"));
  EXPECT_EQ(game.CountReceived(CStartScenarioMsg::kMsgName), 1);
  EXPECT_EQ(bank(), before);
  PlayerSlot slot;
  ASSERT_TRUE(
      game.RunOnServer([&] { slot = *game.GetServer()->GetLogic()->FindSlotByClient(kNetSingleClientId); }));
  EXPECT_EQ(slot.playerId, VisitorPlayer(2));
  EXPECT_TRUE(slot.started);
}

// The lobby's start cash is a new game's (ServerGame.StartCashReachesEveryBank):
// a saved game started from the lobby keeps the banks it was saved with.
TEST_F(GameStartLimits, ASavedGameKeepsItsBanks)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
  ASSERT_TRUE(ApplyInfoCurrentTurn(CTurnNumber(4), scenario.get(), 1));
  const CKelmoraID host = VisitorPlayer(2);
  const int saved = FindObjectAs<CKelPlayer>(scenario.get(), &host)->GetBank().Get(0);
  Export(*scenario);
  CGameHarness game;
  Start(game, false);
  int started = -1;
  ASSERT_TRUE(game.RunOnServer(
      [&]
      {
        started =
            FindObjectAs<CKelPlayer>(game.GetServer()->GetLogic()->GetScenarioMap(), &host)->GetBank().Get(0);
      }));
  EXPECT_EQ(started, saved);
}
}
