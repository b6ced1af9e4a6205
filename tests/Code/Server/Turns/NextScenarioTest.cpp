#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"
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
const CKelmoraID kHumanCampaign("C000CC0002");
const CKelmoraID kFirstChapter("S102SC0001");
const CKelmoraID kSecondChapter("S102SC0002");

// The human campaign's first chapter from the sample scenario database,
// the host playing the humans against the computer player.
class NextScenario : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    if (!GetCampaignList())
    {
      static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
      ASSERT_TRUE(LoadCampaignList((RootDir() / "Campaign").string().c_str(), environment.Get()).success);
    }
    m_environment =
        std::make_unique<CTestServerEnvironment>((RootDir() / "Scenarios").string(), m_dir.Path().string());
    ASSERT_TRUE(m_game.Start(new CKelServerBuilderFull(kFirstChapter, kHumanCampaign, 1, true, false, 1)));
    ASSERT_TRUE(m_game.EnterAsWarrior()) << ::testing::PrintToString(m_environment->Lines());
    ASSERT_TRUE(m_game.Settle());
    ASSERT_TRUE(m_game.RunOnServer(
        [this]
        {
          CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
          m_host = *FindPlayerByRace(LRaceCategory::L_HUMAN, &map)->GetId();
          m_bot = *FindPlayerByRace(LRaceCategory::L_UNDEAD, &map)->GetId();
          m_stack = *GetPlayerCapital(m_host, &map)->GetStackId();
          m_leader = *FindObjectAs<CKelStack>(&map, &m_stack)->GetLeaderId();
          const CKelmoraID botStack = *GetPlayerCapital(m_bot, &map)->GetStackId();
          m_botLeader = *FindObjectAs<CKelStack>(&map, &botStack)->GetLeaderId();
          // The stack carries a new item of the game's first type.
          m_item = GetItemList(&map)->MakeNewId();
          ASSERT_TRUE(ApplyCreateItem(m_stack, VisitorItemType(), &map, 1));
          m_leaderName = FindObjectAs<CKelUnit>(&map, &m_leader)->GetName();
        }));
  }

  CKelServerLogic* Logic() { return m_game.GetServer()->GetLogic(); }

  CKelmoraID ScenarioId()
  {
    CKelmoraID id;
    EXPECT_TRUE(m_game.RunOnServer([&] { id = *Logic()->GetScenarioMap()->GetScenarioId(); }));
    return id;
  }

  void EndWithHostAsWinner()
  {
    ASSERT_TRUE(m_game.RunOnServer([this] { Logic()->EndGame(m_host); }));
    ASSERT_TRUE(m_game.WaitFor(CCmdScenarioEndMsg::kMsgName));
    ASSERT_TRUE(m_game.Settle());
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  CGameHarness m_game;
  CKelmoraID m_host;
  CKelmoraID m_bot;
  CKelmoraID m_stack;
  CKelmoraID m_leader;
  CKelmoraID m_botLeader;
  CKelmoraID m_item;
  std::string m_leaderName;
};

// The winner takes its leader and an item into the campaign's next
// chapter: the leader of the stack in its new capital takes the carried
// leader's data, the capital's first item the carried item's; the computer
// players of the first chapter are gone.
TEST_F(NextScenario, TheWinnerCarriesALeaderAndItems)
{
  EndWithHostAsWinner();
  const auto* end = dynamic_cast<const CCmdScenarioEndMsg*>(m_game.played.back().get());
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->IsLast());
  NetIdSet items;
  items.Insert(m_item);
  CNextScenarioMsg next(&m_leader, items);
  ASSERT_TRUE(m_game.SendToServer(next));
  ASSERT_TRUE(m_game.WaitFor(CStartScenarioMsg::kMsgName, 2));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_EQ(ScenarioId(), kSecondChapter);
  ASSERT_TRUE(m_game.RunOnServer(
      [this]
      {
        CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
        EXPECT_EQ(Logic()->GetWinner(), nullptr);
        EXPECT_EQ(Logic()->GetAiCount(), Logic()->GetPlayerSlotCount());
        const CKelmoraID host = *FindPlayerByRace(LRaceCategory::L_HUMAN, &map)->GetId();
        const CCapital* capital = GetPlayerCapital(host, &map);
        ASSERT_TRUE(capital != nullptr && capital->GetStackId() != nullptr);
        const CKelStack* stack = FindObjectAs<CKelStack>(&map, capital->GetStackId());
        const CKelUnit* leader = FindObjectAs<CKelUnit>(&map, stack->GetLeaderId());
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(std::string(leader->GetName()), m_leaderName);
        const CKelInventory* inventory = capital->GetInventory();
        ASSERT_TRUE(inventory != nullptr && inventory->GetItemCount() > 0);
        const CKelItem* first = FindObjectAs<CKelItem>(&map, inventory->GetItemAt(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first->GetItemType(), VisitorItemType());
      }));
  // The computer players of the new chapter may still be playing their first
  // turn on the server: the client's copy is compared once it has all the
  // server sent.
  std::string client;
  std::string server;
  ASSERT_TRUE(m_game.RunCaughtUp(
      [&]
      {
        server = SnapshotScenario(*Logic()->GetScenarioMap());
        client = SnapshotScenario(m_game.GetClient()->GetDataCache()->GetObjects());
      }));
  EXPECT_EQ(client, server);
}

