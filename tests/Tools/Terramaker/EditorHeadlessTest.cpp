/*
 * Takes scenarios from the editor to a running game: they are built by visitors or by
 * CreateNewScenario, stored in a database or an export under a temporary folder, then opened again
 * or loaded by a game server. The EditorHeadless fixture supplies the folder, the storage settings
 * and a log that the tests print or check. In the game tests the server has to be started and its
 * scenario loaded before PlayLobbyAndStart talks to it, and server state is read only inside
 * RunOnServer.
 */
#include "EditorFixture.h"
#include "GameHarness.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Base/CLogFile.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/NewScenario.h"
#include "Terramaker/Session/ScenarioSaving.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
constexpr int kApply = CScenarioVisitor::kChange;
// The same id that BuildScenario sets as the scenario's campaign, so the server starts with the
// campaign the exported scenario carries.
const CKelmoraID kHeadlessCampaign("C000CC0001");

// A log that keeps its lines for the test.
class CHeadlessRecordingLog : public CLogFile
{
public:
  CHeadlessRecordingLog() : CLogFile("") {}
  // The text is copied into a string, so the caller's buffer need not outlive the call, and the
  // base class's WriteLine is not called.
  void WriteLine(const char* text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// The editor's storage over a scenario database and an exports folder of a
// temporary folder.
class EditorHeadless : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on loaded
    // game data.
    ASSERT_TRUE(LoadProcessGlobalData());
    m_storage.database = true;
    m_storage.scenarios = MakeScenarioDatabase(m_dir);
    m_storage.exports = (m_dir / "exports").string();
    std::filesystem::create_directories(m_storage.exports);
    // The storage holds only the address of the log, and copies of the storage share that same
    // log.
    m_storage.log = &m_log;
  }

  // Builds a 48-cell scenario through the editor's visitors only.
  std::unique_ptr<CKelmoraScenarioMap> BuildScenario()
  {
    std::unique_ptr<CKelmoraScenarioMap> owned = MakeEmptyEditorScenario(48);
    IKelmoraObjectMap* map = owned.get();
    // A named constant because ApplyChangeObjective takes the number by address; this objective
    // has no target object, so the id is null.
    const int twelve = 12;
    EXPECT_TRUE(ApplyInfoText("Two lords meet at the ford", "Headless Ford", "tests", map, kApply));
    // The order of creation fixes the numbers used further down: the two players' capitals are
    // fortifications 1 and 2, which makes the village number 3.
    EXPECT_TRUE(ApplyAddPlayer(WarriorLordOf(LRaceCategory::L_HUMAN), {1, 1}, map, kApply));
    EXPECT_TRUE(ApplyAddPlayer(WarriorLordOf(LRaceCategory::L_UNDEAD), {40, 40}, map, kApply));
    EXPECT_TRUE(ApplyInfoCampaign(CKelmoraID("C000CC0001"), map, kApply));
    EXPECT_TRUE(ApplyInfoNumber(2, 2, 3, LDifficultyLevel::L_AVERAGE, map, kApply));
    EXPECT_TRUE(ApplyAddScenarioHint(CTurnNumber(1), "Hold the ford", map, kApply));
    EXPECT_TRUE(ApplyAddScenarioHint(CTurnNumber(3), "The dead march", map, kApply));
    EXPECT_TRUE(ApplyChangeObjective(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, &twelve, map, kApply));
    EXPECT_TRUE(ApplyCreateVillage({12, 2}, map, kApply));
    EXPECT_TRUE(ApplyCreateRuin({20, 2}, "RUIN1", "RUIN1L", map, kApply));
    EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_MERCHANT, {26, 2}, "MERCH", "IMERCH", map, kApply));
    EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_MAGE_TOWER, {32, 2}, "MAGE", "IMAGE", map, kApply));
    EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_MERCENARIES, {38, 2}, "CAMP", "ICAMP", map, kApply));
    EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_TRAINER, {26, 20}, "TRAIN", "ITRAIN", map, kApply));
    EXPECT_TRUE(ApplyCreateCrystal(LResourceType::L_GOLD, {20, 14}, map, kApply));
    EXPECT_TRUE(ApplyCreateLandmark(FirstLandmarkType(), {30, 14}, map, kApply));
    // Lays nine pieces, x from 8 to 16; the one at 16 is erased below, which leaves eight.
    for (int x = 8; x <= 16; ++x)
    {
      EXPECT_TRUE(ApplyCreateRoad({x, 24}, map, kApply));
    }
    EXPECT_TRUE(ApplyCreateBag({20, 26}, "BAG1", map, kApply));
    // Moves and erasures.
    EXPECT_TRUE(ApplyMoveFortification(EditorObject("FO", 3), {12, 8}, map, kApply));
    EXPECT_TRUE(ApplyMoveRuin(EditorObject("RU", 1), {20, 4}, map, kApply));
    EXPECT_TRUE(ApplyMoveCrystal(EditorObject("CR", 1), {23, 17}, map, kApply));
    // The new cell lies on the road laid above, so the saved scenario also has a bag and a road
    // sharing a cell.
    EXPECT_TRUE(ApplyMoveBag(EditorObject("BG", 1), {12, 24}, map, kApply));
    EXPECT_TRUE(ApplyEraseRoad(EditorRoad({16, 24}), map, kApply));
    EXPECT_TRUE(ApplyEraseLandmark(EditorObject("MM", 1), map, kApply));
    // Site 4 is the trainer, the fourth site created. Another trainer is then made elsewhere, so
    // creating after an erasure is covered too and the scenario ends with four sites.
    EXPECT_TRUE(ApplyEraseSite(EditorObject("SI", 4), map, kApply));
    EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_TRAINER, {32, 20}, "TRAIN", "ITRAIN", map, kApply));
    // Hint 2 is the one for turn 3; the hint for turn 1 stays.
    EXPECT_TRUE(ApplyDelScenarioHint(EditorObject("HI", 2), map, kApply));
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // inconsistencies found.
    EXPECT_EQ(ListScenarioInconsistencies(*owned), std::vector<std::string>{});
    return owned;
  }

  // Members are destroyed in reverse order, so the log outlives the storage that points to it, and
  // the folder object goes last.
  TempDir m_dir;
  CHeadlessRecordingLog m_log;
  EditorStorage m_storage;
};

