#include "HeadlessHost.h"
#include "MessageBytes.h"
#include "ObjectFixtures.h"
#include "RefreshSamples.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Client/Chat/CKelChatMsg.h"
#include "Client/Chat/ILoveChat.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdEndTurnMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Lobby/CConnectMsg.h"
#include "Client/Lobby/CDisconnectMsg.h"
#include "Client/Lobby/CJoinGameMsg.h"
#include "Client/Lobby/CLoadScenarioFailureMsg.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/ClientTexts.h"
#include "Client/Session/INotifyPlayerList.h"
#include "Scenario/Players/CKelPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace zvtest;

namespace
{
class CChatSpy : public ILoveChat
{
public:
  void OnChat(const LRaceCategory* race, const char* text) override
  {
    lines.push_back(std::string(race ? "race " : "none ") + text);
    if (leaveOnChat)
    {
      client->RemoveChatListener(this);
    }
  }
  CKelClient* client = nullptr;
  bool leaveOnChat = false;
  std::vector<std::string> lines;
};

class CListSpy : public INotifyPlayerList
{
public:
  void OnPlayerListChanged(const ky_vector<CPlayerListEntry>& list) override
  {
    sizes.push_back(int(list.size()));
  }
  std::vector<int> sizes;
};

class ClientSession : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    EnsureShell();
    // The identifier and the player placeholder, so that a line shows both.
    SetClientTextSource([](const char* textId) { return std::string(textId) + " %PLAYER%"; });
    client = std::make_unique<CKelClient>(&host);
  }
  void TearDown() override
  {
    client.reset();
    SetClientTextSource(nullptr);
  }

  void Deliver(CNetMsg& message)
  {
    const Bytes bytes = WriteMessage(message);
    ASSERT_FALSE(bytes.empty());
    host.dispatcher.Dispatch(bytes.data(), 1, static_cast<int>(bytes.size()));
  }
  void Start(CKelmoraID player)
  {
    CStartScenarioMsg start(ScenarioId(1, "SC", 0), player, 1);
    Deliver(start);
  }

  CHeadlessHost host;
  std::unique_ptr<CKelClient> client;
  const CKelmoraID me = PlayerId(1, 1);
  const CKelmoraID rival = PlayerId(1, 2);
};

// Menus at first, the game once the scenario starts, the end of the game
// only for an end addressed to this player or to all.
TEST_F(ClientSession, SwitchesPhasesAsTheSessionMovesOn)
{
  ASSERT_NE(host.phase, nullptr);
  EXPECT_EQ(host.phase->kind, "menus");
  Start(me);
  EXPECT_EQ(client->GetOwnPlayerId(), me);
  EXPECT_EQ(host.phase->kind, "game first");
  EXPECT_EQ(client->GetPhase(), host.phase);

  // The screens let every command go as soon as it starts.
  struct CAcknowledger : CNotifyCommand
  {
    void OnCommandStart(CCommandMsg* command) override { command->Acknowledge(); }
  } acknowledger;
  client->GetCommandQueue()->AddNotify(&acknowledger);
  client->SetCommandsEnabled(true);
  CCmdScenarioEndMsg elsewhere(ScenarioId(1, "SC", 0), CKelmoraID(), rival, 1);
  elsewhere.SetPlayerId(rival);
  client->GetCommandQueue()->Enqueue(elsewhere);
  PumpMainThread();
  EXPECT_EQ(host.phase->kind, "game first");

  CCmdScenarioEndMsg mine(ScenarioId(1, "SC", 0), CKelmoraID(), me, 1);
  mine.SetPlayerId(me);
  client->GetCommandQueue()->Enqueue(mine);
  PumpMainThread();
  EXPECT_EQ(host.phase->kind, "end");
  EXPECT_EQ(client->GetCommandQueue()->GetPendingCount(), 0);
  client->GetCommandQueue()->RemoveNotify(&acknowledger);
}

