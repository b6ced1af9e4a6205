#include "GameHarness.h"
#include "ObjectFixtures.h"
#include "Rules/RulesFixture.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Base/Files/CStdFile.h"
#include "Base/Random.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CLoadScenarioFailureMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusMaxPlayerMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CMenusStartCashMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Lobby/CSaveGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Requests/CCloseBagMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Network2/NetIds.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace zvtest;

namespace
{
const CKelmoraID kServerGameCampaign("C000CC0001");

// A folder with the visitor scenario exported as "start.sg" and an empty
// save folder, and the server environment over them.
class ServerGame : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    std::filesystem::create_directories(m_dir / "saves");
    m_environment =
        std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), (m_dir / "saves").string());
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
    const std::string path = StartFile();
    CKelStreamEnvFile env(path.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
  }

  std::string StartFile() const { return (m_dir / "start.sg").string(); }
  std::string SaveFile(const std::string& name) const { return (m_dir / "saves" / name).string(); }

  // Starts the server on a new game of the start file.
  bool StartNew(CGameHarness& game) const
  {
    return game.Start(
        new CKelServerBuilderFull(StartFile().c_str(), kServerGameCampaign, 1, true, false, false, 1));
  }

  // Saves the game under the name and waits for the answer.
  static void Save(CGameHarness& game, const char* name)
  {
    CSaveGameMsg save(name);
    ASSERT_TRUE(game.SendToServer(save));
    ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName));
  }

  // Asks the lobby for everything a player chooses and starts the game.
  void PlayLobbyAndStart(CGameHarness& game)
  {
    CMenusReqVersionMsg version;
    ASSERT_TRUE(game.SendToServer(version));
    ASSERT_TRUE(game.WaitFor(CGameVersionMsg::kMsgName));
    CMenusReqInfoMsg info;
    ASSERT_TRUE(game.SendToServer(info));
    ASSERT_TRUE(game.WaitFor(CMenusAnsInfoMsg::kMsgName)) << ::testing::PrintToString(m_environment->Lines());
    CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
    ASSERT_TRUE(game.SendToServer(race));
    ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
    CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
    ASSERT_TRUE(game.SendToServer(lord));
    CMenusReqStartGameMsg start;
    ASSERT_TRUE(game.SendToServer(start));
    ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  }

  // The server's scenario, for work that runs on the server thread.
  static const CKelmoraScenarioMap& ServerMap(CGameHarness& game)
  {
    return *game.GetServer()->GetLogic()->GetScenarioMap();
  }

  // What the work answers about the server, taken on the server thread so
  // that the reading does not race the server's writing.
  template <class Work> static auto OnServer(CGameHarness& game, Work work)
  {
    decltype(work()) result{};
    EXPECT_TRUE(game.RunOnServer([&] { result = work(); }));
    return result;
  }

  static std::string ServerSnapshot(CGameHarness& game)
  {
    return OnServer(game, [&] { return SnapshotScenario(ServerMap(game)); });
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
};

// A new game from a file: the lobby answers, the start message comes after
// the objects in their batches, and the client's cache then holds every
// object of the server, byte for byte in its network form.
TEST_F(ServerGame, NewGameReachesTheClientWhole)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);

  ASSERT_GE(game.refreshTypes.size(), 9u);
  EXPECT_EQ(game.refreshTypes.front(), std::vector<int>{16});
  const auto start = std::find(game.received.begin(), game.received.end(), CStartScenarioMsg::kMsgName);
  const auto lastRefresh = std::find(game.received.rbegin(), game.received.rend(), CRefreshInfo::kMsgName);
  EXPECT_LT(lastRefresh.base() - 1 - game.received.begin(), start - game.received.begin());
  EXPECT_TRUE(
      m_environment->HasLine("SERVER: Client 16777215 has joined as player " + IdText(VisitorPlayer(2))));

  ASSERT_NE(game.GetClient()->GetDataCache(), nullptr);
  EXPECT_EQ(SnapshotScenario(game.GetClient()->GetDataCache()->GetObjects()), ServerSnapshot(game));
  // A new game starts with the easy difficulty and its first round begun;
  // two races always change places when shuffled, and the host's race then
  // goes first again.
  const auto [turn, difficulty, first] =
      OnServer(game,
               [&]
               {
                 const CScenarioInfo* info = GetScenarioInfo(&ServerMap(game));
                 return std::tuple(info->GetCurrentTurn().Get(), info->GetGameDifficulty().GetId(),
                                   info->GetRaceOrder().front().GetId());
               });
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(difficulty, LDifficultyLevel::L_EASY.GetId());
  EXPECT_EQ(first, LRaceCategory::L_HUMAN.GetId());
}

