/*
 * Tests saving scenario maps to a folder of .dbf tables and loading them back. Save and Load of
 * the fixture each stream a map through a database environment and then commit; the tests compare
 * the loaded objects with the saved ones and count the rows of a scenario. Others damage the map
 * or the tables and check the error text and that the earlier scenario survives. Rows belong to a
 * scenario by its identifier, so several can share the tables, and a save replaces the rows of its
 * own scenario.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestEntries.h"
#include "TestObjects.h"
#include "TestPaths.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using zvtest::CountRows;
using zvtest::ScenarioId;

struct Loaded
{
  // True when both the streaming and the commit succeeded.
  bool ok = false;
  std::string error;
  // Set even when the load failed, and then perhaps filled just in part.
  std::unique_ptr<CKelmoraScenarioMap> map;
};

class ScenarioDatabase : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_folder = zvtest::MakeScenarioDatabase(m_dir);
  }

  std::string Table(const char* name) const { return m_folder + "/" + name; }

  // Saves and commits the map; the environment's error text, empty on success.
  std::string Save(CKelmoraScenarioMap& map, bool commit = true) const
  {
    // The environment lives as long as this call, so a save that was not committed is undone when
    // the function returns.
    CKelStreamEnvDB env(map.GetScenarioId(), CKelStreamEnvDB::kModeWrite, m_folder.c_str());
    const bool streamed = map.Stream(&env);
    // Commit is also tried after a failed Stream, and it has to fail then.
    const bool committed = commit && env.Commit();
    const std::string error = env.GetError() != nullptr ? env.GetError() : "";
    // With a commit, success and an error text exclude each other: a failure must give a reason,
    // and a success must give none.
    EXPECT_TRUE(!commit || (streamed && committed) == error.empty()) << error;
    return error;
  }

  Loaded Load(const CKelmoraID& scenarioId) const
  {
    Loaded result;
    // The map starts with the identifier alone; Stream fills it from the rows of that scenario.
    result.map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
    CKelStreamEnvDB env(&scenarioId, CKelStreamEnvDB::kModeRead, m_folder.c_str());
    result.ok = result.map->Stream(&env) && env.Commit();
    // The text is copied while the environment still exists, and a null pointer becomes an empty
    // string.
    result.error = env.GetError() != nullptr ? env.GetError() : "";
    return result;
  }

  zvtest::TempDir m_dir;
  std::string m_folder;
};

TEST_F(ScenarioDatabase, SavedScenarioLoadsBackObjectByObject)
{
  auto saved = zvtest::MakeStoredScenario(1, 3);
  ASSERT_EQ(Save(*saved), "");

  Loaded loaded = Load(*saved->GetScenarioId());
  ASSERT_TRUE(loaded.ok) << loaded.error;
  zvtest::ExpectSameObjects(*saved, *loaded.map);
  const CScenarioInfo* info = GetScenarioInfo(loaded.map.get());
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->GetNameText().German().c_str(), "Dunkle Sumpfe");
  EXPECT_STREQ(info->GetCreator(), "Ilse");

  // Every counter has its row and the COUNTSTREAM row counts them all; the
  // three entry names are the texts of the scenario.
  const std::vector<std::string> types = zvtest::FieldValues(Table("SCount.dbf"), "S001SC0000", "TYPE");
  EXPECT_EQ(std::count(types.begin(), types.end(), "COUNTSTREAM"), 1);
  EXPECT_EQ(std::count(types.begin(), types.end(), "TEXT"), 1);
  EXPECT_EQ(std::count(types.begin(), types.end(), "MAP_OBJECT"), 1);
  const std::vector<std::string> counts = zvtest::FieldValues(Table("SCount.dbf"), "S001SC0000", "COUNT");
  // Both lists come from the same rows in the same order, so the position found among the types
  // also finds the count.
  const auto head = std::find(types.begin(), types.end(), "COUNTSTREAM") - types.begin();
  // The COUNTSTREAM row counts itself: types.size() includes it.
  EXPECT_EQ(counts[static_cast<std::size_t>(head)], std::to_string(types.size()));
  // A text takes one row for its three languages together, so three names make three rows.
  EXPECT_EQ(CountRows(Table("TScen.dbf"), "S001SC0000"), 3);
}

TEST_F(ScenarioDatabase, EntriesOfOneObjectFileTheirTextsApart)
{
  auto saved = zvtest::MakeStoredScenario(1, 3);
  ASSERT_EQ(Save(*saved), "");
  // The three entries use the same field name under one object identifier. The suffixes #2 and #3
  // keep their rows apart.
  EXPECT_EQ(zvtest::FieldValues(Table("TScen.dbf"), "S001SC0000", "ID_STRING"),
            (std::vector<std::string>{"NAME", "NAME#2", "NAME#3"}));

  Loaded loaded = Load(*saved->GetScenarioId());
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const CKelmoraID id = ScenarioId(1, "TO", 1);
  auto* entries = dynamic_cast<zvtest::CTestEntries*>(loaded.map->FindObject(&id));
  ASSERT_NE(entries, nullptr);
  ASSERT_EQ(entries->entries.size(), 3u);
  EXPECT_STREQ(entries->entries[2].name->French().c_str(), "Armee perdue 3");
}

TEST_F(ScenarioDatabase, OneTextTwiceInOneRecordIsADuplicate)
{
  auto saved = zvtest::MakeStoredScenario(1, 1);
  const CKelmoraID id = ScenarioId(1, "TO", 1);
  // This writes the field NAME twice within one record. Separate entries would get a suffix, but
  // here the second text is an error.
  dynamic_cast<zvtest::CTestEntries*>(saved->FindObject(&id))->nameTwice = true;
  const std::string error = Save(*saved);
  EXPECT_NE(error.find("StreamTextDB: Duplicate string. Field 'NAME', ID 'S001TO0001'"), std::string::npos)
      << error;
}

TEST_F(ScenarioDatabase, SmallerSaveRemovesOnlyItsOwnSurplusRows)
{
  // The second number sets the entries, each with a row in STestEE.dbf and one text. The third
  // sets further objects: STest.dbf gets that number plus 3, so 4 gives 7 rows, 2 gives 5 and 0
  // gives 3. After the smaller save 3 + 5 = 8 rows remain in all.
  auto first = zvtest::MakeStoredScenario(1, 3, 4);
  auto second = zvtest::MakeStoredScenario(2, 2, 2);
  ASSERT_EQ(Save(*first), "");
  ASSERT_EQ(Save(*second), "");
  EXPECT_EQ(CountRows(Table("STest.dbf"), "S001SC0000"), 7);
  EXPECT_EQ(CountRows(Table("STestEE.dbf"), "S002SC0000"), 2);

  auto smaller = zvtest::MakeStoredScenario(1, 1, 0);
  ASSERT_EQ(Save(*smaller), "");
  EXPECT_EQ(CountRows(Table("STest.dbf"), "S001SC0000"), 3);
  EXPECT_EQ(CountRows(Table("STestEE.dbf"), "S001SC0000"), 1);
  EXPECT_EQ(CountRows(Table("TScen.dbf"), "S001SC0000"), 1);
  EXPECT_EQ(CountRows(Table("STest.dbf"), "S002SC0000"), 5);
  EXPECT_EQ(CountRows(Table("STestEE.dbf"), "S002SC0000"), 2);
  // Nothing is left aside or retired.
  EXPECT_EQ(zvtest::CountAllRows(Table("STest.dbf")), 8);

  Loaded one = Load(*smaller->GetScenarioId());
  ASSERT_TRUE(one.ok) << one.error;
  zvtest::ExpectSameObjects(*smaller, *one.map);
  Loaded two = Load(*second->GetScenarioId());
  ASSERT_TRUE(two.ok) << two.error;
  zvtest::ExpectSameObjects(*second, *two.map);
}

// A save that fails at any point, or that is never committed, leaves the
// stored scenario as it was and no rows of its own behind.
TEST_F(ScenarioDatabase, FailedSaveLeavesThePreviousScenario)
{
  auto stored = zvtest::MakeStoredScenario(1, 2, 3);
  ASSERT_EQ(Save(*stored), "");
  // Counts the rows under whatever identifier, so rows that a failed save left under another label
  // would show up too.
  const int rows = zvtest::CountAllRows(Table("STest.dbf"));

  struct Case
  {
    const char* what;
    // Changes the map before it is saved, so that the save fails partway.
    std::function<void(CKelmoraScenarioMap&)> damage;
    bool commit;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"an object refuses",
       [](CKelmoraScenarioMap& map)
       {
         // The object fails without giving a reason, so the error text has to come from the
         // storage code.
         const CKelmoraID id = ScenarioId(1, "UN", 12);
         dynamic_cast<zvtest::CTestObject*>(map.FindObject(&id))->failSilently = true;
       },
       true, "Error streaming object"},
      {"an invalid identifier",
       [](CKelmoraScenarioMap& map)
       {
         const CKelmoraID id = ScenarioId(1, "TO", 1);
         dynamic_cast<zvtest::CTestEntries*>(map.FindObject(&id))->other = CKelmoraID::Invalid();
       },
       true, "Invalid id 'INVALID-ID', field 'OTHER_ID'"},
      {"a text wider than its field",
       [](CKelmoraScenarioMap& map)
       {
         const CKelmoraID id = ScenarioId(1, "UN", 11);
         dynamic_cast<zvtest::CTestObject*>(map.FindObject(&id))->name = std::string(255, 'x').c_str();
       },
       true, "does not fit"},
      {"no commit", [](CKelmoraScenarioMap&) {}, false, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Larger than the stored scenario, 6 further objects against 3, so rows that slipped through
    // would change the count.
    auto changed = zvtest::MakeStoredScenario(1, 5, 6);
    c.damage(*changed);
    // In a debug build the death test runs its statement in a child process, so this text stays
    // empty here. The child works on the same tables on disk, which is why the row count below
    // still checks its cleaning up.
    std::string error;
    if (c.commit)
    {
      error = Save(*changed, c.commit);
    }
    else
    {
      // A save that succeeded but was never committed stops a debug build,
      // once it has taken its rows away again.
      EXPECT_DEBUG_DEATH(error = Save(*changed, false), "never committed");
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(zvtest::CountAllRows(Table("STest.dbf")), rows);
    // The row count alone could hide changed content, so the old scenario is also loaded and
    // compared.
    Loaded loaded = Load(*stored->GetScenarioId());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    zvtest::ExpectSameObjects(*stored, *loaded.map);
  }
}

TEST_F(ScenarioDatabase, TextsOutsideAsciiComeBackUnchanged)
{
  auto saved = zvtest::MakeStoredScenario(1, 1);
  const CKelmoraID id = ScenarioId(1, "TO", 1);
  // The French text is split into two literals because a hex escape takes in all hex digits that
  // follow: the letters a, d and e would become part of \xE7. The other escapes are followed by
  // letters that are no hex digits.
  auto* entries = dynamic_cast<zvtest::CTestEntries*>(saved->FindObject(&id));
  // Windows-1252: "Zwölf Äxte", "Façade", "Œuvre €".
  entries->entries[0].name->SetAll("Zw\xF6lf \xC4xte",
                                   "Fa\xE7"
                                   "ade",
                                   "\x8Cuvre \x80");
  ASSERT_EQ(Save(*saved), "");
  Loaded loaded = Load(*saved->GetScenarioId());
  ASSERT_TRUE(loaded.ok) << loaded.error;
  zvtest::ExpectSameObjects(*saved, *loaded.map);
}

TEST_F(ScenarioDatabase, DamagedStorageFailsWithAReason)
{
  auto saved = zvtest::MakeStoredScenario(1, 1);
  ASSERT_EQ(Save(*saved), "");
  struct Case
  {
    const char* what;
    const char* table;
    const char* field;
    // Each row of the table whose field has this value gets the value of `to` instead.
    const char* from;
    const char* to;
    const char* error;
  };
  // Each case spoils one table and expects the error of the step that first needs the value. For
  // the missing text, the row still exists, but its key no longer matches the field NAME.
  const std::vector<Case> cases = {
      {"no COUNTSTREAM row", "SCount.dbf", "TYPE", "COUNTSTREAM", "COUNTSTREAMS",
       "Error reading past end of file"},
      {"an unknown counter type", "SCount.dbf", "TYPE", "MAP_OBJECT", "MAPS", "Unknown counter type 'MAPS'"},
      {"a broken identifier", "SObjMap.dbf", "OBJ_ID", "S001UN0001", "S001QQ0001",
       "Invalid id 'S001QQ0001', field 'OBJ_ID'"},
      {"a missing text", "TScen.dbf", "ID_STRING", "NAME", "NAMES",
       "StreamTextDB: Missing string. Field 'NAME', ID 'S001TO0001'"},
      {"a bad currency", "STestE.dbf", "PRICE", "G0150:R0002:Y0003:E0004:W0005", "G0001",
       "Invalid currency 'G0001', field 'PRICE'"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The damage stays in the tables, so each case gets a database of its own, deleted at the end
    // of the round.
    zvtest::TempDir dir;
    // Save, Load and Table work on m_folder, so it has to point to the new database.
    m_folder = zvtest::MakeScenarioDatabase(dir);
    ASSERT_EQ(Save(*saved), "");
    SmartPtr<IDBenvironment> connection(OpenDbEnvironment("test"));
    CDBTable rows;
    // The condition .T. is the constant for true, so no row is filtered out.
    connection->OpenTable(rows, Table(c.table).c_str(), ".T.", 0);
    ASSERT_TRUE(rows.IsOpen());
    bool changed = false;
    for (; !rows.Eof(); rows.Next())
    {
      char value[256];
      ASSERT_TRUE(rows.ReadString(c.field, value));
      if (std::string(value) == c.from)
      {
        ASSERT_TRUE(rows.BeginEdit() && rows.WriteString(c.field, c.to) && rows.EndEdit());
        changed = true;
      }
    }
    // Without a changed row the case would load an intact scenario and test nothing.
    ASSERT_TRUE(changed);
    // The edited table is closed before Load opens the tables again.
    rows.Close();
    Loaded loaded = Load(*saved->GetScenarioId());
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find(c.error), std::string::npos) << loaded.error;
    // rfind with position 0 looks at the start alone, so this checks that the message begins with
    // the scenario's line.
    EXPECT_EQ(loaded.error.rfind("StreamDB: Scenario 'S001SC0000'\n", 0), 0u) << loaded.error;
  }
}

TEST_F(ScenarioDatabase, MissingTableAndStreamsStayOpen)
{
  const CKelmoraID id = ScenarioId(1, "SC", 0);
  // Nothing was saved here: a stream can be opened on a table that has no rows for the scenario.
  CKelStreamEnvDB env(&id, CKelStreamEnvDB::kModeRead, m_folder.c_str());
  CStreamKey key;
  key.AddText("TYPE", "MAP");
  IKelmoraStream* stream = nullptr;
  {
    // The holder's scope ends before the checks below. The stream must outlast it, since the
    // environment keeps it under table name and key.
    CScenarioStreamHolder holder(&env, "SCount.dbf", &key);
    ASSERT_FALSE(holder.Failed());
    stream = holder.Get();
  }
  EXPECT_EQ(env.FindStream("SCount.dbf", &key), stream);
  // The same table and key cannot be opened a second time while the first stream is open.
  EXPECT_FALSE(env.OpenStream("SCount.dbf", &key));

  // A table that does not exist fails and sets the error text, and after that the environment
  // refuses to commit.
  EXPECT_FALSE(env.OpenStream("SNothing.dbf", nullptr));
  ASSERT_NE(env.GetError(), nullptr);
  EXPECT_NE(std::string(env.GetError()).find("StreamEnvDB: Error opening file '"), std::string::npos);
  EXPECT_FALSE(env.Commit());
}
}

namespace
{
// A scenario without texts writes no text counter and no text rows; one
// with texts writes its count.
TEST_F(ScenarioDatabase, AScenarioWithoutTextsWritesNoTextCounter)
{
  const auto textCounters = [this](const char* scenario)
  {
    const std::vector<std::string> types = zvtest::FieldValues(Table("SCount.dbf"), scenario, "TYPE");
    return std::count(types.begin(), types.end(), "TEXT");
  };
  const CKelmoraID plainId = ScenarioId(3, "SC", 0);
  CKelmoraScenarioMap plain(plainId);
  // The object's name is a plain field of its own row and not a text, so this map has none to
  // count.
  plain.InsertObject(new zvtest::CTestObject(ScenarioId(3, "UN", 11), 7, "plain"));
  ASSERT_EQ(Save(plain), "");
  EXPECT_EQ(textCounters("S003SC0000"), 0);
  EXPECT_EQ(zvtest::CountRows(Table("TScen.dbf"), "S003SC0000"), 0);
  Loaded loaded = Load(plainId);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  zvtest::ExpectSameObjects(plain, *loaded.map);

  // Another scenario index keeps its rows apart from those of the plain one.
  auto withTexts = zvtest::MakeStoredScenario(4, 2);
  ASSERT_EQ(Save(*withTexts), "");
  EXPECT_EQ(textCounters("S004SC0000"), 1);
}

// A save cut off while it swapped its rows in (its counters, which go
// first, or every table already retired, nothing new swapped in yet) is
// recovered when the scenario is next opened: the retired rows come back,
// and the next save stores as usual.
TEST_F(ScenarioDatabase, ASaveCutOffBeforeItsNewRowsWentInIsUndone)
{
  struct Case
  {
    const char* what;
    // False retires the rows of SCount.dbf alone, true those of each file in the folder.
    bool everyTable;
  };
  // Goes up with each case, so the second works on scenario 2 and finds no rows of the first under
  // its identifier.
  int index = 1;
  for (const Case& c : {Case{"the counters retired", false}, Case{"every table retired", true}})
  {
    SCOPED_TRACE(c.what);
    auto stored = zvtest::MakeStoredScenario(index, 2, 3);
    const std::string scenario = zvtest::IdText(*stored->GetScenarioId());
    // Retired rows carry the identifier with a minus sign for its first letter: S001SC0000 becomes
    // -001SC0000.
    const std::string retired = "-" + scenario.substr(1);
    ASSERT_EQ(Save(*stored), "");
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
    {
      if (c.everyTable || entry.path().filename() == "SCount.dbf")
      {
        // Relabelling by hand puts the tables in the state that an interrupted save leaves,
        // without having to interrupt one.
        zvtest::RelabelRows(entry.path().string(), scenario, retired);
      }
    }
    // Opening for reading is enough to bring the retired rows back; no save has to come first.
    Loaded loaded = Load(*stored->GetScenarioId());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    zvtest::ExpectSameObjects(*stored, *loaded.map);
    // The rows must have been given back their label, not copied, so none is left under the
    // retired one.
    EXPECT_EQ(zvtest::CountRows(Table("SCount.dbf"), retired), 0);

    // Another size than the stored scenario, so leftovers of the recovery would spoil the
    // comparison after the next load.
    auto changed = zvtest::MakeStoredScenario(index, 5, 6);
    ASSERT_EQ(Save(*changed), "");
    Loaded again = Load(*stored->GetScenarioId());
    ASSERT_TRUE(again.ok) << again.error;
    zvtest::ExpectSameObjects(*changed, *again.map);
    ++index;
  }
}
}
