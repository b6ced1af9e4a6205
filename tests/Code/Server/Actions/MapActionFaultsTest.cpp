/*
 * Drives a running server with a player's requests and checks what happens when one is refused or
 * only partly carried out. The tests set up a situation by changing the scenario inside a server
 * call, send the changed objects to the client, and settle the game before going on, so both sides
 * hold the same state. They then send a request, settle again, and read the outcome from the
 * environment's log lines, from the server's scenario and from commands the client has played. For
 * refusals, a text snapshot taken just before the request is compared with one taken after it.
 */
#include "SkirmishGame.h"

#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Requests/CBreakRodMsg.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Network2/NetIds.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"

#include <cstdlib>
#include <memory>

using namespace zvtest;

namespace
{
using MapActionFaults = SkirmishGame;

// Requests that name what is not the acting player's, a path the stack
// could not walk, or a purchase the player may not make: each is refused
// with its failure line and the scenario stays exactly as it was.
TEST_F(MapActionFaults, RefusedRequestsChangeNothing)
{
  // Takes the first stack in the list whose owner is not the host. If there is none, the empty id
  // comes back and the validity check below stops the test before the id is used for lookups.
  const CKelmoraID foreign = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        const CKelStackList* stacks = GetStackList(&map);
        for (auto it = stacks->Begin(); it != stacks->End(); ++it)
        {
          if (!CKelmoraID::Equal(Stack(map, *it)->GetOwnerId(), &m_host))
          {
            return *it;
          }
        }
        return CKelmoraID();
      });
  ASSERT_TRUE(foreign.IsValid());
  const CKelmoraID foreignUnit =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, foreign)->GetLeaderId(); });
  const CKelmoraID foreignVillage = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        const CFortificationList* forts = GetFortificationList(&map);
        for (auto it = forts->Begin(); it != forts->End(); ++it)
        {
          // The list holds fortifications of more than one kind, so the lookup as a village
          // doubles as a type filter. It has to come first, because the owner is read through the
          // same pointer.
          if (FindObjectAs<CKelVillage>(&map, &*it) != nullptr &&
              !CKelmoraID::Equal(FindObjectAs<CKelVillage>(&map, &*it)->GetOwnerId(), &m_host))
          {
            return *it;
          }
        }
        return CKelmoraID();
      });
  // The host's village stands at the largest size the scenario allows.
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
        CScenarioInfo* info = GetScenarioInfo(&map);
        // The limits are set together, so the first three are read back and passed unchanged; the
        // village limit alone becomes 2. The village is then brought to that same size, which
        // leaves a grow request nowhere to go.
        ASSERT_TRUE(
            info->SetLimits(info->GetMaxSpellLevel(), info->GetMaxUnitLevel(), info->GetMaxLeaderLevel(), 2));
        ASSERT_TRUE(ApplyChangeVillageSize(m_village, 2, info->GetCurrentTurn(), &map, 1));
        Logic()->SendScenarioObjects(kNetSingleClientId);
      }));
  ASSERT_TRUE(m_game.Settle());
  const MapPosition planter = Cell(m_planter);
  // Builds a path from bare cells with every point's cost at 0. The cells are kept exactly as
  // given, with no check that they join up, which is what lets the cases below describe impossible
  // walks.
  auto path = [](std::initializer_list<MapPosition> cells)
  {
    ky_vector<CPathPoint> points;
    for (const MapPosition& cell : cells)
    {
      points.push_back(CPathPoint{cell.x, cell.y, 0});
    }
    return points;
  };
  const MapPosition below{planter.x, planter.y + 1};
  const MapPosition twoBelow{planter.x, planter.y + 2};
  // Each bad path is meant to break one rule. With the planter at (10,10), this one is (10,11),
  // (10,12): the steps join, but the first is not where the stack stands. The next is (10,10),
  // (10,12): the start is right, but a row is skipped.
  const ky_vector<CPathPoint> offStart = path({below, twoBelow});
  const ky_vector<CPathPoint> gap = path({planter, twoBelow});
  // The mountains beside the crystal cost the stack nothing: it cannot go.
  const ky_vector<CPathPoint> mountain = path({planter, {planter.x + 1, planter.y - 1}});
  // Starts on the foreign stack's own cell and takes one adjacent step, so the path has neither a
  // wrong start nor a gap and ownership is what the case puts to the test.
  const ky_vector<CPathPoint> foreignWalk = path({Cell(foreign), {Cell(foreign).x + 1, Cell(foreign).y}});
  const CKelmoraID potion = kPotion;

  // The requests are of different message types, so they are held through a pointer to their
  // common base and sent by one loop.
  struct Case
  {
    const char* what;
    std::shared_ptr<CNetMsg> request;
    const char* line;
  };
  // The cases run against one scenario, one after another. Each relies on the earlier ones having
  // changed nothing, so a request that slips through can upset those after it too.
  const Case cases[] = {
      {"a path off the stack's cell",
       std::make_shared<CStackMoveMsg>(m_planter, POINT{below.x, below.y}, POINT{twoBelow.x, twoBelow.y},
                                       offStart),
       "Action StackMove failed.\n"},
      {"a path with a gap",
       std::make_shared<CStackMoveMsg>(m_planter, POINT{planter.x, planter.y}, POINT{twoBelow.x, twoBelow.y},
                                       gap),
       "Action StackMove failed.\n"},
      {"a path over mountains",
       std::make_shared<CStackMoveMsg>(m_planter, POINT{planter.x, planter.y},
                                       POINT{planter.x + 1, planter.y - 1}, mountain),
       "Action StackMove failed.\n"},
      {"another's stack walks",
       std::make_shared<CStackMoveMsg>(foreign, POINT{Cell(foreign).x, Cell(foreign).y},
                                       POINT{Cell(foreign).x + 1, Cell(foreign).y}, foreignWalk),
       "Action StackMove failed.\n"},
      {"another's stack visits", std::make_shared<CStackVisitMsg>(foreign, m_merchant),
       "Action StackVisit failed.\n"},
      {"another's stack buys", std::make_shared<CSiteBuyItemMsg>(m_merchant, foreign, potion, -1),
       "Action SiteBuyItem failed.\n"},
      {"a stack far from the merchant buys",
       std::make_shared<CSiteBuyItemMsg>(m_merchant, m_planter, potion, -1), "Action SiteBuyItem failed.\n"},
      {"another's unit trains", std::make_shared<CSiteTrainUnitMsg>(m_merchant, foreignUnit),
       "Action SiteTrainUnit failed.\n"},
      {"another's village grows", std::make_shared<CCityGrowMsg>(foreignVillage),
       "Action VillageGrow failed.\n"},
      {"a village past the scenario's largest size", std::make_shared<CCityGrowMsg>(m_village),
       "Action VillageGrow failed.\n"},
      {"another's stack picks up a bag", std::make_shared<CPickupBagMsg>(foreign, m_bag),
       "Action PickupBag failed.\n"},
      {"a bag too far away", std::make_shared<CPickupBagMsg>(m_planter, m_bag), "Action PickupBag failed.\n"},
      {"another's stack plants a rod",
       std::make_shared<CDropRodMsg>(foreign, POINT{Cell(foreign).x + 1, Cell(foreign).y}),
       "Action LeaderDropRod failed.\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Several cases expect the same line, four of them the StackMove one. Merely looking for the
    // line would let the second to fourth pass on the first one's failure, so occurrences are
    // counted before and after, and exactly one more is required.
    const std::vector<std::string> lines = m_environment->Lines();
    const auto before = std::count(lines.begin(), lines.end(), std::string(c.line));
    const std::string snapshot =
        OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); });
    ASSERT_TRUE(m_game.SendToServer(*c.request));
    // Settling lets the request be handled before the log and the scenario are read; without it
    // the comparison could run too early and find nothing changed.
    ASSERT_TRUE(m_game.Settle());
    const std::vector<std::string> after = m_environment->Lines();
    EXPECT_EQ(std::count(after.begin(), after.end(), std::string(c.line)), before + 1);
    EXPECT_EQ(OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); }),
              snapshot);
  }
}