// A new game covers each player's map but for what its cities and stacks
// see: the human player's only stack stands at (30, 30).
TEST_F(ServerGame, NewGameRefogsEveryPlayer)
{
  const std::string path = (m_dir / "fogged.sg").string();
  {
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeRulesScenario();
    CKelStreamEnvFile env(path.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
  }
  CGameHarness game;
  ASSERT_TRUE(
      game.Start(new CKelServerBuilderFull(path.c_str(), kServerGameCampaign, 1, true, false, false, 1)));
  PlayLobbyAndStart(game);
  const std::vector<bool> fogged =
      OnServer(game,
               [&]
               {
                 const CKelmoraScenarioMap& map = ServerMap(game);
                 return std::vector<bool>{GetPlayerCellFog(&map, VisitorPlayer(2), {30, 30}),
                                          GetPlayerCellFog(&map, VisitorPlayer(2), {15, 15}),
                                          GetPlayerCellFog(&map, VisitorPlayer(2), {0, 0}),
                                          GetPlayerCellFog(&map, VisitorPlayer(1), {15, 15}),
                                          GetPlayerCellFog(&map, VisitorPlayer(3), {15, 15})};
               });
  EXPECT_EQ(fogged, (std::vector<bool>{false, true, true, false, true}));
}

// A client's turn action before the first turn (a client with a slot, in
// the lobby) is refused by the request's check and said so; other actions
// reach their rules, which refuse them and say so. Neither changes anything.
TEST_F(ServerGame, ActionsBeforeTheFirstTurn)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
  CStackMoveMsg move(CKelmoraID("S005ST0001"), POINT{1, 1}, POINT{2, 2}, {});
  ASSERT_TRUE(game.SendToServer(move));
  CCloseBagMsg close(CKelmoraID("S005BG0001"));
  ASSERT_TRUE(game.SendToServer(close));
  ASSERT_TRUE(game.PumpUntil([&] { return m_environment->HasLine("Action CloseBag failed.\n"); }));
  EXPECT_TRUE(m_environment->HasLine("Action StackMove failed.\n"));
}

// A save keeps the folder the settings name, describes the saving player and
// the turn in its header, and is answered with its bare name; loaded again
// as a saved game it gives the same objects and the same random sequence.
TEST_F(ServerGame, SaveAndReloadGiveTheSameGame)
{
  std::string before;
  std::vector<int> drawn;
  {
    CGameHarness game;
    ASSERT_TRUE(StartNew(game));
    PlayLobbyAndStart(game);
    ASSERT_NO_FATAL_FAILURE(Save(game, "../elsewhere/Quick Save"));
    for (int i = 0; i < 5; ++i)
    {
      drawn.push_back(Random(1000));
    }
    before = ServerSnapshot(game);
  }
  ASSERT_TRUE(std::filesystem::exists(SaveFile("Quick Save.sg")));
  EXPECT_FALSE(std::filesystem::exists(m_dir / "elsewhere"));
  CSaveDescriptionBlock block;
  CKelmoraID scenario;
  ASSERT_TRUE(ReadSaveFileHeader(SaveFile("Quick Save.sg").c_str(), &scenario, block.Data()));
  EXPECT_EQ(std::string(block.GetPlayerName().c_str()), "Edda");
  EXPECT_EQ(block.GetCurrentTurn(), 1);
  EXPECT_EQ(block.GetPlayerRace(), LRaceCategory::L_HUMAN.GetId());

  SeedRandom(12345);
  CGameHarness again;
  ASSERT_TRUE(again.Start(new CKelServerBuilderFull(SaveFile("Quick Save.sg").c_str(), kServerGameCampaign, 1,
                                                    false, false, false, 1)));
  std::vector<int> redrawn;
  for (int i = 0; i < 5; ++i)
  {
    redrawn.push_back(Random(1000));
  }
  EXPECT_EQ(redrawn, drawn);
  EXPECT_EQ(ServerSnapshot(again), before);
}