// Asks the lobby for everything a player chooses and starts the game.
void PlayLobbyAndStart(CGameHarness& game)
{
  // The requests go out in the order of the lobby's steps, with a wait for the answer before the
  // next step. A failed ASSERT leaves only this function, so the calling test still runs on to its
  // next line.
  CMenusReqVersionMsg version;
  ASSERT_TRUE(game.SendToServer(version));
  ASSERT_TRUE(game.WaitFor(CGameVersionMsg::kMsgName));
  CMenusReqInfoMsg info;
  ASSERT_TRUE(game.SendToServer(info));
  ASSERT_TRUE(game.WaitFor(CMenusAnsInfoMsg::kMsgName));
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  ASSERT_TRUE(game.SendToServer(race));
  ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
  // No answer is awaited here; the wait for the start message below covers both this request and
  // the next.
  ASSERT_TRUE(game.SendToServer(lord));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
}

// A scenario built only through the editor's changes is saved into the
// scenario database and exported; both open again for editing without an
// invalid object, hold what was built, and the game's server starts a
// headless single-player game on the export.
TEST_F(EditorHeadless, BuiltScenarioSavesExportsReopensAndStartsAGame)
{
  std::unique_ptr<CKelmoraScenarioMap> built = BuildScenario();
  // The flag chooses the target: false saves into the database, true writes the export file.
  ASSERT_TRUE(SaveScenario(*built, false, m_storage).ok) << ::testing::PrintToString(m_log.lines);
  ASSERT_TRUE(SaveScenario(*built, true, m_storage).ok) << ::testing::PrintToString(m_log.lines);

  const EditorSession fromDatabase(*built->GetScenarioId(), "", m_storage);
  ASSERT_TRUE(fromDatabase.HasScenario()) << fromDatabase.GetError();
  ExpectSameObjects(*built, *fromDatabase.GetScenarioMap());

  EditorStorage files = m_storage;
  // Only the copy is switched to files, so m_storage still points at the database. This session
  // finds the scenario by its file name, which comes from the name given in BuildScenario.
  files.database = false;
  const EditorSession fromExport(*built->GetScenarioId(), SanitizeFileName("Headless Ford"), files);
  ASSERT_TRUE(fromExport.HasScenario()) << fromExport.GetError();
  ExpectSameObjects(*built, *fromExport.GetScenarioMap(), false);
  // Covers both saves and both openings, since they share one log: a single line written by any of
  // them fails the test.
  EXPECT_EQ(m_log.lines, std::vector<std::string>{});

  // Declared before the game so that it is destroyed after it and is still there while the game
  // shuts down.
  CTestServerEnvironment environment(m_storage.scenarios, (m_dir / "saves").string());
  std::filesystem::create_directories(m_dir / "saves");
  const std::string path = ExportFilePath(m_storage.exports, "Headless Ford");
  CGameHarness game;
  ASSERT_TRUE(
      game.Start(new CKelServerBuilderFull(path.c_str(), kHeadlessCampaign, 1, true, false, false, 1)));
  // The server's state is read on the server thread, which writes it.
  bool loaded = false;
  ASSERT_TRUE(game.RunOnServer([&] { loaded = game.GetServer()->GetLogic()->HasScenario(); }));
  ASSERT_TRUE(loaded) << ::testing::PrintToString(environment.Lines());
  PlayLobbyAndStart(game);
  ASSERT_NE(game.GetClient()->GetDataCache(), nullptr);
  // Starts at -1, which no object count can equal, so a value that was never written cannot pass
  // the comparison.
  int serverObjects = -1;
  ASSERT_TRUE(game.RunOnServer(
      [&] { serverObjects = game.GetServer()->GetLogic()->GetScenarioMap()->GetObjectCount(); }));
  // Compares only the number of objects held by client and server, not their contents.
  EXPECT_EQ(game.GetClient()->GetDataCache()->GetObjects().GetObjectCount(), serverObjects);
}

