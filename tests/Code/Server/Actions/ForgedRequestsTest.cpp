#include "PlayerActionsGame.h"

#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Client/Commands/CCmdBattleChooseActionMsg.h"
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
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteBuySpellMsg.h"
#include "Client/Requests/CSiteBuyUnitMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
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
#include "Client/Requests/CStackVisitMsg.h"
#include "Client/Session/CKelDataCache.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Logic/CRequestGuard.h"
#include "Server/Logic/PlayerSlot.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Rules/WandScrollChecks.h"
#include "Server/Thread/CKelServer.h"
#include "ai/Battle/BattleAi.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <span>

using namespace zvtest;

namespace
{
// A soldier of the humans.
const CKelmoraID kHumanSoldier("G000UU1011");

// A seat of another person: the computer player's slot answers to this
// client while a case runs.
constexpr uint32_t kOtherClient = 4242;
// The leader upgrade that lets a leader wear weapons and armour, and the
// weapon's slot.
const CKelmoraID kArmourUse("G000UM0064");
constexpr int kWeaponSlot = 1;
// The leader upgrade that lets a leader lead one unit more.
const CKelmoraID kLeadership("G000UM0060");
// A big unique mercenary and a small one of the sample's camps.
const CKelmoraID kBigMercenary("G000UU5007");

// What the cases against distances need: the raider far from the capital,
// its leader wounded and able to use wands, a wand kept in the capital.
struct Far
{
  // A cell far from the capital, and the cell next to the capital that a
  // stack leaving it steps onto.
  POINT cell{};
  POINT door{};
  int garrisonPosition = -1;
  int raiderPosition = -1;
  CKelmoraID leader;
  CKelmoraID wand;
  MapPosition target;
};

class ForgedRequests : public PlayerActionsGame
{
protected:
  Far FarFromTheCapital()
  {
    Far far;
    const ky_vector<CPathPoint> path = PathTo(m_walker, Cell(m_raider));
    EXPECT_GE(path.size(), 4u);
    if (path.size() < 4)
    {
      return far;
    }
    far.door = POINT{path.front().x, path.front().y};
    far.cell = POINT{path[path.size() - 2].x, path[path.size() - 2].y};
    far.leader = LeaderOf(m_raider);
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          ASSERT_TRUE(ApplyChangeUnitHP(far.leader, -5, &map, 1));
          ASSERT_TRUE(AddUnitModifier(&map, far.leader, kWandUse));
        },
        {far.leader});
    far.wand = MakeItem(m_capital, kWand);
    // A soldier of the garrison that could join the raider if it stood by.
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          for (int from = 0; from < 6; ++from)
          {
            if (!HasUnitAt(map, m_capital, from) &&
                ApplyAddUnitToGroup(kHumanSoldier, m_capital, from, CTurnNumber(0), &map, 1))
            {
              break;
            }
          }
          for (int from = 0; from < 6 && far.garrisonPosition < 0; ++from)
          {
            for (int to = 0; to < 6 && far.garrisonPosition < 0; ++to)
            {
              if (HasUnitAt(map, m_capital, from) && !HasUnitAt(map, m_raider, to) &&
                  ApplySwapUnitPosition(from, m_capital, to, m_raider, &map, 0))
              {
                far.garrisonPosition = from;
                far.raiderPosition = to;
              }
            }
          }
        },
        {m_capital});
    EXPECT_GE(far.garrisonPosition, 0);
    EXPECT_GE(far.raiderPosition, 0);
    const std::optional<MapPosition> target =
        FindCell([&](const MapPosition& at) { return CheckWandScrollCast(far.wand, m_raider, at, &Map()); });
    EXPECT_TRUE(target.has_value());
    far.target = target.value_or(MapPosition{});
    return far;
  }

  static bool HasUnitAt(CKelmoraScenarioMap& map, const CKelmoraID& holder, int position)
  {
    return GetUnitGroup(&map, holder)->GetUnitIdAt(position) != nullptr;
  }

  CKelmoraID LeaderOf(const CKelmoraID& stack)
  {
    return OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, stack)->GetLeaderId(); });
  }

  // A forged request and the action whose failure line it writes; an out
  // of turn request comes from the computer player's seat, taken by a
  // person for the case, while the host has the turn.
  struct Case
  {
    const char* what;
    std::shared_ptr<CNetMsg> request;
    const char* action;
    bool outOfTurn = false;
  };

  // Each request is refused with its action's failure line, and neither the
  // scenario nor the client's copy of it changes.
  void ExpectRefused(std::span<const Case> cases)
  {
    for (const Case& c : cases)
    {
      SCOPED_TRACE(c.what);
      const std::string line = std::string("Action ") + c.action + " failed.\n";
      const int before = CountLines(line);
      const std::string snapshot = Snapshot();
      const std::string copy = ClientSnapshot();
      if (c.outOfTurn)
      {
        uint32_t seat = 0;
        ASSERT_TRUE(m_game.RunOnServer(
            [&]
            {
              PlayerSlot* slot = Logic()->FindSlotByPlayer(m_bot);
              seat = slot->clientId;
              slot->clientId = kOtherClient;
            }));
        EXPECT_TRUE(m_game.DeliverToServer(*c.request, kOtherClient));
        ASSERT_TRUE(m_game.RunOnServer([&] { Logic()->FindSlotByPlayer(m_bot)->clientId = seat; }));
      }
      else
      {
        ASSERT_TRUE(m_game.SendToServer(*c.request));
      }
      ASSERT_TRUE(m_game.Settle());
      EXPECT_EQ(CountLines(line), before + 1);
      EXPECT_EQ(Snapshot(), snapshot);
      EXPECT_EQ(ClientSnapshot(), copy) << "the client's copy changed";
    }
  }

  std::string ClientSnapshot() { return SnapshotScenario(m_game.GetClient()->GetDataCache()->GetObjects()); }

  // The first site of the type that passes the test.
  template <class Site> CKelmoraID FindSite(const std::function<bool(const Site&)>& wanted)
  {
    return OnServer<CKelmoraID>(
        [&](CKelmoraScenarioMap& map)
        {
          const CKelSiteList* sites = GetSiteList(&map);
          for (auto it = sites->Begin(); it != sites->End(); ++it)
          {
            const Site* site = FindObjectAs<Site>(&map, &*it);
            if (site != nullptr && wanted(*site))
            {
              return *it;
            }
          }
          return CKelmoraID();
        });
  }

  // The stack's leader may wear weapons and armour.
  void ArmLeader(const CKelmoraID& stack)
  {
    const CKelmoraID leader = LeaderOf(stack);
    Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(AddUnitModifier(&map, leader, kArmourUse)); },
           {leader});
  }

  // A new sword that the stack's leader wears in the weapon slot.
  CKelmoraID WornSword(const CKelmoraID& stack)
  {
    ArmLeader(stack);
    const CKelmoraID sword = MakeItem(stack, kSword);
    Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyEquipItem(stack, sword, kWeaponSlot, &map, 1)); },
           {stack, sword});
    return sword;
  }

  // A new object of the kind the make function puts on a cell: the first
  // cell of the list that takes one, and the object found there.
  CKelmoraID PutOnCell(const std::vector<MapPosition>& cells, int type,
                       const std::function<bool(CKelmoraScenarioMap&, const MapPosition&, int)>& make)
  {
    CKelmoraID made;
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          for (const MapPosition& cell : cells)
          {
            if (make(map, cell, 0) && make(map, cell, 1))
            {
              const CKelmoraID* found = GetKelmoraPlan(&map)->FindObjectAt(cell, type);
              ASSERT_NE(found, nullptr);
              made = *found;
              return;
            }
          }
        },
        {});
    EXPECT_TRUE(made.IsValid()) << "no cell takes the object";
    return made;
  }

  // The cells around the stack, nearest first, up to the distance.
  std::vector<MapPosition> CellsAround(const CKelmoraID& stack, int from, int to)
  {
    const MapPosition at = Cell(stack);
    std::vector<MapPosition> cells;
    for (int ring = from; ring <= to; ++ring)
    {
      for (int dy = -ring; dy <= ring; ++dy)
      {
        for (int dx = -ring; dx <= ring; ++dx)
        {
          if (std::max(std::abs(dx), std::abs(dy)) == ring)
          {
            cells.push_back({at.x + dx, at.y + dy});
          }
        }
      }
    }
    return cells;
  }

  static ky_vector<CPathPoint> Points(std::initializer_list<POINT> cells)
  {
    ky_vector<CPathPoint> points;
    for (const POINT& cell : cells)
    {
      CPathPoint point{};
      point.x = cell.x;
      point.y = cell.y;
      points.push_back(point);
    }
    return points;
  }
};

