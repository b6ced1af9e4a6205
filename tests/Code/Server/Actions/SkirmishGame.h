/*
 * Builds a small, known two-player game and drives it through a real server and client. SetUp
 * edits a sample scenario in memory, saves the result to a temporary directory, starts the server
 * on that file and sends the lobby's messages until the scenario has started. Tests then send
 * requests through the client, and after each one the client's copy of the objects is compared
 * with the server's. The fixture keeps only ids and cells; objects are looked up again on the
 * server's thread at every read. Derived fixtures change the game by overriding the virtual hooks,
 * which SetUp consults before the server runs or while it starts.
 */
#pragma once

#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CCityGrowMsg.h"
#include "Client/Requests/CDropRodMsg.h"
#include "Client/Requests/CPickupBagMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Requests/CStackVisitMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/Income.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zvtest
{
inline const CKelmoraID kSkirmishCampaign("C000CC0001");
// Names the scenario for the map and for both streams, reading and writing, so the three have to
// agree.
inline const CKelmoraID kEmberfall("S201SC0000");
// The human leader who plants rods, and the merchant's first ware.
inline const CKelmoraID kHumanRodLeader("G000UU1104");
inline const CKelmoraID kPotion("G000IG0006");

// A new stack of the player led by the rod planter on the cell, or on the
// nearest cell that takes one.
inline CKelmoraID MakeStack(CKelmoraScenarioMap& map, const CKelmoraID& player, const MapPosition& wanted)
{
  const CKelStackList* stacks = GetStackList(&map);
  // The create call does not hand back the new id, so the ids from before are copied here and the
  // new stack is found as the one that is not among them.
  std::vector<CKelmoraID> before(stacks->Begin(), stacks->End());
  MapPosition cell = wanted;
  // Trial calls pass 0 as the last argument, the real one below passes 1. Only x grows: for a
  // wanted cell of 28,24 the trials are at 28, 29 and 30, and if all three are refused the real
  // call goes to 31,24 untried, where a refusal is reported as a failure.
  for (int ring = 1; ring < 4 && !ApplyCreateStack(kHumanRodLeader, cell, CTurnNumber(0), &map, 0); ++ring)
  {
    cell = {wanted.x + ring, wanted.y};
  }
  EXPECT_TRUE(ApplyCreateStack(kHumanRodLeader, cell, CTurnNumber(0), &map, 1));
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    if (std::find(before.begin(), before.end(), *it) == before.end())
    {
      // Creation takes no player, so the owner is set in a second step, once the id is known.
      EXPECT_TRUE(ApplyChangeStackOwner(*it, &player, &map, 1));
      return *it;
    }
  }
  ADD_FAILURE() << "no stack made";
  return CKelmoraID();
}

