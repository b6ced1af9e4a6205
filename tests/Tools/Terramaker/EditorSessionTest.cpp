#include "EditorFixture.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include "Base/CLogFile.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Terramaker/Model/ScenarioRemoval.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/NewScenario.h"
#include "Terramaker/Session/ScenarioSaving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
class CRecordingLog : public CLogFile
{
public:
  CRecordingLog() : CLogFile("") {}
  void WriteLine(const char* text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class EditorSessionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_storage.database = true;
    m_storage.scenarios = MakeScenarioDatabase(m_dir);
    m_storage.exports = (m_dir / "exports").string();
    std::filesystem::create_directories(m_storage.exports);
    m_storage.log = &m_log;
  }

  EditorStorage FileStorage() const
  {
    EditorStorage files = m_storage;
    files.database = false;
    return files;
  }

  TempDir m_dir;
  CRecordingLog m_log;
  EditorStorage m_storage;
};

TEST(EditorFileNames, CleanedFromTheScenarioName)
{
  const struct
  {
    std::string name;
    std::string file;
  } cases[] = {
      {"Plain Name", "Plain Name"},
      {"Dark:Age?", "Dark_Age_"},
      {"a/b\\c", "a_b_c"},
      {"*\"<>|+'", "_______"},
      {"tab\there\x01", "tab_here_"},
      {"", ""},
      {std::string(300, 'x'), std::string(263, 'x')},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SanitizeFileName(c.name), c.file);
  }
  EXPECT_EQ(ExportFilePath("exports", "Dark:Age"), "exports/Dark_Age.sg");
  EXPECT_EQ(ExportFilePath("exports", ""), "");
}

// The export's description block carries the information and the player
// of the first race; a name that makes no file name is refused.
TEST_F(EditorSessionTest, ExportFillsTheDescriptionBlock)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEditorScenario();
  ASSERT_TRUE(ExportScenarioFile(*map, m_storage).ok) << ::testing::PrintToString(m_log.lines);
  CKelmoraID id;
  CSaveDescriptionBlock block;
  ASSERT_TRUE(
      ReadSaveFileHeader(ExportFilePath(m_storage.exports, "Editor scenario").c_str(), &id, block.Data()));
  EXPECT_EQ(id, *map->GetScenarioId());
  EXPECT_EQ(std::string(block.GetName().c_str()), "Editor scenario");
  EXPECT_EQ(std::string(block.GetCreator().c_str()), "tests");
  EXPECT_EQ(block.GetMapSize(), 48);
  EXPECT_EQ(block.GetRaceCount(), 2);
  EXPECT_EQ(block.GetPlayerRace(), LRaceCategory::L_HUMAN.GetId());
  EXPECT_FALSE(std::string(block.GetPlayerName().c_str()).empty());

  GetScenarioInfo(map.get())->SetName("", "", "");
  const SaveResult nameless = ExportScenarioFile(*map, m_storage);
  EXPECT_FALSE(nameless.ok);
  EXPECT_FALSE(nameless.error.empty());
}