// Every request a client may send, forged: naming what is not the
// sender's, an amount out of 1..9999, an answer to no proposal, or sent out
// of turn. Each is refused with its action's failure line and the whole
// scenario stays as it was. Extend this table with every new request.
TEST_F(ForgedRequests, AreRefusedAndChangeNothing)
{
  MakePeace();
  GiveHealers();
  const CKelmoraID foreign = BotStack();
  ASSERT_TRUE(foreign.IsValid());
  const CKelmoraID foreignLeader = LeaderOf(foreign);
  const CKelmoraID potion = MakeItem(m_walker, kHealPotion);
  const CKelmoraID foreignSword = MakeItem(foreign, kSword);
  const CKelmoraID botSword = MakeItem(m_botCapital, kSword);
  const CKelmoraID mySword = MakeItem(m_capital, kSword);
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyChangeUnitHP(foreignLeader, -5, &map, 1)); },
         {foreignLeader});
  // A noble beside the computer player's stack that was offered nothing.
  const CKelmoraID noble = NobleBeside(foreign);
  const CKelmoraID anySpell("G000SS0001");
  const POINT cell{10, 10};
  const LNobleActionCat spy = LNobleActionCat::L_SPY;
  const Far far = FarFromTheCapital();
  // A stack with a dead leader at the merchant.
  const CKelmoraID deadBuyer = NobleBeside(m_merchant);
  const CKelmoraID deadLeader = LeaderOf(deadBuyer);
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyChangeUnitHP(deadLeader, -9999, &map, 1)); },
         {deadLeader});
  // A bank that a gift can overdraw.
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        CCurrency bank = FindPlayer(&map, m_host)->GetBank();
        bank.Set(0, 5000);
        ASSERT_TRUE(ApplyChangePlayerBank(m_host, bank, &map, 1));
      },
      {m_host});
  const int gold = Gold(m_host);
  // A stack beside the camp of a big unique mercenary, which stands only
  // where a big unit fits.
  const CKelmoraID camp = FindSite<CKelSiteMercs>([](const CKelSiteMercs& mercs)
                                                  { return mercs.FindUnit(kBigMercenary) != mercs.End(); });
  ASSERT_TRUE(camp.IsValid());
  const CKelmoraID hirer = NobleBeside(camp, kHumanRodLeader);
  // A place where the big unit cannot stand.
  const int oddPlace = OnServer<int>(
      [&](CKelmoraScenarioMap& map)
      {
        for (int place = 0; place < 6; ++place)
        {
          if (!ApplyAddUnitToGroup(kBigMercenary, hirer, place, CTurnNumber(0), &map, 0))
          {
            return place;
          }
        }
        return -1;
      });
  ASSERT_GE(oddPlace, 0);
  // A rod of the computer player far from the host's rod planter, and an
  // empty bag by the computer player's stack.
  const CKelmoraID farRod = PutOnCell(CellsAround(m_planter, 4, 8), CKelRod::kIdType,
                                      [&](CKelmoraScenarioMap& map, const MapPosition& at, int mode)
                                      { return ApplyCreateRod(m_bot, at, &map, mode); });
  const CKelmoraID emptyBag = PutOnCell(CellsAround(foreign, 1, 1), CKelBag::kIdType,
                                        [](CKelmoraScenarioMap& map, const MapPosition& at, int mode)
                                        { return ApplyCreateBag(at, "BAG1", &map, mode); });
  // The lord's stack wears a sword; a potion lies in its city. The trader
  // wears a sword too, and the merchant sells an axe.
  WornSword(m_walker);
  const CKelmoraID cityPotion = MakeItem(m_capital, kHealPotion);
  WornSword(m_trader);
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyMerchantAddItem(m_merchant, kAxe, 1, &map, 1)); },
         {m_merchant});
  const CKelmoraID raiderSword = MakeItem(m_raider, kSword);
  const CKelmoraID mage = FindSite<CKelSiteMage>([](const CKelSiteMage&) { return true; });
  const CKelmoraID mageSpell = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        std::set<CKelmoraID> unknown;
        GetUnknownSiteSpells(&map, mage, m_host, &unknown);
        return unknown.empty() ? CKelmoraID() : *unknown.begin();
      });
  ASSERT_TRUE(mageSpell.IsValid());
  // A trainer far from the capital, and a soldier of the lord's stack.
  const MapPosition home = Cell(m_walker);
  const CKelmoraID trainer = FindSite<CKelSiteTrainer>(
      [&](const CKelSiteTrainer& site) {
        return std::abs(site.GetPosition()->x - home.x) > 4 || std::abs(site.GetPosition()->y - home.y) > 4;
      });
  ASSERT_TRUE(trainer.IsValid());
  const CKelmoraID walkerLeader = LeaderOf(m_walker);
  CKelmoraID soldier;
  for (int place = 0; place < 6 && !soldier.IsValid(); ++place)
  {
    const CKelmoraID unit = UnitAt(m_walker, place);
    soldier = unit == walkerLeader ? CKelmoraID() : unit;
  }
  ASSERT_TRUE(soldier.IsValid());

  using std::make_shared;
  const Case cases[] = {
      {"another's stack swapped", make_shared<CStackSwapUnitMsg>(foreign, foreign, 0, 1), "StackSwapUnit"},
      {"a unit swapped into another's stack", make_shared<CStackSwapUnitMsg>(m_walker, foreign, 0, 1),
       "StackSwapUnit"},
      {"another's stack equipped", make_shared<CStackEquipItemMsg>(foreign, foreign, foreignSword, 0, 1),
       "StackEquipItem"},
      {"another's item equipped on mine",
       make_shared<CStackEquipItemMsg>(foreign, m_walker, foreignSword, 0, 1), "StackEquipItem"},
      {"another's leader dismissed", make_shared<CStackDismissLeaderMsg>(foreign), "StackDismissLeader"},
      {"another's unit dismissed", make_shared<CStackDismissUnitMsg>(foreignLeader, foreign),
       "StackDismissUnit"},
      {"another's unit dismissed from my stack", make_shared<CStackDismissUnitMsg>(foreignLeader, m_walker),
       "StackDismissUnit"},
      {"another's unit healed", make_shared<CStackHealUnitMsg>(foreign, foreignLeader), "StackHealUnit"},
      {"another's unit revived", make_shared<CStackReviveUnitMsg>(foreign, foreignLeader), "StackReviveUnit"},
      {"another's unit given my potion",
       make_shared<CStackUsePotionMsg>(m_walker, foreignLeader, m_walker, potion), "StackUsePotion"},
      {"another's stack upgraded", make_shared<CStackUpgLeaderMsg>(foreign, kWarriorUpgrade),
       "StackUpgLeader"},
      {"a leader enrolled in another's city",
       make_shared<CStackEnrollLeaderMsg>(kHumanRodLeader, m_botCapital, "Thief"), "StackEnrollLeader"},
      {"a unit enrolled in another's city",
       make_shared<CStackEnrollUnitMsg>(kHumanRodLeader, m_botCapital, 0, ""), "StackEnrollUnit"},
      {"another's item taken", make_shared<CStackExchangeItemMsg>(foreign, m_walker, foreignSword),
       "StackExchangeItem"},
      {"an item given to another", make_shared<CStackExchangeItemMsg>(m_capital, foreign, mySword),
       "StackExchangeItem"},
      {"a gift of no gold", make_shared<CGiveResourceMsg>(m_bot, 0), "GiveResource"},
      {"a gift of negative gold", make_shared<CGiveResourceMsg>(m_bot, -500), "GiveResource"},
      {"a gift above the bank's limit", make_shared<CGiveResourceMsg>(m_bot, 10000), "GiveResource"},
      {"a gift to oneself", make_shared<CGiveResourceMsg>(m_host, 10), "GiveResource"},
      {"a trade at a negative price", make_shared<CProposeTradeMsg>(m_bot, mySword, m_capital, -1),
       "ProposeTrade"},
      {"a trade at no price", make_shared<CProposeTradeMsg>(m_bot, mySword, m_capital, 0), "ProposeTrade"},
      {"a trade of another's item", make_shared<CProposeTradeMsg>(m_bot, botSword, m_botCapital, 10),
       "ProposeTrade"},
      {"a trade of an item from the wrong holder",
       make_shared<CProposeTradeMsg>(m_bot, mySword, m_walker, 10), "ProposeTrade"},
      {"an accepted trade nobody proposed",
       make_shared<CAcceptTradeMsg>(m_bot, botSword, m_botCapital, 10, 1), "AcceptTrade"},
      {"a refused trade nobody proposed", make_shared<CAcceptTradeMsg>(m_bot, botSword, m_botCapital, 10, 0),
       "AcceptTrade"},
      {"an accept at a negative price", make_shared<CAcceptTradeMsg>(m_bot, botSword, m_botCapital, -10, 1),
       "AcceptTrade"},
      {"an alliance nobody proposed", make_shared<CAcceptAllianceMsg>(m_bot, 1), "AcceptAlliance"},
      {"an alliance with oneself", make_shared<CProposeAllianceMsg>(m_host), "ProposeAlliance"},
      {"an alliance broken that never was", make_shared<CBreakAllianceMsg>(m_bot), "BreakAlliance"},
      {"a noble action with another's stack", make_shared<CNobleActionMsg>(foreign, m_walker, nullptr, spy),
       "NobleAction"},
      {"a noble action with a stack no noble leads",
       make_shared<CNobleActionMsg>(m_walker, foreign, nullptr, spy), "NobleAction"},
      {"a noble action far from its target", make_shared<CNobleActionMsg>(m_planter, foreign, nullptr, spy),
       "NobleAction"},
      {"a noble action cancelled for another's stack", make_shared<CNobleActionCancelMsg>(foreign),
       "NobleActionCancel"},
      {"a noble action not offered", make_shared<CNobleActionMsg>(noble, foreign, nullptr, spy),
       "NobleAction"},
      {"a noble action cancelled with no offer", make_shared<CNobleActionCancelMsg>(noble),
       "NobleActionCancel"},
      {"a noble action out of turn", make_shared<CNobleActionMsg>(noble, foreign, nullptr, spy),
       "NobleAction", true},
      {"a spell cast without its mana", make_shared<CSpellCastMsg>(anySpell, cell), "SpellCast"},
      {"another's stack casts a scroll",
       make_shared<CCastWandScrollMsg>(foreign, foreign, foreignSword, cell), "CastWandScroll"},
      {"a research out of turn", make_shared<CSpellResearchMsg>(anySpell), "SpellResearch", true},
      {"a turn ended out of turn", make_shared<CReqEndTurnMsg>(), "EndTurn", true},
      {"a swap out of turn", make_shared<CStackSwapUnitMsg>(foreign, foreign, 0, 1), "StackSwapUnit", true},
      {"a potion out of turn", make_shared<CStackUsePotionMsg>(foreign, foreignLeader, foreign, potion),
       "StackUsePotion", true},
      {"a gift of more gold than the bank holds", make_shared<CGiveResourceMsg>(m_bot, gold + 1),
       "GiveResource"},
      {"a stack steps out of its city onto a far cell",
       make_shared<CStackMoveMsg>(m_walker, far.cell, far.cell, Points({far.cell})), "StackMove"},
      {"a stack leaves its city along a broken path",
       make_shared<CStackMoveMsg>(m_walker, far.door, far.cell, Points({far.door, far.cell})), "StackMove"},
      {"an item bought into slot 7", make_shared<CSiteBuyItemMsg>(m_merchant, m_trader, kPotion, 7),
       "SiteBuyItem"},
      {"an item bought into slot -2", make_shared<CSiteBuyItemMsg>(m_merchant, m_trader, kPotion, -2),
       "SiteBuyItem"},
      {"a potion bought into the armour slot", make_shared<CSiteBuyItemMsg>(m_merchant, m_trader, kPotion, 0),
       "SiteBuyItem"},
      {"an item bought for a dead leader", make_shared<CSiteBuyItemMsg>(m_merchant, deadBuyer, kPotion, 1),
       "SiteBuyItem"},
      {"a garrison unit joins a far stack",
       make_shared<CStackSwapUnitMsg>(m_capital, m_raider, far.garrisonPosition, far.raiderPosition),
       "StackSwapUnit"},
      {"a sword handed to a far stack", make_shared<CStackExchangeItemMsg>(m_capital, m_raider, mySword),
       "StackExchangeItem"},
      {"a far stack takes a sword from the city",
       make_shared<CStackEquipItemMsg>(m_capital, m_raider, mySword, 1, 0), "StackEquipItem"},
      {"a potion used on a far unit", make_shared<CStackUsePotionMsg>(m_raider, far.leader, m_walker, potion),
       "StackUsePotion"},
      {"a wand in a far city used by a stack",
       make_shared<CCastWandScrollMsg>(m_raider, m_capital, far.wand, POINT{far.target.x, far.target.y}),
       "CastWandScroll"},
      {"another's stack attacks", make_shared<CStackBattleMsg>(foreign, m_walker), "StackBattle"},
      {"an attack out of turn", make_shared<CStackBattleMsg>(foreign, m_walker), "StackBattle", true},
      {"an attack on a far city", make_shared<CStackBattleMsg>(m_raider, m_botCapital), "StackBattle"},
      {"another's stack visits", make_shared<CStackVisitMsg>(foreign, m_merchant), "StackVisit"},
      {"a visit out of turn", make_shared<CStackVisitMsg>(foreign, m_merchant), "StackVisit", true},
      {"another's item sold", make_shared<CSiteSellItemMsg>(m_merchant, foreign, foreignSword),
       "SiteSellItem"},
      {"a spell bought out of turn", make_shared<CSiteBuySpellMsg>(m_merchant, anySpell), "SiteBuySpell",
       true},
      {"a unit hired into another's stack",
       make_shared<CSiteBuyUnitMsg>(m_merchant, foreign, kHumanSoldier, 1), "SiteBuyUnit"},
      {"another's unit trained", make_shared<CSiteTrainUnitMsg>(m_merchant, foreignLeader), "SiteTrainUnit"},
      {"another's city grown", make_shared<CCityGrowMsg>(m_botCapital), "VillageGrow"},
      {"a building ordered out of turn", make_shared<CCityBuildMsg>(kHealBuildings[0]), "CapitalBuildStruct",
       true},
      {"a bag picked up by another's stack", make_shared<CPickupBagMsg>(foreign, m_bag), "PickupBag"},
      {"a bag dropped by another's stack", make_shared<CDropBagMsg>(foreign, cell), "DropBag"},
      {"a rod planted by another's stack", make_shared<CDropRodMsg>(foreign, cell), "LeaderDropRod"},
      {"a rod broken by another's stack", make_shared<CBreakRodMsg>(foreign, CKelmoraID()), "LeaderBreakRod"},
      {"a rod broken from afar", make_shared<CBreakRodMsg>(m_planter, farRod), "LeaderBreakRod"},
      {"a bag closed out of turn", make_shared<CCloseBagMsg>(emptyBag), "CloseBag", true},
      {"a big mercenary hired at a place it does not fit",
       make_shared<CSiteBuyUnitMsg>(camp, hirer, kBigMercenary, oddPlace), "SiteBuyUnit"},
      {"a mercenary hired at place 7", make_shared<CSiteBuyUnitMsg>(camp, hirer, kBigMercenary, 7),
       "SiteBuyUnit"},
      {"a mercenary hired by a far stack", make_shared<CSiteBuyUnitMsg>(camp, m_raider, kBigMercenary, 0),
       "SiteBuyUnit"},
      {"a potion worn in place of the sword",
       make_shared<CStackEquipItemMsg>(m_capital, m_walker, cityPotion, kWeaponSlot, 1), "StackEquipItem"},
      {"an axe bought into the hand that holds a sword",
       make_shared<CSiteBuyItemMsg>(m_merchant, m_trader, kAxe, kWeaponSlot), "SiteBuyItem"},
      {"an item sold that the stack does not hold",
       make_shared<CSiteSellItemMsg>(m_merchant, m_trader, mySword), "SiteSellItem"},
      {"an item sold by a far stack", make_shared<CSiteSellItemMsg>(m_merchant, m_raider, raiderSword),
       "SiteSellItem"},
      {"an item bought by a far stack", make_shared<CSiteBuyItemMsg>(m_merchant, m_raider, kPotion, -1),
       "SiteBuyItem"},
      {"a far stack visits", make_shared<CStackVisitMsg>(m_raider, m_merchant), "StackVisit"},
      {"a bag picked up from afar", make_shared<CPickupBagMsg>(m_raider, m_bag), "PickupBag"},
      {"a spell bought with no stack by the mage", make_shared<CSiteBuySpellMsg>(mage, mageSpell),
       "SiteBuySpell"},
      {"a unit trained far from the trainer", make_shared<CSiteTrainUnitMsg>(trainer, soldier),
       "SiteTrainUnit"},
      {"a unit swapped to place 9", make_shared<CStackSwapUnitMsg>(m_capital, m_walker, 0, 9),
       "StackSwapUnit"},
      {"a unit enrolled at place 9", make_shared<CStackEnrollUnitMsg>(kHumanSoldier, m_capital, 9, ""),
       "StackEnrollUnit"},
      {"a sword worn in slot 5", make_shared<CStackEquipItemMsg>(m_capital, m_walker, mySword, 5, 1),
       "StackEquipItem"},
  };
  ExpectRefused(cases);
}