// A purchase the bank cannot pay is refused before anything changes: the
// merchant keeps its wares and no item appears; with the bank refilled the
// same purchase goes through.
TEST_F(MapActionFaults, APurchaseNeedsABankThatPays)
{
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        CCurrency empty;
        empty.Clear();
        ASSERT_TRUE(ApplyChangePlayerBank(m_host, empty, Logic()->GetScenarioMap(), 1));
        Logic()->SendRefreshObject(m_host, 0);
      }));
  ASSERT_TRUE(m_game.Settle());
  // Taken after the bank is emptied, so that the test's own change is not mistaken for an effect
  // of the purchase.
  const std::string snapshot =
      OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); });
  // The same message object is sent both times, so the bank is what differs between the refusal
  // and the success.
  CSiteBuyItemMsg buy(m_merchant, m_trader, kPotion, -1);
  Request(buy);
  EXPECT_TRUE(m_environment->HasLine("Action SiteBuyItem failed.\n"));
  EXPECT_EQ(OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); }), snapshot);
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        CCurrency full;
        full.Clear();
        full.Set(0, 9000);
        ASSERT_TRUE(ApplyChangePlayerBank(m_host, full, Logic()->GetScenarioMap(), 1));
        Logic()->SendRefreshObject(m_host, 0);
      }));
  Request(buy);
  // Counts the whole inventory, so it relies on the trader carrying nothing beforehand. It would
  // also show an item left over from the refused attempt.
  EXPECT_EQ(OnServer<int>([&](CKelmoraScenarioMap& map)
                          { return Stack(map, m_trader)->GetInventory()->GetItemCount(); }),
            1);
  // The price is not spelled out: any amount below the 9000 just set shows that the purchase was
  // charged.
  EXPECT_LT(Bank().Get(0), 9000);
}
}