// An export that cannot be written leaves the file it would replace as it
// was, and leaves no half-written file beside it.
TEST_F(EditorSessionTest, FailedExportKeepsTheFileItReplaces)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEditorScenario();
  ASSERT_TRUE(ExportScenarioFile(*map, m_storage).ok);
  const std::string path = ExportFilePath(m_storage.exports, "Editor scenario");
  const std::string before = ReadFile(path);
  ASSERT_FALSE(before.empty());

  // The new file's place is taken by a folder: the write fails at once.
  std::filesystem::create_directories(path + ".new");
  GetScenarioInfo(map.get())->SetName("Editor scenario", "", "");
  EXPECT_FALSE(ExportScenarioFile(*map, m_storage).ok);
  EXPECT_EQ(ReadFile(path), before);
  std::filesystem::remove_all(path + ".new");

  // A second export replaces the first whole.
  ASSERT_TRUE(ExportScenarioFile(*map, m_storage).ok);
  EXPECT_EQ(ReadFile(path).size(), before.size());
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// A scenario whose objects and containers disagree is not opened, and the
// reason is logged.
TEST_F(EditorSessionTest, InconsistentScenarioIsNotOpened)
{
  using Damage = std::function<void(CKelmoraScenarioMap&)>;
  const struct
  {
    const char* name;
    Damage damage;
    const char* reason;
  } cases[] = {
      {"bag missing from its list",
       [](CKelmoraScenarioMap& map)
       { ASSERT_TRUE(GetBagList(&map)->Remove(&map, nullptr, EditorObject("BG", 1))); },
       "Invalid lists"},
      {"stack that moved without the plan",
       [](CKelmoraScenarioMap& map)
       {
         const CKelmoraID id = EditorNeutralStack(map);
         ASSERT_TRUE(FindObjectAs<CKelStack>(&map, &id)->SetPosition(&map, {31, 27}));
       },
       "Invalid plan"},
      {"stack not in the plan",
       [](CKelmoraScenarioMap& map)
       {
         const CKelmoraID id = EditorNeutralStack(map);
         ASSERT_TRUE(GetKelmoraPlan(&map)->RemoveElement(FindObjectAs<CKelStack>(&map, &id)));
       },
       "Invalid object pos"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_log.lines.clear();
    std::unique_ptr<CKelmoraScenarioMap> map = MakeEditorScenario();
    c.damage(*map);
    ASSERT_TRUE(SaveScenarioToDatabase(*map, m_storage).ok);
    const EditorSession session(*map->GetScenarioId(), "", m_storage);
    EXPECT_FALSE(session.HasScenario());
    EXPECT_EQ(session.GetError(), c.reason);
    EXPECT_EQ(m_log.lines, std::vector<std::string>{c.reason});
  }
}

TEST_F(EditorSessionTest, MissingScenarioIsNotOpened)
{
  const EditorSession session(CKelmoraID("S099SC0000"), "nothing", FileStorage());
  EXPECT_FALSE(session.HasScenario());
  EXPECT_FALSE(session.GetError().empty());
  EXPECT_EQ(m_log.lines.size(), 1u);
}

// Removal opens every table before it deletes: a table that cannot be
// opened leaves the scenario whole. Other scenarios keep their rows.
TEST_F(EditorSessionTest, RemovalDeletesOnlyThatScenarioAndAllOrNothing)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEditorScenario();
  ASSERT_TRUE(SaveScenarioToDatabase(*map, m_storage).ok);
  char id[11];
  map->GetScenarioId()->ToString(id);
  const std::string objects = m_storage.scenarios + "/SObjMap.dbf";
  const int stored = CountRows(objects, id);
  ASSERT_GT(stored, 0);
  const int others = CountAllRows(objects) - stored;

  WriteFile(std::filesystem::path(m_storage.scenarios) / "Broken.dbf", "not a table");
  EXPECT_FALSE(RemoveScenario(m_storage.scenarios.c_str(), *map->GetScenarioId()));
  EXPECT_NE(LastRemoveScenarioError().find("Broken.dbf"), std::string::npos);
  EXPECT_EQ(CountRows(objects, id), stored);

  std::filesystem::remove(std::filesystem::path(m_storage.scenarios) / "Broken.dbf");
  EXPECT_TRUE(RemoveScenario(m_storage.scenarios.c_str(), *map->GetScenarioId()));
  EXPECT_EQ(LastRemoveScenarioError(), "");
  EXPECT_EQ(CountRows(objects, id), 0);
  EXPECT_EQ(CountAllRows(objects), others);

  const TempDir empty;
  EXPECT_TRUE(RemoveScenario(empty.Path().string().c_str(), *map->GetScenarioId()));
}

// New scenarios kept as export files each get a free identifier, and a name
// whose export file exists is refused; a creation that fails saves nothing.
TEST_F(EditorSessionTest, NewFileScenariosNeverShareAFileOrAnIdentifier)
{
  const EditorStorage files = FileStorage();
  NewScenarioRequest first{"Twin:Peaks", 48, {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF}};
  ASSERT_EQ(CheckNewScenario(first, files), NewScenarioRefusal::kNone);
  CKelmoraID firstId;
  ASSERT_TRUE(CreateNewScenario(first, files, &firstId)) << ::testing::PrintToString(m_log.lines);
  const std::string firstFile = ReadFile(ExportFilePath(files.exports, first.name));
  ASSERT_FALSE(firstFile.empty());

  NewScenarioRequest twin{"Twin?Peaks", 48, {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD}};
  EXPECT_EQ(CheckNewScenario(twin, files), NewScenarioRefusal::kNameTaken);
  CKelmoraID twinId;
  EXPECT_FALSE(CreateNewScenario(twin, files, &twinId));
  EXPECT_EQ(ReadFile(ExportFilePath(files.exports, first.name)), firstFile);

  NewScenarioRequest other{"Other Peaks", 72, {LRaceCategory::L_HERETIC, LRaceCategory::L_UNDEAD}};
  CKelmoraID otherId;
  ASSERT_TRUE(CreateNewScenario(other, files, &otherId));
  EXPECT_NE(otherId, firstId);

  const EditorSession session(otherId, SanitizeFileName(other.name), files);
  ASSERT_TRUE(session.HasScenario()) << session.GetError();
  const CScenarioInfo* info = GetScenarioInfo(session.GetScenarioMap());
  EXPECT_STREQ(info->GetName(), "Other Peaks");
  EXPECT_EQ(info->GetMaxSpellLevel(), 3);
  EXPECT_EQ(info->GetMaxUnitLevel(), 3);
  EXPECT_EQ(info->GetMaxLeaderLevel(), 5);
  EXPECT_EQ(info->GetRaceOrder().size(), 2u);
}

TEST_F(EditorSessionTest, NewScenarioRefusals)
{
  const struct
  {
    NewScenarioRequest request;
    NewScenarioRefusal refusal;
  } cases[] = {
      {{"", 48, {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF}}, NewScenarioRefusal::kEmptyName},
      {{"Odd", 60, {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF}}, NewScenarioRefusal::kBadMapSize},
      {{"Lonely", 48, {LRaceCategory::L_HUMAN}}, NewScenarioRefusal::kTooFewRaces},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.request.name);
    EXPECT_EQ(CheckNewScenario(c.request, m_storage), c.refusal);
    CKelmoraID id;
    EXPECT_FALSE(CreateNewScenario(c.request, FileStorage(), &id));
  }
  EXPECT_TRUE(std::filesystem::is_empty(m_storage.exports));
}