// The sample skirmish of two lords, the host playing the humans against the
// undead computer player, with a few stacks of its own set out for the map
// actions. Every read of the server runs on its thread.
class SkirmishGame : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_environment = std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), m_dir.Path().string());
    // Has to come before the server starts, since the builder is given the path of the file
    // written here.
    PrepareScenario();
    if (NetworkGame())
    {
      // The two builders differ only in the sixth argument, which is true for the network game.
      ASSERT_TRUE(m_game.StartHost(
          new CKelServerBuilderFull(File().c_str(), kSkirmishCampaign, 1, true, false, true, 1)));
    }
    else
    {
      ASSERT_TRUE(m_game.Start(
          new CKelServerBuilderFull(File().c_str(), kSkirmishCampaign, 1, true, false, false, 1)));
    }
    CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
    ASSERT_TRUE(m_game.SendToServer(race));
    // The lobby goes step by step: the lord is sent only after the race has been answered.
    ASSERT_TRUE(m_game.WaitFor(CMenusAnsRaceMsg::kMsgName));
    CMenusReqLordMsg lord(Lord(), 2, "Edda");
    ASSERT_TRUE(m_game.SendToServer(lord));
    CMenusReqStartGameMsg start;
    ASSERT_TRUE(m_game.SendToServer(start));
    ASSERT_TRUE(m_game.WaitFor(CStartScenarioMsg::kMsgName));
    // Tests begin from a quiet state, with the messages of the scenario's start already dealt
    // with.
    ASSERT_TRUE(m_game.Settle());
  }

  // The sample with a rod planter of the humans two cells below a neutral
  // crystal, a human stack near the undead capital, whose stack is gone and
  // whose garrison lies dead, and a
  // bank that pays for everything.
  void PrepareScenario()
  {
    CKelmoraScenarioMap map(kEmberfall);
    {
      const std::string sample = (RootDir() / "Exports" / "emberfall.sg").string();
      CKelStreamEnvFile env(sample.c_str(), &kEmberfall);
      ASSERT_TRUE(map.Stream(&env)) << env.GetError();
    }
    // The sample must hold one player of each of these two races, as both results are used
    // unchecked.
    m_host = *FindPlayerByRace(LRaceCategory::L_HUMAN, &map)->GetId();
    m_bot = *FindPlayerByRace(LRaceCategory::L_UNDEAD, &map)->GetId();
    CCurrency bank;
    bank.Clear();
    bank.Set(0, 5000);
    // Starts at 1 because kind 0 was given its 5000 above.
    for (int kind = 1; kind < CCurrency::kKinds; ++kind)
    {
      bank.Set(kind, 500);
    }
    ASSERT_TRUE(ApplyChangePlayerBank(m_host, bank, &map, 1));
    // These cells are fixed numbers taken to match the sample, not looked up in it. The rod cell
    // 28,23 lies between the crystal at 28,22 and the planter's wanted cell 28,24; the planter may
    // end up further along x if its cell is taken.
    m_crystal = {28, 22};
    m_rodCell = {28, 23};
    m_planter = MakeStack(map, m_host, {28, 24});
    const CCapital* botCapital = GetPlayerCapital(m_bot, &map);
    ASSERT_NE(botCapital, nullptr);
    m_botCapital = *botCapital->GetId();
    ASSERT_NE(botCapital->GetStackId(), nullptr);
    ASSERT_TRUE(ApplyEraseStack(*botCapital->GetStackId(), &map, 1));
    CKelUnitGroup::IdSet guards;
    // The ids are gathered first, so the loop does not walk the group while its units are being
    // changed.
    botCapital->GetGroup()->CollectUnitIds(&guards);
    for (const CKelmoraID& guard : guards)
    {
      ASSERT_TRUE(ApplyChangeUnitHP(guard, -9999, &map, 1));
    }
    m_raider = MakeStack(map, m_host, {30, 30});
    m_capital = *GetPlayerCapital(m_host, &map)->GetId();
    // No stack is made for the walker: it is the one already standing in the host's capital.
    m_walker = *GetPlayerCapital(m_host, &map)->GetStackId();
    const CKelBagList* bags = GetBagList(&map);
    for (auto it = bags->Begin(); it != bags->End(); ++it)
    {
      const CKelBag* bag = FindObjectAs<CKelBag>(&map, &it->first);
      // There is no break, so the last bag with x below 24 is kept; if none matched, the id would
      // stay as it was constructed.
      if (bag->GetPosition()->x < 24)
      {
        m_bag = it->first;
      }
    }
    const CKelSiteList* sites = GetSiteList(&map);
    for (auto it = sites->Begin(); it != sites->End(); ++it)
    {
      const CKelSiteMerchant* merchant = FindObjectAs<CKelSiteMerchant>(&map, &*it);
      // The typed lookup gives null for a site that is not a merchant, which is how the other
      // sites are passed over. The last match wins here too.
      if (merchant != nullptr && merchant->GetPosition()->y < 24)
      {
        m_merchant = *it;
      }
    }
    const MapPosition merchantCell = *FindObjectAs<CKelSite>(&map, &m_merchant)->GetPosition();
    // With a merchant at 20,10 the trader is wanted at 19,12, and MakeStack may shift it along
    // that row up to 22,12.
    m_trader = MakeStack(map, m_host, {merchantCell.x - 1, merchantCell.y + 2});
    const CFortificationList* forts = GetFortificationList(&map);
    for (auto it = forts->Begin(); it != forts->End(); ++it)
    {
      const CKelVillage* village = FindObjectAs<CKelVillage>(&map, &*it);
      if (village != nullptr && CKelmoraID::Equal(village->GetOwnerId(), &m_host))
      {
        m_village = *it;
      }
    }
    // Runs after all the ids above are set, so an override can use them, and before the save, so
    // what it adds reaches the server.
    Arrange(map);
    // The same Stream call read the sample above; the direction comes from the stream object. The
    // cast gives the null a pointer type, so that this constructor is chosen.
    CKelStreamEnvFile env(File().c_str(), &kEmberfall, static_cast<const void*>(nullptr));
    ASSERT_TRUE(map.Stream(&env)) << env.GetError();
  }

  // What a game of the fixture adds to the sample before it is saved.
  virtual void Arrange(CKelmoraScenarioMap& /*map*/) {}
  // The host's lord.
  virtual LLordCategory Lord() const { return LLordCategory::L_WARRIOR; }
  // Hosted as a network game over TCP rather than single play.
  virtual bool NetworkGame() const { return false; }

  // Same file name as the sample but in the temporary directory, so the sample itself is never
  // overwritten.
  std::string File() const { return (m_dir / "emberfall.sg").string(); }
  // Call it inside work handed to the server's thread, as the methods below do.
  CKelServerLogic* Logic() { return m_game.GetServer()->GetLogic(); }

  // T cannot be deduced from a lambda, so callers name it, as in OnServer<int>. The result should
  // be a copy: a pointer brought back may be compared with null but not followed, because its
  // object belongs to the server's thread.
  template <class T> T OnServer(const std::function<T(CKelmoraScenarioMap&)>& read)
  {
    // Returned as it is if the work could not be run, alongside the recorded failure.
    T value{};
    EXPECT_TRUE(m_game.RunOnServer([&] { value = read(*Logic()->GetScenarioMap()); }));
    return value;
  }

  // Null once the stack is gone. Cell, Movement and Inside follow the pointer directly, so they
  // need a stack that exists.
  const CKelStack* Stack(CKelmoraScenarioMap& map, const CKelmoraID& id)
  {
    return FindObjectAs<CKelStack>(&map, &id);
  }

  MapPosition Cell(const CKelmoraID& stack)
  {
    return OnServer<MapPosition>([&](CKelmoraScenarioMap& map) { return *Stack(map, stack)->GetPosition(); });
  }

  int Movement(const CKelmoraID& stack)
  {
    return OnServer<int>([&](CKelmoraScenarioMap& map) { return Stack(map, stack)->GetMovement(); });
  }

  bool Inside(const CKelmoraID& stack)
  {
    return OnServer<bool>([&](CKelmoraScenarioMap& map)
                          { return Stack(map, stack)->GetInsideId() != nullptr; });
  }

  CCurrency Bank()
  {
    return OnServer<CCurrency>([&](CKelmoraScenarioMap& map)
                               { return FindObjectAs<CKelPlayer>(&map, &m_host)->GetBank(); });
  }

  // The path the strategic view would send: the path search's cells, and a
  // stack in a city steps out onto the cell next to the city's corner.
  ky_vector<CPathPoint> PathTo(const CKelmoraID& stack, const MapPosition& target)
  {
    ky_vector<CPathPoint> points;
    EXPECT_TRUE(m_game.RunOnServer(
        [&]
        {
          CKelmoraScenarioMap& map = *Logic()->GetScenarioMap();
          CStackMovePath path(&map, stack, target, false, true, false);
          CStackMovePath::Points all;
          path.GetPoints(&all, true);
          const CKelStack* walker = Stack(map, stack);
          // The order of the tests matters: the inside id is checked before it is followed, and
          // the list before its front is read. With the corner at 10,10, a path of 10,10 then
          // 11,11 then 12,12 is sent as 11,11 then 12,12.
          if (walker->GetInsideId() != nullptr && !all.empty() &&
              GetFortificationCorner(*walker->GetInsideId(), &map) ==
                  MapPosition{all.front().x, all.front().y})
          {
            all.erase(all.begin());
          }
          for (const CPathPoint& point : all)
          {
            points.push_back(point);
          }
        }));
    return points;
  }

  void Move(const CKelmoraID& stack, const ky_vector<CPathPoint>& path, const MapPosition& destination)
  {
    // Returns before the front of an empty path would be read below.
    ASSERT_FALSE(path.empty()) << "no path to " << destination.x << "," << destination.y;
    // The start sent is the first cell of the path, not the cell the stack stands on. The
    // destination travels separately, and nothing here requires the path to end there.
    CStackMoveMsg move(stack, POINT{path.front().x, path.front().y}, POINT{destination.x, destination.y},
                       path);
    Request(move);
  }

  // A request the server refuses does not fail here; the copies must match all the same, and the
  // tests look for the refusal in the log or in a snapshot.
  void Request(CNetMsg& request)
  {
    ASSERT_TRUE(m_game.SendToServer(request));
    ASSERT_TRUE(m_game.Settle());
    ExpectCacheEqualsServer();
  }

  // The client's copy against the server's objects, once the client has
  // everything the server sent: the computer player may still be acting.
  void ExpectCacheEqualsServer()
  {
    const CKelmoraScenarioMap& client = m_game.GetClient()->GetDataCache()->GetObjects();
    std::string differing;
    // The comparison runs only at a moment when the client has taken the server's last message, so
    // a change still on its way is not mistaken for a difference.
    ASSERT_TRUE(m_game.RunCaughtUp([&] { differing = DifferingObjects(*Logic()->GetScenarioMap(), client); }))
        << "the server never stopped sending";
    EXPECT_EQ(differing, "") << "objects of the client's copy that differ from the server's";
  }

  // Ends the host's turn; the computer player ends its own and the host's
  // next turn begins.
  void EndTurn()
  {
    // Counted before the request goes out, so that an early answer is not missed. Two more are
    // awaited, one for the computer player's turn and one for the host's next: from 1 the wait is
    // for 3.
    const int infos = m_game.CountReceived(CCmdTurnInfoMsg::kMsgName);
    CReqEndTurnMsg end;
    ASSERT_TRUE(m_game.SendToServer(end));
    ASSERT_TRUE(m_game.WaitFor(CCmdTurnInfoMsg::kMsgName, infos + 2));
    ASSERT_TRUE(m_game.Settle());
    ExpectCacheEqualsServer();
  }

  const CCmdTurnInfoMsg* LastTurnInfo() const
  {
    // Searches from the newest command back. The type check is what makes the cast valid, and the
    // result still belongs to the harness's list; null means none was played.
    for (auto it = m_game.played.rbegin(); it != m_game.played.rend(); ++it)
    {
      if ((*it)->GetType() == kCmdTurnInfo)
      {
        return static_cast<const CCmdTurnInfoMsg*>(it->get());
      }
    }
    return nullptr;
  }

  // Covers everything in the harness's list, so a test of one action compares the counts before
  // and after it.
  int CountPlayed(int type) const
  {
    return static_cast<int>(std::count_if(m_game.played.begin(), m_game.played.end(),
                                          [type](const auto& command)
                                          { return command->GetType() == type; }));
  }

  // Members are destroyed in reverse order: the game goes first, then the environment, and the
  // directory with the scenario file last. Keep this order.
  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  CGameHarness m_game;
  // Ids rather than pointers, because the map that PrepareScenario fills is local to it, while the
  // server loads its own from the file.
  CKelmoraID m_host;
  CKelmoraID m_bot;
  CKelmoraID m_capital;
  CKelmoraID m_botCapital;
  CKelmoraID m_walker;
  CKelmoraID m_planter;
  CKelmoraID m_raider;
  CKelmoraID m_trader;
  CKelmoraID m_bag;
  CKelmoraID m_merchant;
  CKelmoraID m_village;
  MapPosition m_crystal;
  MapPosition m_rodCell;
};

}