// A scenario made by the new-scenario menu's creation, saved into the
// scenario database, is started by the game's server from the database:
// the human player's first turn begins (the strategic map's first picture)
// and the game goes on to the next turn after the computer's.
TEST_F(EditorHeadless, NewScenarioOfTheEditorStartsAGameFromTheDatabase)
{
  const NewScenarioRequest request{"Fresh Meadow", 48, {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD}};
  CKelmoraID id;
  // The creation also stores the scenario and hands back its id, which is all the server gets to
  // find it in the database.
  ASSERT_TRUE(CreateNewScenario(request, m_storage, &id)) << ::testing::PrintToString(m_log.lines);

  CTestServerEnvironment environment(m_storage.scenarios, (m_dir / "saves").string());
  std::filesystem::create_directories(m_dir / "saves");
  CGameHarness game;
  ASSERT_TRUE(game.Start(new CKelServerBuilderFull(id, kHeadlessCampaign, 1, true, false, 1)));
  bool loaded = false;
  ASSERT_TRUE(game.RunOnServer([&] { loaded = game.GetServer()->GetLogic()->HasScenario(); }));
  ASSERT_TRUE(loaded) << ::testing::PrintToString(environment.Lines());
  PlayLobbyAndStart(game);
  ASSERT_TRUE(game.WaitFor(CCmdTurnInfoMsg::kMsgName));
  ASSERT_TRUE(game.Settle());
  // Counted after the game has settled and before the turn is ended, because a message arriving
  // later would count towards the two awaited below.
  const int infos = game.CountReceived(CCmdTurnInfoMsg::kMsgName);
  CReqEndTurnMsg end;
  ASSERT_TRUE(game.SendToServer(end));
  // Waits for two messages beyond the earlier count: with one received so far, the total must
  // reach three, so a single further message is not enough.
  EXPECT_TRUE(game.WaitFor(CCmdTurnInfoMsg::kMsgName, infos + 2))
      << ::testing::PrintToString(environment.Lines());
}

// Saving the same scenario twice keeps one copy of every object in the
// scenario database.
TEST_F(EditorHeadless, SavingTwiceKeepsOneCopyOfEveryObject)
{
  std::unique_ptr<CKelmoraScenarioMap> built = BuildScenario();
  ASSERT_TRUE(SaveScenario(*built, false, m_storage).ok);
  ASSERT_TRUE(SaveScenario(*built, false, m_storage).ok);

  char id[11];
  built->GetScenarioId()->ToString(id);
  const std::string database = m_storage.scenarios + "/";
  // The rows are counted for this scenario's id. BuildScenario leaves three fortifications (two
  // capitals and a village) and four sites, so a second save that added rows instead of replacing
  // them would give six and eight.
  EXPECT_EQ(CountRows(database + "SObjMap.dbf", id), built->GetObjectCount());
  EXPECT_EQ(CountRows(database + "SFort.dbf", id), GetFortificationList(built.get())->GetCount());
  EXPECT_EQ(CountRows(database + "SSite.dbf", id), GetSiteList(built.get())->GetCount());

  // Reads the database straight through the stream, without an EditorSession. The map is made with
  // the saved id first, because the stream takes its scenario id from it.
  auto loaded = std::make_unique<CKelmoraScenarioMap>(*built->GetScenarioId());
  CKelStreamEnvDB env(loaded->GetScenarioId(), CKelStreamEnvDB::kModeRead, m_storage.scenarios.c_str());
  ASSERT_TRUE(loaded->Stream(&env)) << (env.HasError() ? env.GetError() : "");
  EXPECT_EQ(loaded->GetObjectCount(), built->GetObjectCount());
  ExpectSameObjects(*built, *loaded);
}
}