// The skirmish with the battle AI, so that the computer player fights.
class ForgedRequestsInBattle : public ForgedRequests
{
protected:
  void SetUp() override
  {
    InstallBattleAi();
    ForgedRequests::SetUp();
  }

  // A host's stack of a leader and a soldier beside a stack of the
  // computer player, and another such host's stack beside it; each has
  // room for one unit more.
  void Arrange(CKelmoraScenarioMap& map) override
  {
    m_fighter = MakeStack(map, m_host, {14, 20});
    m_rival = MakeStack(map, m_bot, {15, 20});
    m_neighbour = MakeStack(map, m_host, {13, 20});
    for (const CKelmoraID& stack : {m_fighter, m_neighbour})
    {
      // Room for one more unit than the soldier.
      ASSERT_TRUE(AddUnitModifier(&map, *FindObjectAs<CKelStack>(&map, &stack)->GetLeaderId(), kLeadership));
      bool added = false;
      for (int place = 0; place < 6 && !added; ++place)
      {
        added = GetUnitGroup(&map, stack)->GetUnitIdAt(place) == nullptr &&
                ApplyAddUnitToGroup(kHumanSoldier, stack, place, CTurnNumber(0), &map, 1);
      }
      EXPECT_TRUE(added);
    }
  }

  // A free place of the group, or -1.
  int FreePlace(const CKelmoraID& holder)
  {
    for (int place = 0; place < 6; ++place)
    {
      if (!UnitAt(holder, place).IsValid())
      {
        return place;
      }
    }
    return -1;
  }