// A scenario that fails to load leaves the server without a map: the lobby
// answers its questions with the load failure and nothing else.
TEST_F(ServerGame, FailedLoadIsToldToTheClient)
{
  CGameHarness game;
  const std::string missing = (m_dir / "missing.sg").string();
  ASSERT_TRUE(
      game.Start(new CKelServerBuilderFull(missing.c_str(), kServerGameCampaign, 1, true, false, false, 1)));
  EXPECT_FALSE(OnServer(game, [&] { return game.GetServer()->GetLogic()->HasScenario(); }));
  CMenusReqInfoMsg info;
  ASSERT_TRUE(game.SendToServer(info));
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CLoadScenarioFailureMsg::kMsgName, 3));
  EXPECT_EQ(game.CountReceived(CMenusAnsInfoMsg::kMsgName), 0);
  EXPECT_EQ(game.CountReceived(CMenusAnsRaceMsg::kMsgName), 0);
  EXPECT_EQ(game.CountReceived(CStartScenarioMsg::kMsgName), 0);
  const std::vector<std::string> lines = m_environment->Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line)
                          { return line.rfind("SERVER: Failure to load scenario 'INVALID-ID'", 0) == 0; }));
}

// Every lord's stack waits in its capital, led by a leader of the lord's
// kind: a fighter for a warrior, an explorer for a diplomat, a mage for a
// mage.
void ExpectLordLeaders(const CKelmoraScenarioMap& map)
{
  for (const CKelmoraID& playerId : *GetPlayerList(&map))
  {
    SCOPED_TRACE(IdText(playerId));
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(&map, &playerId);
    const CCapital* capital = GetPlayerCapital(playerId, &map);
    ASSERT_TRUE(capital != nullptr && capital->GetStackId() != nullptr);
    const CKelStack* stack = FindObjectAs<CKelStack>(&map, capital->GetStackId());
    ASSERT_NE(stack, nullptr);
    const CKelUnit* leader = FindObjectAs<CKelUnit>(&map, stack->GetLeaderId());
    ASSERT_NE(leader, nullptr);
    const IUsLeader* type = CastToLeader(leader->GetUnitType());
    ASSERT_TRUE(type != nullptr && type->GetCategory() != nullptr);
    const LLordCategory lord = *player->GetLordCategory();
    const LLeaderCategory& wanted = lord == LLordCategory::L_WARRIOR    ? LLeaderCategory::L_FIGHTER
                                    : lord == LLordCategory::L_DIPLOMAT ? LLeaderCategory::L_EXPLORER
                                                                        : LLeaderCategory::L_MAGE;
    EXPECT_EQ(*type->GetCategory(), wanted);
  }
}

