/*
 * Tests the catalog that lists scenarios from a database and from a folder of exported files. The
 * fixture creates both places in a temporary folder. A test saves its scenarios there first and
 * constructs the catalog afterwards, then checks the entries, their order and the highest index.
 * Further tests damage one source, leave both out, or pass a validator that turns entries down.
 */
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestFiles.h"
#include "TestObjects.h"
#include "TestPaths.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/CScenarioCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using zvtest::ScenarioId;

class ScenarioCatalog : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_database = zvtest::MakeScenarioDatabase(m_dir);
    m_files = (m_dir / "Exports").string();
    std::filesystem::create_directories(m_files);
  }

  // Saves a scenario of that index, named, to the database.
  void SaveToDatabase(int index, const char* name) const
  {
    auto map = MakeNamed(index, name);
    // The environment needs the scenario's identifier from the map, so the map is made first.
    // Stream then writes the rows and Commit makes them stay; a save without Commit is taken back.
    CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeWrite, m_database.c_str());
    ASSERT_TRUE(map->Stream(&env) && env.Commit()) << env.GetError();
  }

  // Exports a scenario of that index, named, to a file of the folder.
  void SaveToFile(const char* file, int index, const char* name, int32_t gameDifficulty = -1) const
  {
    auto map = MakeNamed(index, name);
    // The block is filled before the file environment is made, because its data goes into the
    // constructor.
    CSaveDescriptionBlock block;
    block.SetScenarioInfo(*GetScenarioInfo(map.get()));
    // The default of -1 keeps the difficulty that came with the scenario information. A test
    // passes 77 to store one that the game data lacks.
    if (gameDifficulty >= 0)
    {
      block.SetGameDifficulty(gameDifficulty);
    }
    const std::string path = m_files + "/" + file;
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), block.Data());
    ASSERT_TRUE(map->Stream(&env)) << env.GetError();
  }

  static std::unique_ptr<CKelmoraScenarioMap> MakeNamed(int index, const char* name)
  {
    auto map = zvtest::MakeSavedScenario(index);
    // The three language texts are the same, so the expected name does not depend on the language
    // in use.
    GetScenarioInfo(map.get())->SetName(name, name, name);
    return map;
  }

  // Gives a short key for each entry in catalog order: the bare file name where there is a path,
  // otherwise the scenario's name.
  static std::vector<std::string> Keys(const CScenarioCatalog& catalog)
  {
    std::vector<std::string> keys;
    for (int i = 0; i < catalog.GetCount(); ++i)
    {
      const CScenarioCatalogEntry* entry = catalog.GetEntry(i);
      keys.push_back(entry->path.Length() != 0
                         ? std::filesystem::path(entry->path.c_str()).filename().string()
                         : entry->name.c_str());
    }
    return keys;
  }

  zvtest::TempDir m_dir;
  // The folder that holds the .dbf tables, not a single file.
  std::string m_database;
  std::string m_files;
};

TEST_F(ScenarioCatalog, ListsDatabaseScenariosAndFilesSorted)
{
  SaveToDatabase(4, "Marsh of Ooze");
  SaveToDatabase(2, "Amber Coast");
  SaveToFile("banana.sg", 7, "Banana Isles");
  SaveToFile("Apple.sg", 8, "Apple Vale");
  SaveToFile("cherry.SG", 9, "Cherry Hills");
  SaveToFile("game.sge", 10, "Not listed");
  // The name fits but the content is no complete export, so the catalog has to pass over it and
  // still list the others.
  zvtest::WriteFile(std::filesystem::path(m_files) / "broken.sg", "KelFile");

  CScenarioCatalog catalog(m_database.c_str(), m_files.c_str(), nullptr, nullptr);
  ASSERT_TRUE(catalog.IsBuilt());
  // Files sort by their full paths, which begin with '/', before the names
  // of the database scenarios.
  EXPECT_EQ(Keys(catalog),
            (std::vector<std::string>{"Apple.sg", "banana.sg", "cherry.SG", "Amber Coast", "Marsh of Ooze"}));
  // The files hold the scenarios 7 to 9, yet the result is 4: the highest index is taken from the
  // database.
  EXPECT_EQ(catalog.GetHighestScenarioIndex(), 4);
  EXPECT_EQ(catalog.GetEntry(-1), nullptr);
  EXPECT_EQ(catalog.GetEntry(catalog.GetCount()), nullptr);

  // Apple.sg sorts first and was exported as scenario 8.
  const CScenarioCatalogEntry* file = catalog.GetEntry(0);
  EXPECT_EQ(file->scenarioId, ScenarioId(8, "SC", 0));
  EXPECT_STREQ(file->creator.c_str(), "Ilse");
  EXPECT_STREQ(file->description.c_str(), "Two races meet.");
  EXPECT_EQ(file->mapSize, 72);
  EXPECT_EQ(file->currentTurn, CTurnNumber(7));
  EXPECT_EQ(file->difficulty, LDifficultyLevel::L_HARD);
  EXPECT_EQ(file->campaign, CKelmoraID("C000CC0001"));
  EXPECT_EQ(file->races, (std::vector<LRaceCategory>{LRaceCategory::L_UNDEAD, LRaceCategory::L_HUMAN}));

  // Three files come before it, so entry 3 is the first database scenario, Amber Coast with index
  // 2. Its empty path marks it as no file.
  const CScenarioCatalogEntry* stored = catalog.GetEntry(3);
  EXPECT_STREQ(stored->path.c_str(), "");
  EXPECT_EQ(stored->scenarioId, ScenarioId(2, "SC", 0));
  EXPECT_EQ(stored->difficulty, LDifficultyLevel::L_EASY);
  EXPECT_EQ(stored->mapSize, 72);
  EXPECT_EQ(stored->races.size(), 2u);
}

