#include "Content/Scenarios/ScenarioDatabase.h"
#include "Content/Tables/DbfTools.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
class ScenarioDatabaseTool : public ::testing::Test
{
protected:
  std::string Schema(const std::string& name, const std::string& text)
  {
    const std::string path = (m_dir / name).string();
    zvtest::WriteFile(path, text);
    return path;
  }
  std::string Folder() const { return (m_dir / "Scenarios").string(); }

  // The CSV dump of a built table, or the error.
  std::string Dump(const std::string& table)
  {
    std::string csv, error;
    return DumpDbfAsCsv(Folder() + "/" + table, csv, error) ? csv : "error: " + error;
  }

  zvtest::TempDir m_dir;
};

TEST_F(ScenarioDatabaseTool, MakesOneEmptyTablePerSchemaWithTheScenarioFieldFirst)
{
  const std::string unit = Schema("SUnit.fields", "# units\n\nUNIT_ID:C:10\r\nHP:N:11\n  \nLEVEL:N:3\n");
  const std::string flag = Schema("SFlag.fields", "FLAG:L:1\n");
  std::string error;
  ASSERT_TRUE(BuildScenarioDatabase(Folder(), {unit, flag}, false, error)) << error;
  EXPECT_EQ(Dump("SUnit.dbf"), "NO_SCEN:C:10,UNIT_ID:C:10,HP:N:11,LEVEL:N:3\n");
  EXPECT_EQ(Dump("SFlag.dbf"), "NO_SCEN:C:10,FLAG:L:1\n");
}

TEST_F(ScenarioDatabaseTool, BadSchemasAreRefusedWithTheirLine)
{
  struct Case
  {
    const char* text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"UNIT_ID:C:10\nHP:X\n", "Bad.fields:2: "},
      {"# nothing\n", "Bad.fields: no fields"},
      {"HP:N:11\nHP:N:11\n", "Bad.fields: "},
      {"NAME:C:300\n", "Bad.fields:1: "},
  };
  for (const Case& c : cases)
  {
    const std::string bad = Schema("Bad.fields", c.text);
    std::string error;
    EXPECT_FALSE(BuildScenarioDatabase(Folder(), {bad}, false, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/Bad.dbf"));
  }
}

TEST_F(ScenarioDatabaseTool, ExistingTablesAreKeptOrReplacedOnlyWhenAsked)
{
  const std::string path = Schema("SUnit.fields", "UNIT_ID:C:10\n");
  std::string error;
  ASSERT_TRUE(BuildScenarioDatabase(Folder(), {path}, false, error)) << error;
  ASSERT_TRUE(BuildScenarioDatabase(Folder(), {path}, false, error)) << error;

  Schema("SUnit.fields", "UNIT_ID:C:10\nHP:N:11\n");
  EXPECT_FALSE(BuildScenarioDatabase(Folder(), {path}, false, error));
  EXPECT_NE(error.find("exists with other fields"), std::string::npos) << error;
  EXPECT_EQ(Dump("SUnit.dbf"), "NO_SCEN:C:10,UNIT_ID:C:10\n");
  ASSERT_TRUE(BuildScenarioDatabase(Folder(), {path}, true, error)) << error;
  EXPECT_EQ(Dump("SUnit.dbf"), "NO_SCEN:C:10,UNIT_ID:C:10,HP:N:11\n");
}
}
