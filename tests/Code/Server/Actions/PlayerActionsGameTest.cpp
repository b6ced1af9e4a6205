#include "PlayerActionsGame.h"

#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Requests/CAcceptAllianceMsg.h"
#include "Client/Requests/CAcceptTradeMsg.h"
#include "Client/Requests/CBreakAllianceMsg.h"
#include "Client/Requests/CGiveResourceMsg.h"
#include "Client/Requests/CProposeTradeMsg.h"
#include "Client/Requests/CStackDismissLeaderMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackEquipItemMsg.h"
#include "Client/Requests/CStackExchangeItemMsg.h"
#include "Client/Requests/CStackHealUnitMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Client/Requests/CStackUpgLeaderMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"
#include "Server/Ai/IAi.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/UnitLookups.h"

using namespace zvtest;

namespace
{
using PlayerActions = PlayerActionsGame;

// Hiring: a unit joins the capital's garrison at a free place and a new
// leader's stack appears in the village, named as asked, each paid once;
// both leave again when dismissed, the leader only while alone in a city.
TEST_F(PlayerActions, EnrolAndDismiss)
{
  int position = -1;
  CKelmoraID unitType;
  CKelmoraID leaderType;
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        std::vector<CKelmoraID> units;
        std::vector<CKelmoraID> leaders;
        ASSERT_TRUE(GetHireableUnits(&Map(), m_host, m_capital, &units));
        ASSERT_TRUE(GetHireableLeaders(&Map(), m_host, &leaders));
        ASSERT_FALSE(units.empty());
        ASSERT_FALSE(leaders.empty());
        unitType = units.front();
        leaderType = leaders.front();
        for (int p = 0; p < 6 && position < 0; ++p)
        {
          if (GetUnitGroup(&Map(), m_capital)->GetUnitIdAt(p) == nullptr &&
              ApplyAddUnitToGroup(unitType, m_capital, p, CTurnNumber(0), &Map(), 0))
          {
            position = p;
          }
        }
      }));
  ASSERT_GE(position, 0);
  const int gold = Gold(m_host);
  CStackEnrollUnitMsg enrolUnit(unitType, m_capital, position, "Brannoc");
  Request(enrolUnit);
  const CKelmoraID unit = UnitAt(m_capital, position);
  ASSERT_TRUE(unit.IsValid());

  const int afterUnit = Gold(m_host);
  EXPECT_LT(afterUnit, gold);

  CStackEnrollLeaderMsg enrolLeader(leaderType, m_village, "Osric");
  Request(enrolLeader);
  const CKelmoraID stack = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        const CFortification* village = FindObjectAs<CFortification>(&map, &m_village);
        return village->GetStackId() != nullptr ? *village->GetStackId() : CKelmoraID();
      });
  ASSERT_TRUE(stack.IsValid());
  EXPECT_LT(Gold(m_host), afterUnit);
  EXPECT_EQ(OnServer<std::string>([&](CKelmoraScenarioMap& map)
                                  { return std::string(Stack(map, stack)->FindLeader(&map)->GetName()); }),
            "Osric");

  CStackDismissUnitMsg dismissUnit(unit, m_capital);
  Request(dismissUnit);
  EXPECT_FALSE(UnitAt(m_capital, position).IsValid());
  CStackDismissLeaderMsg dismissLeader(stack);
  Request(dismissLeader);
  EXPECT_EQ(OnServer<const CKelStack*>([&](CKelmoraScenarioMap& map) { return Stack(map, stack); }), nullptr);
}

// A hire the bank cannot pay takes no money and creates nothing.
TEST_F(PlayerActions, AnUnpaidHireChangesNothing)
{
  CKelmoraID leaderType;
  ASSERT_TRUE(m_game.RunOnServer(
      [&]
      {
        std::vector<CKelmoraID> leaders;
        ASSERT_TRUE(GetHireableLeaders(&Map(), m_host, &leaders));
        leaderType = leaders.front();
        CCurrency poor;
        poor.Clear();
        poor.Set(0, 1);
        ASSERT_TRUE(ApplyChangePlayerBank(m_host, poor, &Map(), 1));
        Logic()->SendRefreshObject(m_host, 0);
      }));
  ASSERT_TRUE(m_game.Settle());
  const std::string before = Snapshot();
  CStackEnrollLeaderMsg enrol(leaderType, m_village, "");
  Request(enrol);
  EXPECT_TRUE(m_environment->HasLine("Action StackEnrollLeader failed.\n"));
  EXPECT_EQ(Snapshot(), before);
}

