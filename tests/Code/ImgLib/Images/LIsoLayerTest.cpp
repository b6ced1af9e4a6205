/*
 * Checks how layer numbers load from a database table and which error text each kind of bad table
 * gives. The layers are static, so the fixture resets them before and after each test. One test
 * loads the built table; the other takes the rows of the CSV source, edits them as text, builds a
 * table from them in a fresh folder and compares the text of the exception with the expected one.
 */
#include "ImgLib/Images/LIsoLayer.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Content/Tables/DbfTools.h"
#include "Data/Loading/KyDbException.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{
class LIsoLayerTest : public ::testing::Test
{
protected:
  LIsoLayerTest() : m_environment(OpenDbEnvironment("")) { LIsoLayer::Reset(); }
  ~LIsoLayerTest() override { LIsoLayer::Reset(); }

  // The rows of the content's table, as its CSV source holds them.
  static std::string ContentRows()
  {
    std::ifstream in(zvtest::SourceDir() / "Content" / "ImgData" / "IIsoLay.csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string csv = text.str();
    // Drops the header, since Load writes its own. Without a line feed, find gives npos, npos + 1
    // wraps to 0 and the whole text comes back.
    return csv.substr(csv.find('\n') + 1);
  }
  // Loads a table of the rows from a folder of its own (the environment
  // keeps the tables it opened); the error text, "" when it loads.
  std::string Load(const std::string& rows)
  {
    const std::filesystem::path folder = m_dir / std::to_string(++m_tables);
    std::filesystem::create_directories(folder);
    const std::string csv = (folder / "layers.csv").string();
    std::ofstream(csv, std::ios::binary) << "ID:C:20,NUM:N:5\n" << rows;
    std::string error;
    // A failed build is recorded but does not stop the helper; a fatal assertion cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(BuildDbfFromCsv((folder / "IIsoLay.dbf").string(), {csv}, error)) << error;
    try
    {
      LIsoLayer::Load(folder.string().c_str(), m_environment.Get());
    }
    catch (const KyDbException& e)
    {
      return e.what();
    }
    return "";
  }
  static std::string Without(std::string rows, const std::string& line)
  {
    // The line feed is part of the search, so "FOG,29" does not match "FOG,290". Rows that lack
    // the line come back unchanged.
    const size_t at = rows.find(line + "\n");
    return at == std::string::npos ? rows : rows.erase(at, line.size() + 1);
  }

  SmartPtr<IDBenvironment> m_environment;
  zvtest::TempDir m_dir;
  int m_tables = 0;
};

TEST_F(LIsoLayerTest, TheBuiltTableNumbersEveryLayerOnce)
{
  ASSERT_NO_THROW(LIsoLayer::Load((zvtest::RootDir() / "Imgdata").string().c_str(), m_environment.Get()));
  std::set<int> numbers;
  for (int i = 0; i < LIsoLayer::kCount; ++i)
  {
    const int number = LIsoLayer::At(i)->GetNumber();
    EXPECT_GT(number, 0) << LIsoLayer::At(i)->GetName();
    EXPECT_EQ(number % 2, 0) << LIsoLayer::At(i)->GetName();
    numbers.insert(number);
  }
  // A repeated number would merge in the set and leave it smaller than kCount.
  EXPECT_EQ(numbers.size(), static_cast<size_t>(LIsoLayer::kCount));
  // The fog covers whatever stands on its cell.
  EXPECT_GT(LIsoLayer::FOG.GetNumber(), LIsoLayer::STACKS.GetNumber());
  EXPECT_GT(LIsoLayer::FOG.GetNumber(), LIsoLayer::MOUNTAINS.GetNumber());
  EXPECT_EQ(LIsoLayer::Find("GRID"), &LIsoLayer::GRID);
  // Find is case-sensitive, although a table may write the names in lower case.
  EXPECT_EQ(LIsoLayer::Find("grid"), nullptr);
}

TEST_F(LIsoLayerTest, EachFaultOfTheTableIsNamed)
{
  const std::string rows = ContentRows();
  const std::string fogLess = Without(Without(rows, "FOG,29"), "GRID,32");
  struct SCase
  {
    const char* what;
    std::string rows;
    std::string message;
  };
  // An empty message means that the table loads. The errors quote the offending value: a second
  // "trees" is named as written, while a NUM used twice is named by the number, not by FOG.
  const SCase cases[] = {
      {"lower-case names", "fog,29\n" + Without(rows, "FOG,29"), ""},
      {"an unknown layer", rows + "Clouds,40\n",
       "LIsoLayer: Error unknown layer 'Clouds', Table 'IIsoLay.dbf'"},
      {"a layer twice", rows + "trees,41\n", "LIsoLayer: Error duplicate layer 'trees', Table 'IIsoLay.dbf'"},
      {"NUM 0", "FOG,0\n" + Without(rows, "FOG,29"),
       "LIsoLayer: Error invalid layer '0', Table 'IIsoLay.dbf'"},
      {"a negative NUM", "FOG,-3\n" + Without(rows, "FOG,29"),
       "LIsoLayer: Error invalid layer '-3', Table 'IIsoLay.dbf'"},
      {"a NUM twice", "FOG,1\n" + Without(rows, "FOG,29"),
       "LIsoLayer: Error duplicate layer '1', Table 'IIsoLay.dbf'"},
      {"two layers left out", fogLess, "LIsoLayer: Missing 'FOG'\nLIsoLayer: Missing 'GRID'\n"},
  };
  for (const SCase& c : cases)
  {
    // Needed between cases: the first one loads completely, and its numbers would make the next
    // table fail as duplicates.
    LIsoLayer::Reset();
    EXPECT_EQ(Load(c.rows), c.message) << c.what;
  }
  LIsoLayer::Reset();
  ASSERT_EQ(Load(rows), "");
  // The row holds NUM 29 and the layer reports 58, twice that, which fits the even numbers the
  // other test expects.
  EXPECT_EQ(LIsoLayer::FOG.GetNumber(), 58);
  // The numbers stay for the whole program: loading again finds duplicates.
  EXPECT_EQ(Load(rows), "LIsoLayer: Error duplicate layer 'SYM_SHADOW', Table 'IIsoLay.dbf'");
}
}