  void Wound(const CKelmoraID& unit, int hp)
  {
    Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyChangeUnitHP(unit, hp, &map, 1)); }, {unit});
  }

  CKelmoraID m_fighter;
  CKelmoraID m_rival;
  CKelmoraID m_neighbour;
};

// While a battle waits for the host's answer, nothing of the stack that
// fights changes by a request: no unit leaves or joins, no item comes or
// goes, nothing is worn, drunk or dismissed. Each case is one the host may
// send when no battle is open.
TEST_F(ForgedRequestsInBattle, AStackThatFightsChangesByNoRequest)
{
  ASSERT_TRUE(IsWithinOneCell(Cell(m_fighter), Cell(m_neighbour)));
  const CKelmoraID leader = LeaderOf(m_fighter);
  std::vector<CKelmoraID> soldiers;
  int leaving = -1;
  for (int place = 0; place < 6; ++place)
  {
    const CKelmoraID unit = UnitAt(m_fighter, place);
    if (unit.IsValid() && !(unit == leader))
    {
      leaving = leaving < 0 ? place : leaving;
      soldiers.push_back(unit);
    }
  }
  ASSERT_FALSE(soldiers.empty());
  Wound(leader, -5);
  const int fighterFree = FreePlace(m_fighter);
  const int neighbourFree = FreePlace(m_neighbour);
  ASSERT_GE(fighterFree, 0);
  ASSERT_GE(neighbourFree, 0);
  const CKelmoraID neighbourLeader = LeaderOf(m_neighbour);
  int neighbourPlace = -1;
  for (int place = 0; place < 6; ++place)
  {
    const CKelmoraID unit = UnitAt(m_neighbour, place);
    neighbourPlace = unit.IsValid() && !(unit == neighbourLeader) ? place : neighbourPlace;
  }
  ASSERT_GE(neighbourPlace, 0);
  ArmLeader(m_fighter);
  const CKelmoraID potion = MakeItem(m_fighter, kHealPotion);
  const CKelmoraID carried = MakeItem(m_fighter, kAxe);
  const CKelmoraID sword = MakeItem(m_neighbour, kSword);
  // The host's stack attacks the computer player's; the battle waits for
  // the host's choice.
  CStackBattleMsg attack(m_fighter, m_rival);
  ASSERT_TRUE(m_game.SendToServer(attack));
  ASSERT_TRUE(m_game.WaitFor(CCmdBattleChooseActionMsg::kMsgName));
  ASSERT_TRUE(m_game.Settle());
  ASSERT_TRUE(OnServer<bool>([&](CKelmoraScenarioMap&) { return IsInOpenBattle(Logic(), m_fighter); }));

  using std::make_shared;
  const Case cases[] = {
      {"a unit leaves the fighting stack",
       make_shared<CStackSwapUnitMsg>(m_fighter, m_neighbour, leaving, neighbourFree), "StackSwapUnit"},
      {"a unit joins the fighting stack",
       make_shared<CStackSwapUnitMsg>(m_neighbour, m_fighter, neighbourPlace, fighterFree), "StackSwapUnit"},
      {"units change places in the fighting stack",
       make_shared<CStackSwapUnitMsg>(m_fighter, m_fighter, leaving, fighterFree), "StackSwapUnit"},
      {"an item handed out of the fighting stack",
       make_shared<CStackExchangeItemMsg>(m_fighter, m_neighbour, carried), "StackExchangeItem"},
      {"an item handed into the fighting stack",
       make_shared<CStackExchangeItemMsg>(m_neighbour, m_fighter, sword), "StackExchangeItem"},
      {"a sword worn in the fight",
       make_shared<CStackEquipItemMsg>(m_neighbour, m_fighter, sword, kWeaponSlot, 1), "StackEquipItem"},
      {"a potion drunk in the fight", make_shared<CStackUsePotionMsg>(m_fighter, leader, m_fighter, potion),
       "StackUsePotion"},
      {"a unit dismissed in the fight", make_shared<CStackDismissUnitMsg>(soldiers.front(), m_fighter),
       "StackDismissUnit"},
  };
  ExpectRefused(cases);
}