// The sample scenarios, from the 48-cell one to the 96-cell one, start in
// single play and reach the client whole, each lord's leader in its capital.
TEST_F(ServerGame, SampleScenariosStart)
{
  for (const char* name : {"emberfall.sg", "fourcrowns.sg", "ashenfork.sg", "greatmarch.sg"})
  {
    SCOPED_TRACE(name);
    const std::string path = (RootDir() / "Exports" / name).string();
    CGameHarness game;
    ASSERT_TRUE(
        game.Start(new CKelServerBuilderFull(path.c_str(), kServerGameCampaign, 1, true, false, false, 1)));
    ASSERT_TRUE(OnServer(game, [&] { return game.GetServer()->GetLogic()->HasScenario(); }))
        << ::testing::PrintToString(m_environment->Lines());
    PlayLobbyAndStart(game);
    ASSERT_NE(game.GetClient()->GetDataCache(), nullptr);
    EXPECT_EQ(game.GetClient()->GetDataCache()->GetObjects().GetObjectCount(),
              OnServer(game, [&] { return ServerMap(game).GetObjectCount(); }));
    EXPECT_EQ(SnapshotScenario(game.GetClient()->GetDataCache()->GetObjects()), ServerSnapshot(game));
    ASSERT_TRUE(game.RunOnServer([&] { ExpectLordLeaders(ServerMap(game)); }));
  }
}

// Loading a saved game takes the random sequence from the file's header
// only when the header was read and holds a state: an export without one
// and a missing file both leave the sequence as it was.
TEST_F(ServerGame, RandomStateOnlyFromAReadHeaderThatHoldsOne)
{
  const std::string noState = StartFile();
  const std::string missing = (m_dir / "missing.sg").string();
  for (const std::string& path : {noState, missing})
  {
    SCOPED_TRACE(path);
    int index = 0;
    uint32_t table[kRandomTableSize];
    GetRandomState(&index, table);
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i)
    {
      expected.push_back(Random(1000));
    }
    SetRandomState(index, table);
    CGameHarness game;
    ASSERT_TRUE(
        game.Start(new CKelServerBuilderFull(path.c_str(), kServerGameCampaign, 1, false, false, false, 1)));
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
    {
      drawn.push_back(Random(1000));
    }
    EXPECT_EQ(drawn, expected);
  }
}

// Lobby settings, kick-outs and saves from a client that is not the host
// are refused and logged, and change nothing; the same from the host take
// effect.
TEST_F(ServerGame, OnlyTheHostChangesTheLobbyAndSaves)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  const uint32_t stranger = 4660;
  struct Case
  {
    std::shared_ptr<CNetMsg> message;
    const char* refusal;
  };
  const Case cases[] = {
      {std::make_shared<CMenusDiffLevelMsg>(LDifficultyLevel::L_HARD), "change the difficulty"},
      {std::make_shared<CMenusStartCashMsg>(500, 700), "change the start cash"},
      {std::make_shared<CMenusMaxPlayerMsg>(4), "change the number of players"},
      {std::make_shared<CReqKickOutPlayerMsg>(kNetSingleClientId), "kick a player out"},
      {std::make_shared<CSaveGameMsg>("Stolen"), "save the game"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.refusal);
    ASSERT_TRUE(game.DeliverToServer(*c.message, stranger));
    EXPECT_TRUE(m_environment->HasLine(std::string("SERVER: Client 00004660 is not the host and may not ") +
                                       c.refusal));
  }
  CKelServerLogic* logic = game.GetServer()->GetLogic();
  // Difficulty, start gold and mana, and whether the host holds a slot.
  const auto lobby = [&]
  {
    return OnServer(game,
                    [&]
                    {
                      return std::tuple(GetScenarioInfo(&ServerMap(game))->GetGameDifficulty().GetId(),
                                        logic->GetStartGold(), logic->GetStartMana(),
                                        logic->FindSlotByClient(kNetSingleClientId) != nullptr);
                    });
  };
  EXPECT_EQ(lobby(), std::tuple(LDifficultyLevel::L_EASY.GetId(), 0, 0, true));
  EXPECT_FALSE(std::filesystem::exists(SaveFile("Stolen.sg")));

  for (const Case& c : cases)
  {
    if (std::string(c.refusal) != "kick a player out")
    {
      ASSERT_TRUE(game.DeliverToServer(*c.message, kNetSingleClientId));
    }
  }
  EXPECT_EQ(lobby(), std::tuple(LDifficultyLevel::L_HARD.GetId(), 500, 700, true));
  EXPECT_TRUE(std::filesystem::exists(SaveFile("Stolen.sg")));
}