// The history keeps the last 50 lines; a listener that leaves during its
// call does not disturb the others; connect, join and leave lines are
// left out for this client's own player.
TEST_F(ClientSession, KeepsChatLinesAndTellsListeners)
{
  CChatSpy leaving;
  CChatSpy staying;
  leaving.client = client.get();
  leaving.leaveOnChat = true;
  EXPECT_TRUE(client->AddChatListener(&leaving));
  EXPECT_TRUE(client->AddChatListener(&staying));
  EXPECT_FALSE(client->AddChatListener(&staying));

  CKelChatMsg chat({}, LRaceCategory::L_DWARF, 7, "Line 0", "Ann");
  Deliver(chat);
  for (int i = 1; i <= 50; ++i)
  {
    client->AddChatLine(nullptr, ("Line " + std::to_string(i)).c_str());
  }
  const auto history = client->GetChatHistory();
  ASSERT_EQ(history.size(), 50u);
  EXPECT_STREQ(history.front().text.c_str(), "Line 1");
  EXPECT_STREQ(history.back().text.c_str(), "Line 50");
  EXPECT_EQ(leaving.lines, std::vector<std::string>{"race Line 0"});
  EXPECT_EQ(staying.lines.size(), 51u);
  EXPECT_FALSE(client->RemoveChatListener(&leaving));

  staying.lines.clear();
  CConnectMsg own(client->GetNetworkId());
  Deliver(own);
  CConnectMsg other(0x1234);
  Deliver(other);
  Start(me);
  CJoinGameMsg meJoining(me, "Me");
  Deliver(meJoining);
  EXPECT_EQ(staying.lines.size(), 1u);
  EXPECT_EQ(staying.lines[0].rfind("none ", 0), 0u);
}

// A player joining is named with its race as the data cache knows it.
TEST_F(ClientSession, JoinLineCarriesThePlayersRace)
{
  Start(me);
  auto scenario = MakeSavedScenario(1);
  PlayerSetup setup;
  setup.number = 2;
  setup.lord = SampleLord(LRaceCategory::L_UNDEAD, LLordCategory::L_WARRIOR);
  scenario->InsertObject(MakePlayer(setup).release());
  auto refresh = ReceivedRefresh(*scenario);
  ASSERT_NE(refresh, nullptr);
  client->GetCommandQueue()->ApplyRefreshInfo(*refresh);
  ASSERT_NE(FindObjectAs<CKelPlayer>(client->GetDataCache(), &rival), nullptr);

  CJoinGameMsg joining(rival, "Rook");
  Deliver(joining);
  CDisconnectMsg leaving(rival, "Rook");
  Deliver(leaving);
  // The lines are the interface's texts with the player's name.
  const auto history = client->GetChatHistory();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].race, &LRaceCategory::L_UNDEAD);
  EXPECT_STREQ(history[0].text.c_str(), "X005TA0532 Rook");
  EXPECT_STREQ(history[1].text.c_str(), "X006TA0002 Rook");

  // A turn beginning says whose it is, in one line, for a person or a
  // computer player alike; the player's own says nothing.
  const struct
  {
    CKelmoraID player;
    bool others;
    bool line;
  } cases[] = {{rival, true, true}, {me, true, false}, {rival, false, true}};
  for (const auto& c : cases)
  {
    CPlayerListMsg list;
    list.AddEntry(LRaceCategory::L_HUMAN, client->GetNetworkId(), "Me", false, true);
    list.AddEntry(LRaceCategory::L_UNDEAD, c.others ? 0x4444 : 1, "Rook", !c.others, c.others);
    Deliver(list);
    const std::size_t before = client->GetChatHistory().size();
    CCmdBeginTurnMsg begin(c.player);
    client->OnCommandEnd(&begin);
    const auto lines = client->GetChatHistory();
    ASSERT_EQ(lines.size(), before + (c.line ? 1 : 0));
    if (c.line)
    {
      EXPECT_EQ(std::string(lines.back().text.c_str()).rfind("X005TA0085 ", 0), 0u)
          << lines.back().text.c_str();
      EXPECT_EQ(lines.back().race, &LRaceCategory::L_UNDEAD);
    }
  }
}

// The end of the player's own turn names each other player still in the
// lobby: the game went on without them.
TEST_F(ClientSession, OwnEndOfTurnNamesThoseStillInTheLobby)
{
  Start(me);
  const struct
  {
    uint32_t client;
    bool free;
    bool started;
    bool named;
  } cases[] = {{0x4444, false, false, true}, {0x4444, false, true, false}, {1, true, false, false}};
  for (const auto& c : cases)
  {
    CPlayerListMsg list;
    list.AddEntry(LRaceCategory::L_HUMAN, client->GetNetworkId(), "Me", false, false);
    list.AddEntry(LRaceCategory::L_UNDEAD, c.client, "Rook", c.free, c.started);
    Deliver(list);
    const std::size_t before = client->GetChatHistory().size();
    CCmdEndTurnMsg end(1);
    end.SetPlayerId(me);
    client->OnCommandEnd(&end);
    const auto lines = client->GetChatHistory();
    ASSERT_EQ(lines.size(), before + (c.named ? 1 : 0)) << c.client << c.started;
    if (c.named)
    {
      EXPECT_STREQ(lines.back().text.c_str(), "X006TA0080 Rook");
      EXPECT_EQ(lines.back().race, &LRaceCategory::L_UNDEAD);
    }
  }
}