// The guard's own answers: a unit counts as in a group only when the group
// is the sender's and holds it; two holders stand together when they are
// one, a stack and the city it stands in or beside, or two stacks side by
// side outside any city.
TEST_F(ForgedRequests, TheGuardKnowsWhoseAndWhere)
{
  const CKelmoraID foreign = BotStack();
  const CKelmoraID foreignLeader = LeaderOf(foreign);
  const CKelmoraID walkerLeader = LeaderOf(m_walker);
  const CKelmoraID neighbour = NobleBeside(m_trader);
  const CKelmoraID byTheCity = NobleBeside(m_capital);
  // A stack one cell from where the lord's stack stands in its city.
  const MapPosition home = Cell(m_walker);
  CKelmoraID nextDoor;
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        for (int dy = -1; dy <= 1 && !nextDoor.IsValid(); ++dy)
        {
          for (int dx = -1; dx <= 1 && !nextDoor.IsValid(); ++dx)
          {
            nextDoor = MakeStackOf(map, kHumanNoble, m_host, {home.x + dx, home.y + dy});
          }
        }
      },
      {});
  ASSERT_TRUE(nextDoor.IsValid());
  ASSERT_TRUE(IsWithinOneCell(Cell(nextDoor), home));
  ASSERT_TRUE(m_village.IsValid());
  struct Case
  {
    const char* what;
    std::function<bool(const CRequestGuard&)> ask;
    bool expected;
  };
  const Case cases[] = {
      {"a unit in its own group", [&](const CRequestGuard& g) { return g.UnitIn(walkerLeader, m_walker); },
       true},
      {"a unit in another's group", [&](const CRequestGuard& g) { return g.UnitIn(foreignLeader, foreign); },
       false},
      {"a unit named with the wrong group",
       [&](const CRequestGuard& g) { return g.UnitIn(walkerLeader, m_capital); }, false},
      {"one holder", [&](const CRequestGuard& g) { return g.Together(m_walker, m_walker); }, true},
      {"a stack and its city", [&](const CRequestGuard& g) { return g.Together(m_capital, m_walker); }, true},
      {"a stack beside its city", [&](const CRequestGuard& g) { return g.Together(byTheCity, m_capital); },
       true},
      {"two stacks side by side", [&](const CRequestGuard& g) { return g.Together(m_trader, neighbour); },
       true},
      {"a city and a far stack", [&](const CRequestGuard& g) { return g.Together(m_capital, m_raider); },
       false},
      {"two far stacks", [&](const CRequestGuard& g) { return g.Together(m_trader, m_raider); }, false},
      {"a stack in its city and one beside it",
       [&](const CRequestGuard& g) { return g.Together(m_walker, byTheCity); }, false},
      {"another's stack", [&](const CRequestGuard& g) { return g.Together(foreign, foreign); }, false},
      {"a stack in its city and one a cell away",
       [&](const CRequestGuard& g) { return g.Together(m_walker, nextDoor); }, false},
      {"a stack a cell away and one in its city",
       [&](const CRequestGuard& g) { return g.Together(nextDoor, m_walker); }, false},
      {"a stack in its city and another city",
       [&](const CRequestGuard& g) { return g.Together(m_walker, m_village); }, false},
      {"another city and a stack in its city",
       [&](const CRequestGuard& g) { return g.Together(m_village, m_walker); }, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    bool answer = !c.expected;
    ASSERT_TRUE(m_game.RunOnServer([&] { answer = c.ask(CRequestGuard(Logic(), m_host)); }));
    EXPECT_EQ(answer, c.expected);
  }
}

