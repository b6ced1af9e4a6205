/*
 * Drives a started single-client game with one request of each kind and looks for the refusal each
 * one leaves in the server's log. A scenario is first written to a temporary file, a server is
 * started on it, and the lobby is walked through up to the start. After that a table pairs each
 * request with the action name its log line must carry, and one loop sends and checks them in
 * turn. The requests refer to an object that does not exist, so the test shows where a request
 * arrives, not what a successful action does.
 */
#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CAcceptAllianceMsg.h"
#include "Client/Requests/CAcceptTradeMsg.h"
#include "Client/Requests/CBreakAllianceMsg.h"
#include "Client/Requests/CBreakRodMsg.h"
#include "Client/Requests/CCastWandScrollMsg.h"
#include "Client/Requests/CCityBuildMsg.h"
#include "Client/Requests/CCityGrowMsg.h"
#include "Client/Requests/CCloseBagMsg.h"
#include "Client/Requests/CDropBagMsg.h"
#include "Client/Requests/CDropRodMsg.h"
#include "Client/Requests/CGiveResourceMsg.h"
#include "Client/Requests/CNobleActionCancelMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Client/Requests/CPickupBagMsg.h"
#include "Client/Requests/CProposeAllianceMsg.h"
#include "Client/Requests/CProposeTradeMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteBuySpellMsg.h"
#include "Client/Requests/CSiteBuyUnitMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Requests/CStackDismissLeaderMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackEquipItemMsg.h"
#include "Client/Requests/CStackExchangeItemMsg.h"
#include "Client/Requests/CStackHealUnitMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Client/Requests/CStackUpgLeaderMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Client/Requests/CStackVisitMsg.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zvtest;

namespace
{
const CKelmoraID kCampaign("C000CC0001");

// Every action request reaches the facade's action of its name: with
// identifiers that name nothing each rule refuses and its line is written.
TEST(RequestHandlers, EachRequestReachesItsAction)
{
  // Loaded ahead of the scenario and the server; a failure here ends the test, as the later steps
  // build on it.
  ASSERT_TRUE(LoadProcessGlobalData());
  // Locals are destroyed in reverse order: the game goes first, then the environment whose lines
  // it fills, and the directory with the scenario file last. Keep these declarations in this
  // order.
  TempDir dir;
  CTestServerEnvironment environment(dir.Path().string(), dir.Path().string());
  const std::string file = (dir / "requests.sg").string();
  {
    // The inner block ends the stream and the scenario before the server is given the file, so the
    // server works from what was written and shares no object with the test.
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
    CKelStreamEnvFile env(file.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
  }
  CGameHarness game;
  ASSERT_TRUE(game.Start(new CKelServerBuilderFull(file.c_str(), kCampaign, 1, true, false, false, 1)));
  // The race is asked for and its answer awaited before the start is requested. No lord is
  // requested here.
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  // The table's requests are sent only once the client has received the start, so they meet a game
  // in play and not the lobby.
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));

