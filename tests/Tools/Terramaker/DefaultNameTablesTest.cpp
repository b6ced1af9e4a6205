#include "TestFiles.h"
#include "TestPaths.h"

#include "Content/Tables/DbfTools.h"
#include "Terramaker/Names/DefaultNameTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
// Writes a name table from its rows through the content tools.
void MakeTable(const TempDir& dir, const char* file, const std::vector<std::string>& rows)
{
  std::string csv = "NAME:C:40,DESC:C:254\n";
  for (const std::string& row : rows)
  {
    csv += row + "\n";
  }
  const std::string source = (dir / (std::string(file) + ".csv")).string();
  WriteFile(source, csv);
  std::string error;
  ASSERT_TRUE(BuildDbfFromCsv((dir / file).string(), {source}, error)) << error;
}

void MakeAllTables(const TempDir& dir)
{
  for (int kind = 0; kind < DefaultNameTables::kKindCount; ++kind)
  {
    MakeTable(dir, DefaultNameTables::FileName(static_cast<DefaultNameTables::Kind>(kind)),
              {"Harrowmere,a quiet town", "Quillbrook,millers and weavers"});
  }
}

// Each table holds its rows; descriptions are upper-cased but the
// trainers'; names are cut to 20 characters; a one-row table always gives
// that row; an index outside gives empty texts.
TEST(DefaultNameTables, ReadFromTheirFolder)
{
  const TempDir dir;
  MakeAllTables(dir);
  MakeTable(dir, "RUINNAME.DBF", {"The Hollow Keep Of The North Wind,lanterns at night"});
  DefaultNameTables tables;
  std::string error;
  ASSERT_TRUE(tables.Load(dir.Path().string().c_str(), &error)) << error;

  const DefaultNameTable& cities = *tables.Get(DefaultNameTables::kCities);
  ASSERT_EQ(cities.GetCount(), 2);
  EXPECT_EQ(cities.GetName(1), "Quillbrook");
  EXPECT_EQ(cities.GetDescription(0), "A QUIET TOWN");
  EXPECT_EQ(cities.GetName(2), "");
  EXPECT_EQ(cities.GetDescription(-1), "");
  EXPECT_EQ(tables.Get(DefaultNameTables::kTrainers)->GetDescription(1), "millers and weavers");

  const DefaultNameTable& ruins = *tables.Get(DefaultNameTables::kRuins);
  EXPECT_EQ(ruins.GetName(0), "The Hollow Keep Of T");
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(ruins.GetRandomName(), "The Hollow Keep Of T");
    EXPECT_EQ(ruins.GetRandomDescription(), "LANTERNS AT NIGHT");
  }
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i)
  {
    drawn.insert(cities.GetRandomName());
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Harrowmere", "Quillbrook"}));
}

// A missing table fails the load with a reason and leaves the tables read
// before in place.
TEST(DefaultNameTables, MissingTableFailsTheLoad)
{
  const TempDir dir;
  MakeAllTables(dir);
  DefaultNameTables tables;
  std::string error;
  ASSERT_TRUE(tables.Load(dir.Path().string().c_str(), &error));
  std::filesystem::remove(dir / "MAGENAME.DBF");
  EXPECT_FALSE(tables.Load(dir.Path().string().c_str(), &error));
  EXPECT_NE(error.find("MAGENAME"), std::string::npos) << error;
  ASSERT_NE(tables.Get(DefaultNameTables::kMages), nullptr);
  EXPECT_EQ(tables.Get(DefaultNameTables::kMages)->GetCount(), 2);
}

// The tables of the built content load.
TEST(DefaultNameTables, BuiltContentLoads)
{
  DefaultNameTables tables;
  std::string error;
  ASSERT_TRUE(tables.Load((RootDir() / "ScenData").string().c_str(), &error)) << error;
  for (int kind = 0; kind < DefaultNameTables::kKindCount; ++kind)
  {
    EXPECT_GT(tables.Get(static_cast<DefaultNameTables::Kind>(kind))->GetCount(), 0);
  }
}
}
