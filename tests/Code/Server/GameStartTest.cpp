#include "CityFixtures.h"
#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Logic/GameStart.h"
#include "Server/Logic/PlayerSlot.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// The leader types of the sample game data that the lords give: the human
// fighter, the dwarf explorer and the undead mage.
const CKelmoraID kHumanFighter("G000UU1101");
const CKelmoraID kDwarfExplorer("G000UU2102");
const CKelmoraID kUndeadMage("G000UU4103");

CKelmoraID CapitalStack(int player)
{
  return StackId(kVisitorScenario, 10 + player);
}

// Gives players 1 (undead, mage lord), 2 (human, warrior lord) and 3 (dwarf,
// diplomat lord) of the visitor scenario a capital, each with a stack
// inside led by a leader named after its player ("Lord 1" ...), unless
// withStacks is false.
void AddCapitals(CKelmoraScenarioMap& map, bool withStacks = true)
{
  for (int player = 1; player <= 3; ++player)
  {
    CitySetup setup;
    setup.scenarioIndex = kVisitorScenario;
    setup.number = 10 + player;
    setup.capital = true;
    setup.name = "Capital " + std::to_string(player);
    setup.owner = IdText(VisitorPlayer(player));
    setup.x = 4 + 12 * (player - 1);
    setup.y = 36;
    CFortification* capital = MakeCity(setup, &map).release();
    ASSERT_NE(capital, nullptr);
    ASSERT_TRUE(map.InsertObject(capital));
    ASSERT_TRUE(GetFortificationList(&map)->Add(&map, nullptr, *capital->GetId()));
    ASSERT_TRUE(GetKelmoraPlan(&map)->AddElement(capital));
    if (!withStacks)
    {
      continue;
    }
    const CKelmoraID owner = VisitorPlayer(player);
    CKelStack* stack = AddStack(map, 10 + player, VisitorLeaderType(), &owner, *capital->GetPosition());
    ASSERT_TRUE(GetKelmoraPlan(&map)->AddElement(stack));
    ASSERT_TRUE(capital->EnterStack(&map, nullptr, *stack->GetId()));
    ASSERT_TRUE(stack->EnterFortification(&map, nullptr, *capital->GetId()));
    const std::string name = "Lord " + std::to_string(player);
    ASSERT_TRUE(ApplyChangeUnitName(*stack->GetLeaderId(), name.c_str(), &map, 1));
  }
}

const CKelUnit* CapitalLeader(const CKelmoraScenarioMap& map, int player)
{
  const CKelmoraID stackId = CapitalStack(player);
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  return stack != nullptr ? FindObjectAs<CKelUnit>(&map, stack->GetLeaderId()) : nullptr;
}

CKelmoraID CapitalLeaderType(const CKelmoraScenarioMap& map, int player)
{
  const CKelUnit* leader = CapitalLeader(map, player);
  return leader != nullptr && leader->GetUnitType() != nullptr ? *leader->GetUnitType()->GetId()
                                                               : CKelmoraID::Invalid();
}

PlayerSlot SlotOf(const CKelmoraScenarioMap& map, int player)
{
  const CKelmoraID id = VisitorPlayer(player);
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(&map, &id);
  return PlayerSlot(id, *owner->GetRaceCategory());
}

class GameStart : public ::testing::Test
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
    m_map = MakeVisitorScenario();
    AddCapitals(*m_map);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// Each lord puts the first hireable leader of its kind at the head of the
// stack in its capital, under the name of the leader it replaces; the old
// leader is gone and the scenario still saves and loads whole.
TEST_F(GameStart, EachLordGivesItsLeader)
{
  struct Case
  {
    int player;
    CKelmoraID leaderType;
  };
  for (const Case& c : {Case{1, kUndeadMage}, Case{2, kHumanFighter}, Case{3, kDwarfExplorer}})
  {
    SCOPED_TRACE(c.player);
    const CKelmoraID oldLeader = *CapitalLeader(*m_map, c.player)->GetId();
    ASSERT_TRUE(GiveLordLeader(m_map.get(), SlotOf(*m_map, c.player)));
    const CKelUnit* leader = CapitalLeader(*m_map, c.player);
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(CapitalLeaderType(*m_map, c.player), c.leaderType);
    EXPECT_STREQ(leader->GetName(), ("Lord " + std::to_string(c.player)).c_str());
    EXPECT_EQ(FindObjectAs<CKelUnit>(m_map.get(), &oldLeader), nullptr);
  }
  ExpectSavesAndReloadsEqual(*m_map);
}

// Single scenarios (of the first campaign, or of none known) and a
// campaign's first scenario change the leader; a later scenario of a race
// campaign keeps the leader the campaign carried over.
TEST_F(GameStart, OnlySingleAndFirstCampaignScenariosChangeTheLeader)
{
  struct Case
  {
    CKelmoraID campaign;
    bool changes;
  };
  for (const Case& c :
       {Case{CampaignId(1), true}, Case{CKelmoraID("C000CC0009"), true}, Case{CampaignId(2), false}})
  {
    SCOPED_TRACE(IdText(c.campaign));
    auto map = MakeVisitorScenario();
    AddCapitals(*map);
    ASSERT_TRUE(ApplyInfoCampaign(c.campaign, map.get(), 1));
    const std::string before = SnapshotScenario(*map);
    EXPECT_EQ(GiveLordLeader(map.get(), SlotOf(*map, 1)), c.changes);
    EXPECT_EQ(CapitalLeaderType(*map, 1) == kUndeadMage, c.changes);
    EXPECT_EQ(SnapshotScenario(*map) == before, !c.changes);
  }
}

// A capital without a stack has no leader to change.
TEST_F(GameStart, CapitalWithoutStackKeepsEverything)
{
  auto map = MakeVisitorScenario();
  AddCapitals(*map, false);
  const std::string before = SnapshotScenario(*map);
  for (int player = 1; player <= 3; ++player)
  {
    EXPECT_FALSE(GiveLordLeader(map.get(), SlotOf(*map, player)));
  }
  EXPECT_EQ(SnapshotScenario(*map), before);
}

// Starting a new game gives every lord its leader, and the client sees the
// new leaders.
TEST_F(GameStart, NewGameStartGivesTheLeaders)
{
  TempDir dir;
  CTestServerEnvironment environment(dir.Path().string(), dir.Path().string());
  const std::string path = (dir / "capitals.sg").string();
  {
    CKelStreamEnvFile env(path.c_str(), m_map->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(m_map->Stream(&env)) << env.GetError();
  }
  CGameHarness game;
  ASSERT_TRUE(game.Start(new CKelServerBuilderFull(path.c_str(), CampaignId(1), 1, true, false, false, 1)));
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
  ASSERT_TRUE(game.SendToServer(lord));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  // Read on the server thread, which owns the map.
  std::vector<CKelmoraID> leaders;
  std::string snapshot;
  ASSERT_TRUE(game.RunOnServer(
      [&]
      {
        const CKelmoraScenarioMap& server = *game.GetServer()->GetLogic()->GetScenarioMap();
        leaders = {CapitalLeaderType(server, 1), CapitalLeaderType(server, 2), CapitalLeaderType(server, 3)};
        snapshot = SnapshotScenario(server);
      }));
  // The dwarves are not in the scenario's race order: no slot, no gift.
  EXPECT_EQ(leaders, (std::vector<CKelmoraID>{kUndeadMage, kHumanFighter, VisitorLeaderType()}));
  EXPECT_EQ(SnapshotScenario(game.GetClient()->GetDataCache()->GetObjects()), snapshot);
}
}