  // One identifier serves as stack, site, unit, item, spell and player alike; the refusals depend
  // on the scenario having no object under it.
  const CKelmoraID nothing("S005ST0999");
  const POINT cell{1, 1};
  ky_vector<CPathPoint> path;
  // A one-point path keeps the move request from being empty; its unknown stack is what gets it
  // refused.
  path.push_back(CPathPoint{1, 1, 0});
  struct Case
  {
    std::shared_ptr<CNetMsg> request;
    // The name as the log line spells it, which can differ from the message's class: CCityGrowMsg
    // is reported as VillageGrow, CCityBuildMsg as CapitalBuildStruct and CDropRodMsg as
    // LeaderDropRod.
    const char* action;
  };
  // A new request type needs a row here with an action name no other row uses, since the log is
  // searched as a whole and not cleared between rows.
  const Case cases[] = {
      {std::make_shared<CStackMoveMsg>(nothing, cell, POINT{2, 2}, path), "StackMove"},
      {std::make_shared<CStackBattleMsg>(nothing, nothing), "StackBattle"},
      {std::make_shared<CStackBattleActionMsg>(CBattleStateBlock(), 0, nothing), "StackBattleAction"},
      {std::make_shared<CStackVisitMsg>(nothing, nothing), "StackVisit"},
      {std::make_shared<CSiteBuyItemMsg>(nothing, nothing, nothing, -1), "SiteBuyItem"},
      {std::make_shared<CSiteSellItemMsg>(nothing, nothing, nothing), "SiteSellItem"},
      {std::make_shared<CSiteBuySpellMsg>(nothing, nothing), "SiteBuySpell"},
      {std::make_shared<CSiteBuyUnitMsg>(nothing, nothing, nothing, 0), "SiteBuyUnit"},
      {std::make_shared<CSiteTrainUnitMsg>(nothing, nothing), "SiteTrainUnit"},
      {std::make_shared<CNobleActionMsg>(nothing, nothing, nullptr, LNobleActionCat()), "NobleAction"},
      {std::make_shared<CNobleActionCancelMsg>(nothing), "NobleActionCancel"},
      {std::make_shared<CSpellCastMsg>(nothing, cell), "SpellCast"},
      {std::make_shared<CSpellResearchMsg>(nothing), "SpellResearch"},
      {std::make_shared<CCastWandScrollMsg>(nothing, nothing, nothing, cell), "CastWandScroll"},
      {std::make_shared<CCityGrowMsg>(nothing), "VillageGrow"},
      {std::make_shared<CCityBuildMsg>(nothing), "CapitalBuildStruct"},
      {std::make_shared<CGiveResourceMsg>(nothing, 5), "GiveResource"},
      {std::make_shared<CProposeTradeMsg>(nothing, nothing, nothing, 5), "ProposeTrade"},
      {std::make_shared<CAcceptTradeMsg>(nothing, nothing, nothing, 5, 1), "AcceptTrade"},
      {std::make_shared<CProposeAllianceMsg>(nothing), "ProposeAlliance"},
      {std::make_shared<CAcceptAllianceMsg>(nothing, 1), "AcceptAlliance"},
      {std::make_shared<CBreakAllianceMsg>(nothing), "BreakAlliance"},
      {std::make_shared<CStackSwapUnitMsg>(nothing, nothing, 0, 1), "StackSwapUnit"},
      {std::make_shared<CStackEnrollLeaderMsg>(nothing, nothing, "Anna"), "StackEnrollLeader"},
      {std::make_shared<CStackDismissLeaderMsg>(nothing), "StackDismissLeader"},
      {std::make_shared<CStackEnrollUnitMsg>(nothing, nothing, 0, "Anna"), "StackEnrollUnit"},
      {std::make_shared<CStackDismissUnitMsg>(nothing, nothing), "StackDismissUnit"},
      {std::make_shared<CStackExchangeItemMsg>(nothing, nothing, nothing), "StackExchangeItem"},
      {std::make_shared<CStackEquipItemMsg>(nothing, nothing, nothing, 0, 1), "StackEquipItem"},
      {std::make_shared<CStackUpgLeaderMsg>(nothing, nothing), "StackUpgLeader"},
      {std::make_shared<CStackUsePotionMsg>(nothing, nothing, nothing, nothing), "StackUsePotion"},
      {std::make_shared<CStackHealUnitMsg>(nothing, nothing), "StackHealUnit"},
      {std::make_shared<CStackReviveUnitMsg>(nothing, nothing), "StackReviveUnit"},
      {std::make_shared<CPickupBagMsg>(nothing, nothing), "PickupBag"},
      {std::make_shared<CDropBagMsg>(nothing, cell), "DropBag"},
      {std::make_shared<CCloseBagMsg>(nothing), "CloseBag"},
      {std::make_shared<CDropRodMsg>(nothing, cell), "LeaderDropRod"},
      {std::make_shared<CBreakRodMsg>(nothing, nothing), "LeaderBreakRod"},
  };
  for (const Case& c : cases)
  {
    // Adds the action's name to a failure message, which would otherwise show only the shared loop
    // line.
    SCOPED_TRACE(c.action);
    // A request that cannot be sent stops the whole test, while a missing log line below fails its
    // own row and lets the others run.
    ASSERT_TRUE(game.SendToServer(*c.request));
    // For "StackMove" this gives "Action StackMove failed." and a newline. The word after the name
    // keeps StackBattle apart from StackBattleAction.
    const std::string line = std::string("Action ") + c.action + " failed.\n";
    // The game has to be pumped while waiting. Each row waits for its own line, up to the limit,
    // before the next request goes out.
    EXPECT_TRUE(game.PumpUntil([&] { return environment.HasLine(line); }, 5000));
  }
}
}
