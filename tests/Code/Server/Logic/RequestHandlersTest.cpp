#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Client/CAcceptAllianceMsg.h"
#include "Client/CAcceptTradeMsg.h"
#include "Client/CBreakAllianceMsg.h"
#include "Client/CBreakRodMsg.h"
#include "Client/CCastWandScrollMsg.h"
#include "Client/CCityBuildMsg.h"
#include "Client/CCityGrowMsg.h"
#include "Client/CCloseBagMsg.h"
#include "Client/CDropBagMsg.h"
#include "Client/CDropRodMsg.h"
#include "Client/CGiveResourceMsg.h"
#include "Client/CMenusAnsRaceMsg.h"
#include "Client/CMenusReqLordMsg.h"
#include "Client/CMenusReqRaceMsg.h"
#include "Client/CMenusReqStartGameMsg.h"
#include "Client/CNobleActionCancelMsg.h"
#include "Client/CNobleActionMsg.h"
#include "Client/CPickupBagMsg.h"
#include "Client/CProposeAllianceMsg.h"
#include "Client/CProposeTradeMsg.h"
#include "Client/CSiteBuyItemMsg.h"
#include "Client/CSiteBuySpellMsg.h"
#include "Client/CSiteBuyUnitMsg.h"
#include "Client/CSiteSellItemMsg.h"
#include "Client/CSiteTrainUnitMsg.h"
#include "Client/CSpellCastMsg.h"
#include "Client/CSpellResearchMsg.h"
#include "Client/CStackBattleActionMsg.h"
#include "Client/CStackBattleMsg.h"
#include "Client/CStackDismissLeaderMsg.h"
#include "Client/CStackDismissUnitMsg.h"
#include "Client/CStackEnrollLeaderMsg.h"
#include "Client/CStackEnrollUnitMsg.h"
#include "Client/CStackEquipItemMsg.h"
#include "Client/CStackExchangeItemMsg.h"
#include "Client/CStackHealUnitMsg.h"
#include "Client/CStackMoveMsg.h"
#include "Client/CStackReviveUnitMsg.h"
#include "Client/CStackSwapUnitMsg.h"
#include "Client/CStackUpgLeaderMsg.h"
#include "Client/CStackUsePotionMsg.h"
#include "Client/CStackVisitMsg.h"
#include "Client/CStartScenarioMsg.h"
#include "Scenario/CKelStreamEnvFile.h"
#include "Server/CKelServerBuilderFull.h"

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
  ASSERT_TRUE(LoadProcessGlobalData());
  TempDir dir;
  CTestServerEnvironment environment(dir.Path().string(), dir.Path().string());
  const std::string file = (dir / "requests.sg").string();
  {
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
    CKelStreamEnvFile env(file.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
  }
  CGameHarness game;
  ASSERT_TRUE(game.Start(new CKelServerBuilderFull(file.c_str(), kCampaign, 1, true, false, false, 1)));
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));

  const CKelmoraID nothing("S005ST0999");
  const POINT cell{1, 1};
  ky_vector<CPathPoint> path;
  path.push_back(CPathPoint{1, 1, 0});
  struct Case
  {
    std::shared_ptr<CNetMsg> request;
    const char* action;
  };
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
    SCOPED_TRACE(c.action);
    ASSERT_TRUE(game.SendToServer(*c.request));
    const std::string line = std::string("Action ") + c.action + " failed.\n";
    EXPECT_TRUE(game.PumpUntil([&] { return environment.HasLine(line); }, 5000));
  }
}
}