namespace
{
// A rod planted from two cells away: the leader walks next to the cell and
// plants, which needs a movement point left after the walk. With none left
// the request is refused before the stack takes a step: it stands where it
// stood with its movement, and the sender's copy agrees; with one point
// more the same request walks and plants.
TEST_F(MapActionFaults, ARodTheWalkCannotPlantIsRefusedBeforeTheWalk)
{
  const MapPosition below{Cell(m_planter).x, Cell(m_planter).y + 1};
  Move(m_planter, PathTo(m_planter, below), below);
  ASSERT_EQ(Cell(m_planter), below);
  // Leaves the planter the walk's cost and the given points more.
  auto leave = [&](int extra)
  {
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
          CStackMovePath path(&map, m_planter, m_rodCell, false, true, true);
          CStackMovePath::Points points;
          path.GetPoints(&points, true);
          // More than one point means there is a real walk before the planting. It also guarantees
          // that the last point exists, whose cost is used below as that of the entire walk.
          ASSERT_GT(points.size(), 1u);
          const int movement = Stack(map, m_planter)->GetMovement();
          ASSERT_TRUE(
              ApplyChangeStackMoveAllowance(m_planter, movement - points.back().cost - extra, &map, 1));
          Logic()->SendRefreshObject(m_planter, 0);
        }));
    ASSERT_TRUE(m_game.Settle());
  };
  auto rodPlanted = [&]
  {
    return OnServer<bool>(
        [&](CKelmoraScenarioMap& map)
        { return GetKelmoraPlan(&map)->FindObjectAt(m_rodCell, CKelRod::kIdType) != nullptr; });
  };
  CDropRodMsg rod(m_planter, POINT{m_rodCell.x, m_rodCell.y});

  leave(0);
  const int movement = Movement(m_planter);
  const std::string snapshot =
      OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); });
  Request(rod);
  EXPECT_TRUE(m_environment->HasLine("Action LeaderDropRod failed.\n"));
  EXPECT_EQ(OnServer<std::string>([](CKelmoraScenarioMap& map) { return SnapshotScenario(map); }), snapshot);
  EXPECT_EQ(Cell(m_planter), below);
  EXPECT_EQ(Movement(m_planter), movement);
  EXPECT_FALSE(rodPlanted());

  // The refusal left the stack in place with exactly the walk's cost, so the amount works out as
  // -1 and the stack gains the one missing point.
  leave(1);
  Request(rod);
  EXPECT_TRUE(rodPlanted());
  EXPECT_NE(Cell(m_planter), below);
  // The walk uses up its cost and the planting takes the single point left over, so nothing
  // remains.
  EXPECT_EQ(Movement(m_planter), 0);
}