// A drop shows its change on the client's own copy before the server has
// answered; when the server refuses the request, the sender gets the
// server's state of what it named back, and its copy is the server's again.
TEST_F(ForgedRequests, ARefusedDropGivesTheSenderBackTheServersState)
{
  const Far far = FarFromTheCapital();
  const CKelmoraID sword = MakeItem(m_capital, kSword);
  CKelDataCache* copy = m_game.GetClient()->GetDataCache();
  struct Case
  {
    const char* what;
    std::function<bool()> drop;
    std::shared_ptr<CNetMsg> request;
  };
  using std::make_shared;
  const Case cases[] = {
      {"a unit dragged between groups",
       [&] {
         return ApplySwapUnitPosition(far.garrisonPosition, m_capital, far.raiderPosition, m_raider, copy, 1);
       },
       make_shared<CStackSwapUnitMsg>(m_capital, m_raider, far.garrisonPosition, far.raiderPosition)},
      {"an item dragged between inventories",
       [&] { return ApplyExchangeItem(m_capital, m_raider, sword, copy, 1); },
       make_shared<CStackExchangeItemMsg>(m_capital, m_raider, sword)},
      {"an item dragged onto an equipment slot",
       [&]
       {
         const bool moved = ApplyExchangeItem(m_capital, m_raider, sword, copy, 1);
         // Worn when the leader may wear it.
         ApplyEquipItem(m_raider, sword, 1, copy, 1);
         return moved;
       },
       make_shared<CStackEquipItemMsg>(m_capital, m_raider, sword, 1, 1)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.drop());
    ASSERT_TRUE(m_game.SendToServer(*c.request));
    ASSERT_TRUE(m_game.Settle());
    ExpectCacheEqualsServer();
  }
}

