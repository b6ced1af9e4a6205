#include "SkirmishGame.h"

using namespace zvtest;

namespace
{
using MapActionsGame = SkirmishGame;

TEST_F(MapActionsGame, FiveTurnsOfMovesVisitsPurchasesAndTheEnd)
{
  const MapPosition capitalCorner = OnServer<MapPosition>(
      [&](CKelmoraScenarioMap& map) { return GetFortificationCorner(m_capital, &map); });
  const MapPosition bagCell = OnServer<MapPosition>(
      [&](CKelmoraScenarioMap& map) { return *FindObjectAs<CKelBag>(&map, &m_bag)->GetPosition(); });
  const MapPosition merchantCell = OnServer<MapPosition>(
      [&](CKelmoraScenarioMap& map) { return *FindObjectAs<CKelSite>(&map, &m_merchant)->GetPosition(); });

  // Turn 1: out of the capital to the bag, which the stack picks up.
  ASSERT_TRUE(Inside(m_walker));
  const MapPosition byBag{bagCell.x + 1, bagCell.y};
  Move(m_walker, PathTo(m_walker, byBag), byBag);
  EXPECT_FALSE(Inside(m_walker));
  EXPECT_EQ(Cell(m_walker), byBag);
  CPickupBagMsg pickup(m_walker, m_bag);
  Request(pickup);
  EXPECT_FALSE(OnServer<bool>([&](CKelmoraScenarioMap& map)
                              { return FindObjectAs<CKelBag>(&map, &m_bag) != nullptr; }));
  EXPECT_EQ(CountPlayed(kCmdPickupBag), 1);

  // Back next to the capital's corner and into it; then out again toward
  // the merchant, further than the rest of the turn's walk: the stack stops
  // with no movement left.
  const MapPosition byCorner{capitalCorner.x + 1, capitalCorner.y + 1};
  Move(m_walker, PathTo(m_walker, byCorner), byCorner);
  ky_vector<CPathPoint> here;
  here.push_back(CPathPoint{byCorner.x, byCorner.y, 0});
  Move(m_walker, here, capitalCorner);
  EXPECT_TRUE(Inside(m_walker));
  const MapPosition byMerchant{merchantCell.x - 1, merchantCell.y};
  Move(m_walker, PathTo(m_walker, byMerchant), byMerchant);
  EXPECT_FALSE(Inside(m_walker));
  EXPECT_EQ(Movement(m_walker), 0);
  EXPECT_NE(Cell(m_walker), byMerchant);

  // The raider sets out for the undead capital.
  const MapPosition botCorner = OnServer<MapPosition>([&](CKelmoraScenarioMap& map)
                                                      { return GetFortificationCorner(m_botCapital, &map); });
  const MapPosition byBotCapital{botCorner.x - 1, botCorner.y + 1};
  Move(m_raider, PathTo(m_raider, byBotCapital), byBotCapital);

  // The host's village grows; no land has spread yet.
  const CCurrency beforeGrowth = Bank();
  CCityGrowMsg grow(m_village);
  Request(grow);
  EXPECT_EQ(OnServer<int>([&](CKelmoraScenarioMap& map)
                          { return FindObjectAs<CKelVillage>(&map, &m_village)->GetVillageSize(); }),
            2);
  EXPECT_FALSE(Bank() == beforeGrowth);
  EXPECT_EQ(CountPlayed(kCmdTerrainChange), 0);
  EndTurn();

  // Turn 2: the walk ends by the merchant; the stack buys a potion and
  // sells it back. The planter plants a rod beside the crystal, and the
  // land spreads from it.
  EXPECT_EQ(
      OnServer<int>([&](CKelmoraScenarioMap& map) { return GetScenarioInfo(&map)->GetCurrentTurn().Get(); }),
      2);
  Move(m_walker, PathTo(m_walker, byMerchant), byMerchant);
  EXPECT_EQ(Cell(m_walker), byMerchant);
  CStackVisitMsg visit(m_walker, m_merchant);
  Request(visit);
  const CCurrency beforePurchase = Bank();
  CSiteBuyItemMsg buy(m_merchant, m_walker, kPotion, -1);
  Request(buy);
  const CCurrency afterPurchase = Bank();
  EXPECT_LT(afterPurchase.Get(0), beforePurchase.Get(0));
  const CKelmoraID bought = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        const CKelInventory* inventory = Stack(map, m_walker)->GetInventory();
        return *inventory->GetItemAt(inventory->GetItemCount() - 1);
      });
  EXPECT_EQ(bought.GetType(), 38);
  CSiteSellItemMsg sell(m_merchant, m_walker, bought);
  Request(sell);
  EXPECT_GT(Bank().Get(0), afterPurchase.Get(0));
  Move(m_raider, PathTo(m_raider, byBotCapital), byBotCapital);
  const int spreads = CountPlayed(kCmdTerrainChange);
  const CCurrency incomeBefore = LastTurnInfo()->GetIncome();
  CDropRodMsg rod(m_planter, POINT{m_rodCell.x, m_rodCell.y});
  Request(rod);
  EXPECT_TRUE(
      OnServer<bool>([&](CKelmoraScenarioMap& map)
                     { return GetKelmoraPlan(&map)->FindObjectAt(m_rodCell, CKelRod::kIdType) != nullptr; }));
  EXPECT_EQ(Movement(m_planter), 0);
  EXPECT_EQ(CountPlayed(kCmdTerrainChange), spreads + 1);
  EndTurn();
  // The crystal now lies on human land and pays from the next turn on.
  EXPECT_FALSE(LastTurnInfo()->GetIncome() == incomeBefore);

  // Turns 3 and 4: the raider goes on to the capital.
  for (int turn = 3; turn <= 4; ++turn)
  {
    if (!(Cell(m_raider) == byBotCapital))
    {
      Move(m_raider, PathTo(m_raider, byBotCapital), byBotCapital);
    }
    EndTurn();
  }
  EXPECT_EQ(
      OnServer<int>([&](CKelmoraScenarioMap& map) { return GetScenarioInfo(&map)->GetCurrentTurn().Get(); }),
      5);

  // Turn 5: the raider walks into the empty undead capital and takes it:
  // the game ends with the host as winner.
  if (!(Cell(m_raider) == byBotCapital))
  {
    Move(m_raider, PathTo(m_raider, byBotCapital), byBotCapital);
  }
  ASSERT_EQ(Cell(m_raider), byBotCapital);
  CStackBattleMsg attack(m_raider, m_botCapital);
  ASSERT_TRUE(m_game.SendToServer(attack));
  ASSERT_TRUE(m_game.WaitFor(CCmdScenarioEndMsg::kMsgName));
  ASSERT_TRUE(m_game.Settle());
  ExpectCacheEqualsServer();
  const CKelmoraID* winner = nullptr;
  ASSERT_TRUE(m_game.RunOnServer([&] { winner = Logic()->GetWinner(); }));
  ASSERT_NE(winner, nullptr);
  EXPECT_EQ(*winner, m_host);

  // Every turn ran end, begin, information, in that order.
  std::vector<int> order;
  for (const auto& command : m_game.played)
  {
    const int type = command->GetType();
    if (type == kCmdEndTurn || type == kCmdBeginTurn || type == kCmdTurnInfo)
    {
      order.push_back(type);
    }
  }
  ASSERT_EQ(order.size() % 3, 2u);
  for (std::size_t i = 2; i < order.size(); i += 3)
  {
    EXPECT_EQ(order[i], kCmdEndTurn) << i;
    EXPECT_EQ(order[i + 1], kCmdBeginTurn) << i;
    EXPECT_EQ(order[i + 2], kCmdTurnInfo) << i;
  }
}
}