// The host can kick out neither itself nor a client that is not in the
// session.
TEST_F(ServerGame, KickOfTheHostOrAnUnknownClientIsRefused)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  for (const uint32_t kicked : {kNetSingleClientId, 77u, kNetServerId})
  {
    CReqKickOutPlayerMsg kick(kicked);
    ASSERT_TRUE(game.SendToServer(kick));
    char line[64];
    std::snprintf(line, sizeof line, "SERVER: Client %08u cannot be kicked out", kicked);
    EXPECT_TRUE(game.PumpUntil([&] { return m_environment->HasLine(line); })) << line;
  }
  EXPECT_TRUE(OnServer(
      game, [&] { return game.GetServer()->GetLogic()->FindSlotByClient(kNetSingleClientId) != nullptr; }));
  EXPECT_FALSE(m_environment->HasLine("SERVER: Client 16777215 has left the session"));
}

// A message too large for the send buffer is not sent: the server logs it
// and tells its caller; the next message goes out as usual.
TEST_F(ServerGame, MessageThatDoesNotFitIsAFailedSend)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  ky_vector<CPathPoint> longPath;
  longPath.resize(CNetMsg::kMaxSize / sizeof(CPathPoint) + 1);
  CStackMoveMsg tooLarge(CKelmoraID("S005ST0001"), POINT{1, 1}, POINT{2, 2}, longPath);
  CKelChatMsg small({}, LRaceCategory::L_HUMAN, kNetSingleClientId, "hello", "Edda");
  bool largeSent = true;
  bool smallSent = false;
  ASSERT_TRUE(game.RunOnServer(
      [&]
      {
        largeSent = game.GetServer()->Send(tooLarge, kNetSingleClientId);
        smallSent = game.GetServer()->Send(small, kNetSingleClientId);
      }));
  EXPECT_FALSE(largeSent);
  EXPECT_TRUE(smallSent);
  EXPECT_TRUE(
      m_environment->HasLine(std::string("server: error sending message [") + CStackMoveMsg::kMsgName + "]"));
  ASSERT_TRUE(game.WaitFor(CKelChatMsg::kMsgName));
  EXPECT_EQ(game.CountReceived(CStackMoveMsg::kMsgName), 0);
}

// A client that leaves is written to the log and its slot is free again.
TEST_F(ServerGame, ClientLeavingFreesItsSlot)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  game.LeaveSession();
  ASSERT_TRUE(
      game.PumpUntil([&] { return m_environment->HasLine("SERVER: Client 16777215 has left the session"); }));
  const auto [found, free, started] =
      OnServer(game,
               [&]
               {
                 const PlayerSlot* slot =
                     game.GetServer()->GetLogic()->FindSlotByRace(LRaceCategory::L_HUMAN);
                 return std::tuple(slot != nullptr, slot != nullptr && slot->IsFree(),
                                   slot != nullptr && slot->started);
               });
  ASSERT_TRUE(found);
  EXPECT_TRUE(free);
  EXPECT_FALSE(started);
}

// Start cash from the host is clamped into 0..2000 and shown in the lobby.
TEST_F(ServerGame, StartCashIsClamped)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  CMenusReqRaceMsg race(LRaceCategory::L_UNDEAD);
  ASSERT_TRUE(game.SendToServer(race));
  CMenusStartCashMsg cash(-5, 2500);
  ASSERT_TRUE(game.SendToServer(cash));
  const auto stored = [&]
  {
    return OnServer(game,
                    [&]
                    {
                      return std::pair(game.GetServer()->GetLogic()->GetStartGold(),
                                       game.GetServer()->GetLogic()->GetStartMana());
                    });
  };
  ASSERT_TRUE(game.PumpUntil([&] { return stored().second == 2000; }));
  EXPECT_EQ(stored().first, 0);
}
}