// Units change places, items move and are worn: a second weapon in the
// same slot sends the first back to where the new one came from.
TEST_F(PlayerActions, SwapExchangeAndEquip)
{
  const CKelmoraID first = UnitAt(m_walker, 0);
  const CKelmoraID second = UnitAt(m_walker, 1);
  CStackSwapUnitMsg swap(m_walker, m_walker, 0, 1);
  Request(swap);
  EXPECT_EQ(UnitAt(m_walker, 0), second);
  EXPECT_EQ(UnitAt(m_walker, 1), first);

  const CKelmoraID sword = MakeItem(m_capital, kSword);
  const CKelmoraID axe = MakeItem(m_capital, kAxe);
  CStackEquipItemMsg equipSword(m_capital, m_walker, sword, 0, 1);
  Request(equipSword);
  auto worn = [&](int slot)
  {
    return OnServer<CKelmoraID>(
        [&](CKelmoraScenarioMap& map)
        {
          const CKelmoraID* item = Stack(map, m_walker)->GetEquippedItem(slot);
          return item != nullptr ? *item : CKelmoraID();
        });
  };
  EXPECT_EQ(worn(0), sword);
  CStackEquipItemMsg equipAxe(m_capital, m_walker, axe, 0, 1);
  Request(equipAxe);
  EXPECT_EQ(worn(0), axe);
  EXPECT_TRUE(Holds(m_capital, sword));
  EXPECT_FALSE(Holds(m_walker, sword));

  CStackExchangeItemMsg exchange(m_capital, m_walker, sword);
  Request(exchange);
  EXPECT_TRUE(Holds(m_walker, sword));
  EXPECT_FALSE(Holds(m_capital, sword));
}

// Potions: a healing one on a wounded unit heals and is used up, on a unit
// at full health it is refused and kept; a reviving one raises the dead.
TEST_F(PlayerActions, DrinkPotions)
{
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_walker)->GetLeaderId(); });
  const CKelmoraID potion = MakeItem(m_walker, kHealPotion);
  const int full = Hp(leader);
  const std::string before = Snapshot();
  CStackUsePotionMsg unneeded(m_walker, leader, m_walker, potion);
  Request(unneeded);
  EXPECT_TRUE(m_environment->HasLine("Action StackUsePotion failed.\n"));
  EXPECT_EQ(Snapshot(), before);

  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyChangeUnitHP(leader, -(full - 1), &map, 1)); },
         {leader});
  CStackUsePotionMsg drink(m_walker, leader, m_walker, potion);
  Request(drink);
  EXPECT_GT(Hp(leader), 1);
  EXPECT_FALSE(Holds(m_walker, potion));

  const CKelmoraID other = UnitAt(m_walker, 1).IsValid() ? UnitAt(m_walker, 1) : UnitAt(m_walker, 0);
  const CKelmoraID revive = MakeItem(m_walker, kRevivePotion);
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyChangeUnitHP(other, -9999, &map, 1)); }, {other});
  CStackUsePotionMsg raise(m_walker, other, m_walker, revive);
  Request(raise);
  EXPECT_GT(Hp(other), 0);
  EXPECT_FALSE(Holds(m_walker, revive));
}

// Healing and reviving in the capital need the healers' building: without
// it the request changes nothing; with it the unit heals and the dead one
// lives, each paid from the bank.
TEST_F(PlayerActions, HealAndReviveInTheCity)
{
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_walker)->GetLeaderId(); });
  // The stack's soldier, wherever it stands.
  CKelmoraID other;
  for (int place = 0; place < 6 && (!other.IsValid() || other == leader); ++place)
  {
    other = UnitAt(m_walker, place);
  }
  ASSERT_TRUE(other.IsValid());
  ASSERT_NE(other, leader);
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        ASSERT_TRUE(ApplyChangeUnitHP(leader, -10, &map, 1));
        ASSERT_TRUE(ApplyChangeUnitHP(other, -9999, &map, 1));
      },
      {leader, other});
  const int wounded = Hp(leader);
  const std::string before = Snapshot();
  CStackHealUnitMsg heal(m_walker, leader);
  CStackReviveUnitMsg revive(m_walker, other);
  Request(heal);
  Request(revive);
  EXPECT_EQ(Snapshot(), before);

  GiveHealers();
  // Each hit point healed costs the unit's healing price, a revival its
  // reviving price: exactly.
  auto price = [&](const CKelmoraID& unit, bool reviving)
  {
    return OnServer<int>(
        [&](CKelmoraScenarioMap& map)
        {
          const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(&map, &unit));
          return (reviving ? soldier->GetReviveCost() : soldier->GetHealCost())->Get(0);
        });
  };
  const int gold = Gold(m_host);
  Request(heal);
  EXPECT_EQ(Hp(leader), wounded + 10);
  EXPECT_EQ(Gold(m_host), gold - 10 * price(leader, false));
  Request(revive);
  EXPECT_GT(Hp(other), 0);
  EXPECT_EQ(Gold(m_host), gold - 10 * price(leader, false) - price(other, true));
}

// A leader with an upgrade to choose takes one of its lord's upgrades once:
// the capital's Captain, risen to his second level, takes the warrior lord's
// gift of that level (the first, banners, he carries already).
TEST_F(PlayerActions, UpgradeALeader)
{
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_walker)->GetLeaderId(); });
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        IUsUnit* next = GetLeaderUpgradeType(&map, leader);
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(ApplyUpgradeUnit(leader, *next->GetId(), m_walker, &map, 1));
        // The rise itself may give the gift to choose.
        if (Stack(map, m_walker)->GetUpgradeCount() == 0)
          ASSERT_TRUE(ApplyLeaderUpgradeCount(m_walker, 1, &map, 1));
      },
      {m_walker, leader});
  CStackUpgLeaderMsg upgrade(m_walker, kWarriorSecondUpgrade);
  Request(upgrade);
  EXPECT_EQ(OnServer<int>([&](CKelmoraScenarioMap& map) { return Stack(map, m_walker)->GetUpgradeCount(); }),
            0);
  const std::string before = Snapshot();
  Request(upgrade);
  EXPECT_TRUE(m_environment->HasLine("Action StackUpgLeader failed.\n"));
  EXPECT_EQ(Snapshot(), before);
}