TEST_F(ScenarioCatalog, NamesCompareWithoutCaseAndPathsFirst)
{
  struct Case
  {
    const char* pathA;
    const char* nameA;
    const char* pathB;
    const char* nameB;
    bool before;
  };
  // The first row shows that the paths decide before the names do. ab.sg is not before AB.sg,
  // because equal entries must give false in a strict ordering. Comparing with case would put Moor
  // before marsh, since capitals have the smaller codes.
  const std::vector<Case> cases = {
      {"/s/Apple.sg", "z", "/s/banana.sg", "a", true},
      {"/s/banana.sg", "", "/s/Apple.sg", "", false},
      {"/s/ab.sg", "", "/s/AB.sg", "", false},
      {"", "Moor", "", "marsh", false},
      {"", "marsh", "", "Moor", true},
      {"", "Zeal", "/s/a.sg", "", false},
  };
  for (const Case& c : cases)
  {
    CScenarioCatalogEntry a, b;
    a.path = c.pathA;
    a.name = c.nameA;
    b.path = c.pathB;
    b.name = c.nameB;
    EXPECT_EQ(CScenarioCatalog::CompareNames(a, b), c.before)
        << c.pathA << c.nameA << " " << c.pathB << c.nameB;
  }
}

TEST_F(ScenarioCatalog, DamageDropsOnlyItsOwnSource)
{
  SaveToDatabase(1, "First");
  SaveToDatabase(2, "Second");
  SaveToFile("odd.sg", 5, "Odd", 77);
  // One scenario information with a map size that no map has.
  OwnerPtr<IDBenvironment> connection(OpenDbEnvironment("test"));
  CDBTable rows;
  // The condition selects the row of scenario 2, so scenario 1 remains intact in the table.
  connection->OpenTable(rows, (m_database + "/SInfo.dbf").c_str(), "UPPER(NO_SCEN) = \"S002SC0000\"", 0);
  ASSERT_TRUE(rows.IsOpen() && !rows.Eof());
  ASSERT_TRUE(rows.BeginEdit() && rows.WriteInt("MAP_SIZE", 64) && rows.EndEdit());
  rows.Close();

  CScenarioCatalog catalog(m_database.c_str(), m_files.c_str(), nullptr, nullptr);
  // One bad row costs the whole database, the intact scenario 1 included, while the file is still
  // listed.
  ASSERT_EQ(catalog.GetCount(), 1);
  EXPECT_STREQ(catalog.GetEntry(0)->name.c_str(), "Odd");
  // A game difficulty that the game data does not know is left empty.
  EXPECT_FALSE(catalog.GetEntry(0)->difficulty.IsBound());

  // A database folder that does not exist and a null file folder give an empty catalog.
  CScenarioCatalog missing((m_dir / "nowhere").string().c_str(), nullptr, nullptr, nullptr);
  EXPECT_EQ(missing.GetCount(), 0);
}

TEST_F(ScenarioCatalog, ValidatorKeepsWhatItAccepts)
{
  SaveToDatabase(3, "Kept");
  SaveToDatabase(6, "Dropped");
  struct OnlyKept : ICatalogValidate
  {
    bool IsValid(const CScenarioCatalogEntry* entry) override
    {
      return std::string(entry->name.c_str()) == "Kept";
    }
  } validator;
  // The validator is handed over by address, so it is declared before the catalog and outlives it.
  CScenarioCatalog catalog(m_database.c_str(), "", &validator, nullptr);
  ASSERT_EQ(catalog.GetCount(), 1);
  EXPECT_STREQ(catalog.GetEntry(0)->name.c_str(), "Kept");
  // The highest index counts every scenario, accepted or not.
  EXPECT_EQ(catalog.GetHighestScenarioIndex(), 6);
}
}