// The difficulty the player chose goes on into the next chapter, unless
// that chapter is written harder: an easy game plays the second chapter at
// the chapter's own level, a very hard one stays very hard in the third.
TEST_F(NextScenario, TheChosenDifficultyGoesOnUnlessTheChapterIsHarder)
{
  struct Step
  {
    const LDifficultyLevel* chosen;
    bool chapterOwn; // the chapter's own level is expected, else the chosen
  };
  for (const Step& step :
       {Step{&LDifficultyLevel::L_EASY, true}, Step{&LDifficultyLevel::L_VERY_HARD, false}})
  {
    SCOPED_TRACE(step.chosen->GetId());
    const int started = m_game.CountReceived(CStartScenarioMsg::kMsgName);
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
          ASSERT_TRUE(ApplyInfoDifficulty(*step.chosen, &map, 1));
          Logic()->EndGame(*FindPlayerByRace(LRaceCategory::L_HUMAN, &map)->GetId());
        }));
    ASSERT_TRUE(m_game.Settle());
    CNextScenarioMsg next(nullptr, NetIdSet());
    ASSERT_TRUE(m_game.SendToServer(next));
    ASSERT_TRUE(m_game.WaitFor(CStartScenarioMsg::kMsgName, started + 1));
    ASSERT_TRUE(m_game.Settle());
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          const CScenarioInfo* info = GetScenarioInfo(Logic()->GetScenarioMap());
          ASSERT_NE(info, nullptr);
          const LDifficultyLevel& own = info->GetScenarioDifficulty();
          EXPECT_EQ(info->GetGameDifficulty().GetId(), step.chapterOwn ? own.GetId() : step.chosen->GetId());
          if (step.chapterOwn)
          {
            EXPECT_FALSE(own == LDifficultyLevel::L_EASY) << "the chapter is written harder than easy";
          }
        }));
  }
}

// The next chapter is refused, the game left as it was, while the game
// runs, for a leader or an item that is not the sender's, and for more
// items than a player takes along.
TEST_F(NextScenario, OnlyAnEndedGameGoesOnWithTheSendersOwn)
{
  NetIdSet none;
  CNextScenarioMsg early(&m_leader, none);
  ASSERT_TRUE(m_game.SendToServer(early));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_TRUE(m_environment->HasLine(
      "SERVER: Client 16777215 may not go on to the next scenario: the game is not over"));
  EndWithHostAsWinner();
  CNextScenarioMsg foreign(&m_botLeader, none);
  ASSERT_TRUE(m_game.SendToServer(foreign));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_TRUE(m_environment->HasLine(
      "SERVER: Client 16777215 may not go on to the next scenario: the leader is not its own"));
  NetIdSet stolen;
  stolen.Insert(m_botLeader);
  CNextScenarioMsg items(nullptr, stolen);
  ASSERT_TRUE(m_game.SendToServer(items));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_TRUE(m_environment->HasLine(
      "SERVER: Client 16777215 may not go on to the next scenario: an item is not its own"));
  // The screen offers three places for items: a fourth is refused.
  NetIdSet four;
  four.Insert(m_item);
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
        for (int more = 0; more < 3; ++more)
        {
          four.Insert(GetItemList(&map)->MakeNewId());
          ASSERT_TRUE(ApplyCreateItem(m_stack, VisitorItemType(), &map, 1));
        }
      }));
  ASSERT_EQ(four.Size(), 4u);
  CNextScenarioMsg many(nullptr, four);
  ASSERT_TRUE(m_game.SendToServer(many));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_TRUE(m_environment->HasLine(
      "SERVER: Client 16777215 may not go on to the next scenario: more items than a player takes along"));
  EXPECT_EQ(ScenarioId(), kFirstChapter);
  EXPECT_EQ(m_game.CountReceived(CStartScenarioMsg::kMsgName), 1);
  const CKelmoraID* winner = nullptr;
  ASSERT_TRUE(m_game.RunOnServer([&] { winner = Logic()->GetWinner(); }));
  EXPECT_NE(winner, nullptr);
}
}