// Gold given moves between the banks; the computer player's trade offer is
// bought once by the host, and the item lands in the host's capital.
TEST_F(PlayerActions, GiftAndTradeWithTheComputerPlayer)
{
  MakePeace();
  const int hostGold = Gold(m_host);
  const int botGold = Gold(m_bot);
  CGiveResourceMsg gift(m_bot, 100);
  Request(gift);
  EXPECT_EQ(Gold(m_host), hostGold - 100);
  EXPECT_EQ(Gold(m_bot), std::min(9999, botGold + 100));

  const CKelmoraID sword = MakeItem(m_botCapital, kSword);
  EXPECT_TRUE(
      BotActs([&](CServerActions& a) { return a.ProposeTrade(m_bot, m_host, sword, m_botCapital, 250); }));
  CAcceptTradeMsg accept(m_bot, sword, m_botCapital, 250, 1);
  Request(accept);
  EXPECT_TRUE(Holds(m_capital, sword));
  EXPECT_EQ(Gold(m_host), hostGold - 100 - 250);

  // The same answer again finds no proposal.
  const std::string before = Snapshot();
  Request(accept);
  EXPECT_EQ(CountLines("Action AcceptTrade failed.\n"), 1);
  EXPECT_EQ(Snapshot(), before);
}

// A trade the buyer cannot pay fails, and the proposer still hears that it
// was not carried out.
TEST_F(PlayerActions, AFailedTradeIsAnswered)
{
  // The test answers for the computer player: its own answer, given on the
  // server's clock, would take the proposal first.
  ASSERT_TRUE(m_game.RunOnServer([&] { Logic()->FindAi(m_bot)->SetActive(false); }));
  MakePeace();
  const CKelmoraID axe = MakeItem(m_capital, kAxe);
  CProposeTradeMsg propose(m_bot, axe, m_capital, 9999);
  Request(propose);
  const int answers = m_game.CountReceived(CCmdTradeAcceptMsg::kMsgName);
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        CCurrency poor;
        poor.Clear();
        ASSERT_TRUE(ApplyChangePlayerBank(m_bot, poor, &map, 1));
      },
      {m_bot});
  const std::string poorBot = Snapshot();
  EXPECT_FALSE(
      BotActs([&](CServerActions& a) { return a.AcceptTrade(m_bot, m_host, axe, m_capital, 9999, true); }));
  EXPECT_EQ(m_game.CountReceived(CCmdTradeAcceptMsg::kMsgName), answers + 1);
  EXPECT_EQ(Snapshot(), poorBot);
  EXPECT_TRUE(Holds(m_capital, axe));
}

// An alliance the computer player proposes and the host accepts: both spy
// on each other; breaking it ends the alliance and the spies.
TEST_F(PlayerActions, AllianceMadeAndBroken)
{
  MakePeace();
  EXPECT_TRUE(BotActs([&](CServerActions& a) { return a.ProposeAlliance(m_bot, m_host); }));
  CAcceptAllianceMsg accept(m_bot, 1);
  Request(accept);
  EXPECT_TRUE(Allied());
  EXPECT_TRUE(HasSpy(m_host, m_bot));
  EXPECT_TRUE(HasSpy(m_bot, m_host));
  CBreakAllianceMsg breakUp(m_bot);
  Request(breakUp);
  EXPECT_FALSE(Allied());
  EXPECT_FALSE(HasSpy(m_host, m_bot));
  EXPECT_FALSE(HasSpy(m_bot, m_host));
}

// The server changes a unit after each of the first two settles' answers,
// once the client has taken its last message, as the computer player does
// on the server's clock in a battle: the client's copy is held against the
// server's only once it has the change, so a request followed by such a
// change compares equal.
TEST_F(PlayerActions, TheCopiesAreComparedOnceTheClientHasTheLastChange)
{
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_walker)->GetLeaderId(); });
  int changes = 0;
  m_game.SetMessageHook(
      [&](const char* name, const unsigned char*, int)
      {
        if (std::string(name) != CGameVersionMsg::kMsgName || changes == 2)
        {
          return;
        }
        ++changes;
        m_game.BeforeNextServerWork(
            [this, leader]
            {
              EXPECT_TRUE(ApplyChangeUnitHP(leader, -1, &Map(), 1));
              Logic()->SendRefreshObject(leader, 0);
            });
      });
  ASSERT_TRUE(m_game.Settle());
  ExpectCacheEqualsServer();
  m_game.SetMessageHook(nullptr);
  EXPECT_EQ(changes, 2);
}
}