// In the scenario database a new scenario opens for editing at once, and
// its name is then taken, in any letter case.
TEST_F(EditorSessionTest, NewDatabaseScenarioOpens)
{
  NewScenarioRequest request{
      "Four Crowns Again",
      96,
      {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF, LRaceCategory::L_HERETIC, LRaceCategory::L_UNDEAD}};
  CKelmoraID id;
  ASSERT_TRUE(CreateNewScenario(request, m_storage, &id)) << ::testing::PrintToString(m_log.lines);
  const EditorSession session(id, "", m_storage);
  ASSERT_TRUE(session.HasScenario()) << session.GetError();
  EXPECT_EQ(GetScenarioInfo(session.GetScenarioMap())->GetRaceOrder().size(), 4u);
  request.name = "FOUR CROWNS AGAIN";
  EXPECT_EQ(CheckNewScenario(request, m_storage), NewScenarioRefusal::kNameTaken);
}
}

namespace
{
// A scenario opened from its export file is saved back into that file,
// whatever it is named: a sample named unlike its file gets no second
// file, and one renamed to another scenario's name leaves that scenario's
// file as it was.
TEST_F(EditorSessionTest, SaveGoesBackIntoTheOpenedFile)
{
  const EditorStorage files = FileStorage();
  std::unique_ptr<CKelmoraScenarioMap> sample = MakeEditorScenario();
  const std::string opened = (std::filesystem::path(files.exports) / "sample.sg").string();
  ASSERT_TRUE(ExportScenarioTo(*sample, opened, files).ok);
  std::unique_ptr<CKelmoraScenarioMap> other = MakeEditorScenario();
  GetScenarioInfo(other.get())->SetName("Other Vale", "", "");
  ASSERT_TRUE(ExportScenarioFile(*other, files).ok);
  const std::string otherFile = ExportFilePath(files.exports, "Other Vale");
  const std::string otherBytes = ReadFile(otherFile);

  const EditorSession session(*sample->GetScenarioId(), "sample", files);
  ASSERT_TRUE(session.HasScenario()) << session.GetError();
  EXPECT_EQ(session.GetSourcePath(), opened);
  ASSERT_TRUE(SaveSessionScenario(*session.GetScenarioMap(), session.GetSourcePath(), files).ok);
  EXPECT_FALSE(std::filesystem::exists(ExportFilePath(files.exports, "Editor scenario")))
      << "the save wrote a second file named after the scenario";

  GetScenarioInfo(session.GetScenarioMap())->SetName("Other Vale", "", "");
  ASSERT_TRUE(SaveSessionScenario(*session.GetScenarioMap(), session.GetSourcePath(), files).ok);
  EXPECT_EQ(ReadFile(otherFile), otherBytes) << "the renamed scenario replaced another one's file";
  const EditorSession reopened(*sample->GetScenarioId(), "sample", files);
  ASSERT_TRUE(reopened.HasScenario()) << reopened.GetError();
  EXPECT_STREQ(GetScenarioInfo(reopened.GetScenarioMap())->GetName(), "Other Vale");
}
}

namespace
{
// The properties dialog's rule for a new name: the scenario keeps its own
// name in any letter case, but not another's, nor one that would give
// another's file name; alike in the database and in export files.
TEST_F(EditorSessionTest, AScenarioMayKeepItsOwnNameButNotTakeAnothers)
{
  // Each storage's scenarios have names of their own: the export files'
  // catalogue holds the database's scenarios as well.
  const struct
  {
    EditorStorage storage;
    std::string prefix;
  } storages[] = {{m_storage, "Db "}, {FileStorage(), "File "}};
  for (const auto& [storage, prefix] : storages)
  {
    SCOPED_TRACE(prefix);
    NewScenarioRequest own{prefix + "Ember Vale", 48, {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF}};
    NewScenarioRequest other{prefix + "Twin:Peaks", 48, {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD}};
    CKelmoraID ownId, otherId;
    ASSERT_TRUE(CreateNewScenario(own, storage, &ownId)) << ::testing::PrintToString(m_log.lines);
    ASSERT_TRUE(CreateNewScenario(other, storage, &otherId));
    const EditorSession session(ownId, storage.database ? "" : SanitizeFileName(own.name), storage);
    ASSERT_TRUE(session.HasScenario()) << session.GetError();
    const struct
    {
      std::string name;
      bool taken;
    } cases[] = {{prefix + "Ember Vale", false},
                 {prefix + "EMBER VALE", false},
                 {prefix + "twin:peaks", true},
                 {prefix + "Twin?Peaks", true},
                 {prefix + "Ember Fork", false}};
    for (const auto& c : cases)
      EXPECT_EQ(session.IsNameOfAnotherScenario(c.name), c.taken) << c.name;
  }
}
}
