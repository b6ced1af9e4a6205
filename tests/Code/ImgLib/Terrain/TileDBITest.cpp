/*
 * Tests the terrain picture database, which compares the names in a container with the tile
 * variations of the global data while it loads. A name such as HUP0500 is a terrain code, a ground
 * letter, a two-digit tile and a two-digit variant. The tests load either the sample's container
 * or small ones written to a temporary directory. Database and global data are shared by the whole
 * process, so the fixture releases the database after each test, and the last test can run only
 * where no other has loaded the data.
 */
#include "ImgLib/Terrain/TileDBI.h"

#include "Data/Enums/CTileVariation.h"
#include "Data/Enums/TileNames.h"
#include "Data/Loading/CGlobalData.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLibFixtures.h"
#include "SampleGlobals.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using imglibtest::Square;

namespace
{
class TileDBITest : public ::testing::Test
{
protected:
  ~TileDBITest() override
  {
    // Load refuses to replace a database that is there, so one left behind would spoil the next
    // test. In the destructor this also runs after a failed ASSERT.
    TileDBI::Release();
    ImgLibPools::Release();
  }

  // The number of variants the sample's tile variations give a key.
  static int Quantity(const char* code, const LGroundCategory& ground, int tile)
  {
    return CGlobalData::Get()->GetTileVariations()->GetCount(tile, TerrainFromCode(code), ground);
  }
  static std::string Name(const char* prefix, int tile, int variant)
  {
    // A three-letter prefix and two padded numbers make seven characters: "HUP", 5 and 0 give
    // HUP0500.
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d%02d", prefix, tile, variant);
    return name;
  }
  // A database of the names, each a small diamond-sized square.
  std::string Write(const std::vector<std::string>& names)
  {
    std::vector<SNamedPicture> pictures;
    for (const std::string& name : names)
      pictures.push_back(Square(name, 56, 28, 40));
    // Each call uses the same path, so a database has to be loaded before the next one is written.
    const std::string path = (m_dir / "terrain.dbi").string();
    imglibtest::WriteImageDb(path, pictures);
    return path;
  }

  zvtest::TempDir m_dir;
};

TEST_F(TileDBITest, TheBuiltTilesPassTheirCheckAndAreFoundByExactName)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  const std::string path = (zvtest::RootDir() / "Imgs1" / "terrain.dbi").string();
  const ImgLoadResult result = TileDBI::Load(path.c_str());
  ASSERT_TRUE(result.ok) << result.message;
  const SmartPtr<TileDBI> tiles = TileDBI::Get();
  ASSERT_TRUE(tiles);
  EXPECT_FALSE(tiles->Find("HUP0000").IsEmpty());
  EXPECT_FALSE(tiles->Find("WAW8101").IsEmpty());
  EXPECT_FALSE(tiles->Find("MOM0002").IsEmpty());
  EXPECT_FALSE(tiles->Find("UNF0002").IsEmpty());
  // Unpacked on the first look-up and kept where terrain images point.
  const CImageProxy* first = &tiles->Find("MOM0002");
  EXPECT_FALSE(first->IsEmpty());
  EXPECT_EQ(&tiles->Find("MOM0002"), first);
  // Find wants the exact seven characters: other case, a shorter or a longer name all miss. A miss
  // gives an empty image, not a null one.
  for (const char* absent : {"HUP9900", "hup0000", "HUP00", "HUP00000", "", "ZZZ0000"})
    EXPECT_TRUE(tiles->Find(absent).IsEmpty()) << absent;
  EXPECT_TRUE(tiles->Find(nullptr).IsEmpty());

  // A second load keeps the first database and tells nothing.
  const ImgLoadResult again = TileDBI::Load(path.c_str());
  // ok is false although nothing is broken; the empty message tells a repeated load from a failed
  // one.
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.message, "");
  EXPECT_EQ(TileDBI::Get().Get(), tiles.Get());
}

TEST_F(TileDBITest, EachDamageOfTheContainerIsNamed)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  // The count comes from the loaded data. If it is 3, gap holds variants 00, 01 and 03, the right
  // number with a hole, and fewer holds 00 and 01, in sequence but one short. At least 2 are
  // needed so that both lists have a variant 00.
  const int five = Quantity("HU", LGroundCategory::L_PLAIN, 5);
  ASSERT_GE(five, 2);
  std::vector<std::string> gap;
  for (int v = 0; v < five - 1; ++v)
    gap.push_back(Name("HUP", 5, v));
  gap.push_back(Name("HUP", 5, five));
  std::vector<std::string> fewer;
  for (int v = 0; v < five - 1; ++v)
    fewer.push_back(Name("HUP", 5, v));

  struct SCase
  {
    const char* what;
    std::vector<std::string> names;
    std::string message;
  };
  // The last three messages show the name as it was understood: an unknown terrain reads as NE and
  // an unknown ground as P, so XXP0000 is reported as NEP0000.
  const SCase cases[] = {
      {"a variant missing inside its group", gap, "Error: Tile " + gap.back() + " is out of sequence"},
      {"one variant too few", fewer, "TileDBI: HUP0500 Invalid image quantity"},
      {"a tile the variations do not list", {"HUF0100"}, "TileDBI: HUF0100 Invalid image quantity"},
      {"an unknown terrain code", {"XXP0000"}, "TileDBI: NEP0000 Invalide image"},
      {"an unknown ground letter", {"HUQ0300"}, "TileDBI: HUP0300 Invalide image"},
      {"a name of six characters", {"HUP000"}, "TileDBI: NEP0000 Invalide image"},
  };
  for (const SCase& c : cases)
  {
    const ImgLoadResult result = TileDBI::Load(Write(c.names).c_str());
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_EQ(result.message, c.message) << c.what;
    // A failed load must leave no database, or the next case would meet the refusal of a second
    // load instead of its own error.
    EXPECT_FALSE(TileDBI::Get()) << c.what;
  }

  const ImgLoadResult missing = TileDBI::Load((m_dir / "none.dbi").string().c_str());
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message, "");
  // The stream is a temporary, so the file is written and closed before Load opens it.
  std::ofstream(m_dir / "junk.dbi") << "not a container";
  const ImgLoadResult junk = TileDBI::Load((m_dir / "junk.dbi").string().c_str());
  EXPECT_FALSE(junk.ok);
  EXPECT_NE(junk.message, "");
  EXPECT_FALSE(TileDBI::Get());
}

// Run in its own process (as ctest does), before anything loads the game data.
TEST_F(TileDBITest, NeedsTheGameData)
{
  // Other tests here load the data and the fixture does not unload it, so in a shared process this
  // one is skipped.
  if (CGlobalData::Get() != nullptr)
    GTEST_SKIP() << "the game data of this process is loaded already";
  const ImgLoadResult result = TileDBI::Load(Write({"HUP0000"}).c_str());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "TileDBI: Global not loaded");
}
}