namespace
{
// A failed save leaves the earlier save of the same name as it was and no
// file of its own behind; the player is told that it failed.
TEST_F(ServerGame, AFailedSaveKeepsTheEarlierSave)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  CSaveGameMsg save("Quick Save");
  ASSERT_TRUE(game.SendToServer(save));
  ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName));
  const std::string earlier = ReadFile(SaveFile("Quick Save.sg"));
  ASSERT_FALSE(earlier.empty());

  // A unit that was never set up cannot be written: the next save fails
  // half-way through the object list.
  const CKelmoraID unset = ScenarioId(kVisitorScenario, "UN", 90);
  bool inserted = false;
  ASSERT_TRUE(game.RunOnServer(
      [&]
      { inserted = game.GetServer()->GetLogic()->GetScenarioMap()->InsertObject(new CKelUnit(&unset)); }));
  ASSERT_TRUE(inserted);
  ASSERT_TRUE(game.SendToServer(save));
  ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName, 2));
  const std::vector<std::string> lines = m_environment->Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line)
                          { return line.rfind("SERVER: Failure saving game 'S005SC0000'", 0) == 0; }));
  EXPECT_EQ(ReadFile(SaveFile("Quick Save.sg")), earlier);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "saves"), {}), 1);
}

// A name with an accent, typed in the game's ANSI text, is written to disk
// in UTF-8 and answered in the game's text again.
TEST_F(ServerGame, AccentedSaveNamesAreUtf8OnDisk)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  CSaveGameMsg save("D\xe9"
                    "but Saga");
  ASSERT_TRUE(game.SendToServer(save));
  ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName));
  EXPECT_TRUE(std::filesystem::exists(SaveFile("D\xc3\xa9"
                                               "but Saga.sg")));
  EXPECT_FALSE(std::filesystem::exists(SaveFile("D\xe9"
                                                "but Saga.sg")));
  const auto answer = std::find_if(game.played.rbegin(), game.played.rend(),
                                   [](const std::unique_ptr<CCommandMsg>& command) {
                                     return dynamic_cast<const CCmdGameSavedMsg*>(command.get()) != nullptr;
                                   });
  ASSERT_NE(answer, game.played.rend());
  EXPECT_STREQ(static_cast<const CCmdGameSavedMsg&>(**answer).GetName().c_str(), "D\xe9"
                                                                                 "but Saga");
}

// The host moves first whatever place its race had: here the race that the
// shuffle of a new game puts second.
TEST_F(ServerGame, TheHostsRaceMovesFirst)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  CMenusReqRaceMsg race(LRaceCategory::L_UNDEAD);
  ASSERT_TRUE(game.SendToServer(race));
  ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
  const auto order = [&]
  {
    return OnServer(game,
                    [&]
                    {
                      std::vector<int32_t> ids;
                      for (const LRaceCategory& race : GetScenarioInfo(&ServerMap(game))->GetRaceOrder())
                      {
                        ids.push_back(race.GetId());
                      }
                      return ids;
                    });
  };
  ASSERT_EQ(order(), (std::vector<int32_t>{LRaceCategory::L_HUMAN.GetId(), LRaceCategory::L_UNDEAD.GetId()}));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  EXPECT_EQ(order(), (std::vector<int32_t>{LRaceCategory::L_UNDEAD.GetId(), LRaceCategory::L_HUMAN.GetId()}));
}