// A request refused by its action answers the sender with a refresh of
// what its copy may show changed or marked busy: the player, whose bank a
// spell, a research, a spell bought or a building spends, and the city a
// dismissed leader's stack stands in.
TEST_F(ForgedRequests, ARefusalRefreshesWhatTheSenderMarkedBusy)
{
  const CKelmoraID noSpell("G000SS0999");
  const CKelmoraID noBuilding("G000BB0999");
  struct Case
  {
    const char* what;
    std::shared_ptr<CNetMsg> request;
    std::vector<CKelmoraID> refreshed;
  };
  using std::make_shared;
  const Case cases[] = {
      {"a spell cast that does not exist", make_shared<CSpellCastMsg>(noSpell, POINT{10, 10}), {m_host}},
      {"a spell researched that does not exist", make_shared<CSpellResearchMsg>(noSpell), {m_host}},
      {"a spell bought from a merchant", make_shared<CSiteBuySpellMsg>(m_merchant, noSpell), {m_host}},
      {"a building that does not exist", make_shared<CCityBuildMsg>(noBuilding), {m_host}},
      {"a leader dismissed from a stack of many",
       make_shared<CStackDismissLeaderMsg>(m_walker),
       {m_walker, m_capital}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const size_t before = m_game.refreshTypes.size();
    ASSERT_TRUE(m_game.SendToServer(*c.request));
    ASSERT_TRUE(m_game.Settle());
    std::set<int> types;
    for (size_t i = before; i < m_game.refreshTypes.size(); ++i)
    {
      types.insert(m_game.refreshTypes[i].begin(), m_game.refreshTypes[i].end());
    }
    for (const CKelmoraID& id : c.refreshed)
    {
      EXPECT_EQ(types.count(id.GetType()), 1u) << "no refresh of type " << id.GetType();
    }
  }
}

// Bytes that do not make a whole request, or claim more than a message may
// hold, are dropped by the server's dispatch: no handler runs and nothing
// changes.
TEST_F(ForgedRequests, MalformedMessagesAreDropped)
{
  CGiveResourceMsg gift(m_bot, 100);
  CStreamBits stream;
  ASSERT_TRUE(WriteNetMsg(gift, stream));
  const std::vector<unsigned char> whole(stream.GetData(), stream.GetData() + stream.GetSize());
  // The header claims fewer bytes than the body needs.
  std::vector<unsigned char> shortBody = whole;
  PutLE32(shortBody.data() + CNetMsg::kSizeOffset, static_cast<uint32_t>(CNetMsg::kHeaderSize + 1));
  // The header claims more than any message may hold.
  std::vector<unsigned char> oversized(CNetMsg::kMaxSize + 64, 0);
  std::copy(whole.begin(), whole.end(), oversized.begin());
  PutLE32(oversized.data() + CNetMsg::kSizeOffset, static_cast<uint32_t>(CNetMsg::kMaxSize + 64));
  struct Case
  {
    const char* what;
    std::vector<unsigned char> bytes;
    int available;
  };
  const Case cases[] = {
      {"cut inside the header", whole, 6},
      {"cut inside the body", whole, static_cast<int>(whole.size()) - 2},
      {"a body shorter than its fields", shortBody, static_cast<int>(shortBody.size())},
      {"larger than any message", oversized, static_cast<int>(oversized.size())},
  };
  const std::string snapshot = Snapshot();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        { m_game.GetServer()->GetDispatcher()->Dispatch(c.bytes.data(), kNetSingleClientId, c.available); }));
    ASSERT_TRUE(m_game.Settle());
    EXPECT_EQ(Snapshot(), snapshot);
  }
  EXPECT_FALSE(m_environment->HasLine("Action GiveResource failed.\n"));
}
}