// A bag whose items cannot all move: what can move goes to the stack and
// is announced, the rest stays in the bag, which stays on the map, and the
// action says it failed.
TEST_F(MapActionFaults, ABagKeepsWhatCannotMove)
{
  const MapPosition bagCell = OnServer<MapPosition>(
      [&](CKelmoraScenarioMap& map) { return *FindObjectAs<CKelBag>(&map, &m_bag)->GetPosition(); });
  const MapPosition byBag{bagCell.x + 1, bagCell.y};
  Move(m_walker, PathTo(m_walker, byBag), byBag);
  ASSERT_EQ(Cell(m_walker), byBag);
  CKelmoraID stuck;
  CKelmoraID movable;
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
        const CKelInventory* inventory = FindObjectAs<CKelBag>(&map, &m_bag)->GetInventory();
        // Read before the second item is created, while index 0 is still the bag's original
        // content. The id is copied, since it is needed after the item has left the bag.
        movable = *inventory->GetItemAt(0);
        // Asks for the next free id just before the creation, expecting the new item to receive
        // it. Creating any other item between the two lines would make this id point at the wrong
        // one.
        stuck = GetItemList(&map)->MakeNewId();
        ASSERT_TRUE(ApplyCreateItem(m_bag, kPotion, &map, 1));
        // An item the item list has lost cannot change hands.
        ASSERT_TRUE(GetItemList(&map)->Remove(nullptr, stuck));
      }));
  CPickupBagMsg pickup(m_walker, m_bag);
  ASSERT_TRUE(m_game.SendToServer(pickup));
  ASSERT_TRUE(m_game.Settle());
  EXPECT_TRUE(m_environment->HasLine("Action PickupBag failed.\n"));
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
        const CKelBag* bag = FindObjectAs<CKelBag>(&map, &m_bag);
        ASSERT_NE(bag, nullptr);
        // The bag held the original item and the added potion. One left, and that one the stuck
        // item, shows that the other was moved rather than copied.
        EXPECT_EQ(bag->GetInventory()->GetItemCount(), 1);
        EXPECT_EQ(*bag->GetInventory()->GetItemAt(0), stuck);
        EXPECT_NE(Stack(map, m_walker)->GetInventory()->FindItem(movable), -1);
      }));
  // Ends up with the last pickup command played. The pointer is borrowed from the played list, so
  // it must not be used once that list changes.
  const CCmdPickupBagMsg* shown = nullptr;
  for (const auto& command : m_game.played)
  {
    if (command->GetType() == kCmdPickupBag)
    {
      shown = static_cast<const CCmdPickupBagMsg*>(command.get());
    }
  }
  ASSERT_NE(shown, nullptr);
  // The announcement must name the moved item alone; listing the stuck one as well would give a
  // size of 2. The check also makes reading the first element valid.
  ASSERT_EQ(shown->GetItems().Size(), 1u);
  EXPECT_EQ(*shown->GetItems().begin(), movable);
}

// A city holds one stack: a second stack of its owner walking onto it stays
// outside, and the stack inside stays.
TEST_F(MapActionFaults, ASecondOwnStackStaysOutsideAnOccupiedCity)
{
  // The test depends on the walker starting inside the capital; with an empty city the second
  // stack would have no reason to be kept out.
  ASSERT_TRUE(Inside(m_walker));
  const MapPosition corner = OnServer<MapPosition>([&](CKelmoraScenarioMap& map)
                                                   { return GetFortificationCorner(m_capital, &map); });
  CKelmoraID second;
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        second = MakeStack(*Logic()->GetScenarioMap(), m_host, {corner.x + 1, corner.y + 1});
        Logic()->SendScenarioObjects(kNetSingleClientId);
      }));
  ASSERT_TRUE(m_game.Settle());
  const MapPosition start = Cell(second);
  // The new stack's cell is read back and must lie within one cell of the corner on both axes.
  // With the corner at (10,10), x and y may be 9 to 11, so the move below is a single step.
  ASSERT_LE(std::abs(start.x - corner.x), 1);
  ASSERT_LE(std::abs(start.y - corner.y), 1);
  // The path holds just the cell the stack stands on; the city's corner is passed separately as
  // the destination.
  ky_vector<CPathPoint> here;
  here.push_back(CPathPoint{start.x, start.y, 0});
  Move(second, here, corner);
  EXPECT_FALSE(Inside(second));
  EXPECT_EQ(Cell(second), start);
  EXPECT_TRUE(Inside(m_walker));
  EXPECT_EQ(OnServer<CKelmoraID>(
                [&](CKelmoraScenarioMap& map)
                {
                  const CFortification* city = FindObjectAs<CFortification>(&map, &m_capital);
                  // A city without a stack gives a null id. Turning that into an empty id makes
                  // the comparison with the walker fail cleanly instead of dereferencing null.
                  return city->GetStackId() != nullptr ? *city->GetStackId() : CKelmoraID();
                }),
            m_walker);
}
}