// The host's start cash reaches every player's bank: the other player's
// bank grows by exactly the cash, the host's (raised by the single-play
// bonus first) by at least it.
TEST_F(ServerGame, StartCashReachesEveryBank)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  const auto bank = [&](int player)
  {
    return OnServer(game,
                    [&]
                    {
                      const CKelmoraID id = VisitorPlayer(player);
                      return FindObjectAs<CKelPlayer>(&ServerMap(game), &id)->GetBank();
                    });
  };
  const CCurrency otherBefore = bank(1);
  CMenusStartCashMsg cash(300, 40);
  ASSERT_TRUE(game.SendToServer(cash));
  PlayLobbyAndStart(game);
  CCurrency expected = otherBefore;
  CCurrency added;
  added.Clear();
  added.Set(0, 300);
  for (int kind = 1; kind < CCurrency::kKinds; ++kind)
  {
    added.Set(kind, 40);
  }
  expected += added;
  EXPECT_TRUE(bank(1) == expected);
  const CCurrency host = bank(2);
  EXPECT_FALSE(host.IsAnyLess(added));
}

// A chat line comes back to its sender too, whichever races it names.
TEST_F(ServerGame, AChatLineReachesItsSender)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  PlayLobbyAndStart(game);
  CKelChatMsg line({LRaceCategory::L_UNDEAD}, LRaceCategory::L_UNDEAD, 0, "well met", "");
  ASSERT_TRUE(game.SendToServer(line));
  ASSERT_TRUE(game.WaitFor(CKelChatMsg::kMsgName));
}

// A command group that is open when a client starts (a proposal waiting for
// its answer) is sent to it again after its start message.
TEST_F(ServerGame, AnOpenCommandGroupIsSentAgainToAStartingClient)
{
  CGameHarness game;
  ASSERT_TRUE(StartNew(game));
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
  ASSERT_TRUE(game.RunOnServer(
      [&]
      {
        CCmdProposeAllianceMsg proposal(VisitorPlayer(1), VisitorPlayer(2));
        game.GetServer()->GetLogic()->SendToPlayers(proposal);
      }));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CCmdProposeAllianceMsg::kMsgName, 2));
  const auto started = std::find(game.received.begin(), game.received.end(), CStartScenarioMsg::kMsgName);
  ASSERT_NE(started, game.received.end());
  EXPECT_EQ(std::count(started, game.received.end(), CCmdProposeAllianceMsg::kMsgName), 1);
}

// The generator's state in a save is taken only for a saved game (new game
// 0) whose settings keep the sequence (random 0). A new game from the same
// file draws as one from a file without a state does.
TEST_F(ServerGame, RandomStateOnlyForASavedGameThatKeepsItsSequence)
{
  std::vector<int> saved;
  {
    CGameHarness game;
    ASSERT_TRUE(StartNew(game));
    PlayLobbyAndStart(game);
    ASSERT_NO_FATAL_FAILURE(Save(game, "Quick Save"));
    for (int i = 0; i < 5; ++i)
    {
      saved.push_back(Random(1000));
    }
  }
  int index = 0;
  uint32_t table[kRandomTableSize];
  GetRandomState(&index, table);
  // The draws after loading the file with the flags, from the state above.
  const auto drawsAfterLoading = [&](const std::string& path, bool newGame, bool random)
  {
    SetRandomState(index, table);
    CGameHarness game;
    EXPECT_TRUE(game.Start(
        new CKelServerBuilderFull(path.c_str(), kServerGameCampaign, 1, newGame, random, false, 1)));
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
    {
      drawn.push_back(Random(1000));
    }
    return drawn;
  };
  const std::string save = SaveFile("Quick Save.sg");
  EXPECT_EQ(drawsAfterLoading(save, false, false), saved);
  EXPECT_EQ(drawsAfterLoading(save, false, true), drawsAfterLoading(StartFile(), false, true));
  EXPECT_EQ(drawsAfterLoading(save, true, false), drawsAfterLoading(StartFile(), true, false));
  EXPECT_EQ(drawsAfterLoading(save, true, true), drawsAfterLoading(StartFile(), true, true));
  EXPECT_NE(drawsAfterLoading(save, false, true), saved);
}
}