// Losing the server or the own connection shows the box, and closing it
// returns to the menus; another client leaving shows nothing. A failed load
// goes back at once.
TEST_F(ClientSession, SessionLossShowsTheBoxThenReturnsToTheMenus)
{
  client->OnPlayerLeft(0x4444);
  EXPECT_TRUE(host.boxes.empty());
  client->OnPlayerLeft(1);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0], "X006TA0082 %PLAYER%") << "the box says the interface's text";
  EXPECT_EQ(host.boxOwner, client.get());
  // The link closing after the host's orderly end adds no second box.
  client->OnSessionLost(NetLoss::kCut);
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.returnsToMenus, 0);
  client->OnMessageBoxClosed();
  EXPECT_EQ(host.returnsToMenus, 1);

  CLoadScenarioFailureMsg failed;
  Deliver(failed);
  EXPECT_EQ(host.returnsToMenus, 2);
}

// Each way out of a network game has its own box.
TEST_F(ClientSession, EachWayOutSaysWhatHappened)
{
  const struct
  {
    const char* way;
    std::function<void(CKelClient&)> happen;
    std::string box;
  } cases[] = {
      {"host ended", [](CKelClient& c) { c.OnPlayerLeft(1); }, "X006TA0082"},
      {"sent away", [](CKelClient& c) { c.OnPlayerLeft(c.GetNetworkId()); }, "X006TA0085"},
      {"host stopped", [](CKelClient& c) { c.OnSessionLost(NetLoss::kCut); }, "X006TA0083"},
      {"host silent", [](CKelClient& c) { c.OnSessionLost(NetLoss::kSilent); }, "X006TA0084"},
      {"own game stalled", [](CKelClient& c) { c.OnSessionLost(NetLoss::kDropped); }, "X006TA0120"},
      {"host could not read", [](CKelClient& c) { c.OnSessionLost(NetLoss::kRefused); }, "X006TA0121"},
  };
  for (const auto& c : cases)
  {
    CHeadlessHost own;
    CKelClient fresh(&own);
    c.happen(fresh);
    ASSERT_EQ(own.boxes.size(), 1u) << c.way;
    EXPECT_EQ(own.boxes[0].substr(0, 10), c.box) << c.way;
  }
}

// A new player list replaces the old one and reaches the listeners, also
// when it is empty.
TEST_F(ClientSession, PlayerListReachesItsListeners)
{
  CListSpy spy;
  EXPECT_TRUE(client->AddPlayerListListener(&spy));
  CPlayerListMsg two;
  two.AddEntry(LRaceCategory::L_HUMAN, 1, "", true, false);
  two.AddEntry(LRaceCategory::L_DWARF, 0x00FFFFFF, "Ann", false, true);
  Deliver(two);
  EXPECT_EQ(client->GetPlayerList().size(), 2u);
  CPlayerListMsg none;
  Deliver(none);
  EXPECT_TRUE(client->GetPlayerList().empty());
  EXPECT_EQ(spy.sizes, (std::vector<int>{2, 0}));
  EXPECT_TRUE(client->RemovePlayerListListener(&spy));
  EXPECT_FALSE(client->RemovePlayerListListener(&spy));
}

// The next campaign scenario is asked for, and the cache goes until its
// refresh arrives, with the last chapter's chat; changed objects reach the
// current phase.
TEST_F(ClientSession, NextScenarioFreesTheCacheAndTheChat)
{
  Start(me);
  auto scenario = MakeSavedScenario(1);
  auto refresh = ReceivedRefresh(*scenario);
  client->GetCommandQueue()->ApplyRefreshInfo(*refresh);
  ASSERT_NE(client->GetDataCache(), nullptr);
  EXPECT_EQ(host.phase->shown.size(), std::size_t(scenario->GetObjectCount()));
  client->AddChatLine(nullptr, "said in the first chapter");
  ASSERT_EQ(client->GetChatHistory().size(), 1u);

  EXPECT_TRUE(client->RequestNextScenario(nullptr, NetIdSet()));
  EXPECT_EQ(host.sent, std::vector<std::string>{CNextScenarioMsg::kMsgName});
  EXPECT_EQ(client->GetDataCache(), nullptr);
  EXPECT_TRUE(client->GetChatHistory().empty());
}
}
