/*
 * Exercises the fog bitmap of a 48 by 48 map and the way a player reaches it. Fog is set by cell
 * or by rectangle, one bit per cell, and a caller may collect the changed cells together with
 * their neighbours. The bitmap is then streamed row by row, read back in another row order and
 * with damaged fields. The last test puts a player and its fog into a scenario map and looks the
 * fog up from the player's id.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/Players/CKelPlayer.h"

#include "Scenario/Map/CKelmoraMapFog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::ScenarioId;

class Fog : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const CKelmoraID id = ScenarioId(2, "FG", 1);
    m_fog = std::make_unique<CKelmoraMapFog>(&id);
    // A fog starts with side 0 and so has no cells; the side must be set before cells can be
    // covered.
    ASSERT_TRUE(m_fog->SetSide(48));
  }

  // Reads one cell that has to be on the map; a refused read is reported as a test failure and
  // gives false.
  bool At(MapPosition cell) const
  {
    bool fog = false;
    EXPECT_TRUE(m_fog->GetFog(&fog, cell));
    return fog;
  }

  std::unique_ptr<CKelmoraMapFog> m_fog;
};

TEST_F(Fog, CoveringTheMapSetsEveryByteAndUncoveringClearsOneBit)
{
  ASSERT_TRUE(m_fog->SetFogArea(true, {0, 0, 48, 48}, nullptr));
  // A row of 48 cells takes 6 bytes, so the whole map is 288 bytes.
  EXPECT_EQ(m_fog->GetBits(), std::vector<uint8_t>(48 * 6, 0xFF));
  ASSERT_TRUE(m_fog->SetFogCell(false, {9, 2}, nullptr));
  // Cell {9, 2} lies in byte 2 * 6 + 9 / 8 = 13, at bit 9 % 8 = 1, counted from the lowest bit.
  // Clearing that bit turns 0xFF into 0xFD.
  EXPECT_EQ(m_fog->GetBits()[13], 0xFD);
  EXPECT_FALSE(At({9, 2}));
  EXPECT_TRUE(At({10, 2}));
  EXPECT_TRUE(At({9, 3}));

  // The right and bottom edges are exclusive: this clears columns and rows 40 to 47, so {39, 47}
  // stays covered.
  ASSERT_TRUE(m_fog->SetFogArea(false, {40, 40, 48, 48}, nullptr));
  EXPECT_FALSE(At({47, 47}));
  EXPECT_TRUE(At({39, 47}));
  ASSERT_TRUE(m_fog->SetFogArea(false, {0, 0, 48, 48}, nullptr));
  EXPECT_EQ(m_fog->GetBits(), std::vector<uint8_t>(48 * 6, 0x00));
}

TEST_F(Fog, RectanglesLeavingTheMapAndCellsOutsideItAreRefused)
{
  // Each rectangle overlaps the map but crosses one edge. It is refused as a whole, not clipped,
  // so no bit gets set.
  const MapRect rects[] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {0, 0, 49, 2}, {0, 0, 2, 49}};
  for (const MapRect& rect : rects)
  {
    EXPECT_FALSE(m_fog->SetFogArea(true, rect, nullptr));
  }
  EXPECT_EQ(m_fog->GetBits(), std::vector<uint8_t>(48 * 6, 0x00));
  bool fog = true;
  for (MapPosition cell : {MapPosition{-1, 5}, MapPosition{48, 0}, MapPosition{0, 48}})
  {
    EXPECT_FALSE(m_fog->GetFog(&fog, cell));
    EXPECT_FALSE(m_fog->SetFogCell(true, cell, nullptr));
  }
  // A refused GetFog leaves the caller's variable untouched.
  EXPECT_TRUE(fog);
}

TEST_F(Fog, ChangedCellsAndTheirNeighboursAreRecorded)
{
  ASSERT_TRUE(m_fog->SetFogArea(true, {0, 0, 48, 48}, nullptr));
  FogChanges changes;
  ASSERT_TRUE(m_fog->SetFogCell(false, {0, 0}, &changes));
  // The record maps a cell to its fog state. In the corner only three neighbours exist, and they
  // are listed with the fog they still have.
  EXPECT_EQ(changes, (FogChanges{{{0, 0}, false}, {{1, 0}, true}, {{0, 1}, true}, {{1, 1}, true}}));

  // Nothing changes: nothing is recorded, no neighbour either.
  changes.clear();
  ASSERT_TRUE(m_fog->SetFogCell(false, {0, 0}, &changes));
  EXPECT_TRUE(changes.empty());

  // Two uncovered cells side by side: a neighbour that is itself changed keeps its own entry.
  ASSERT_TRUE(m_fog->SetFogArea(false, {10, 10, 12, 11}, &changes));
  // The two changed cells and the ring around them form a block of 4 by 3, hence 12 entries. {11,
  // 10} also neighbours {10, 10}, yet must read false.
  EXPECT_EQ(changes.size(), 12u);
  EXPECT_FALSE(changes.at({11, 10}));
  EXPECT_TRUE(changes.at({12, 11}));
  EXPECT_TRUE(changes.at({9, 9}));
}

TEST_F(Fog, StreamsItsRowsUnderItsOwnKey)
{
  const CKelmoraID player = ScenarioId(2, "PL", 3);
  m_fog->SetPlayerId(&player);
  ASSERT_TRUE(m_fog->SetFogArea(true, {0, 0, 48, 48}, nullptr));
  ASSERT_TRUE(m_fog->SetFogArea(false, {3, 5, 20, 9}, nullptr));
  zvtest::CMemoryStreamEnv out;
  ASSERT_TRUE(m_fog->Stream(nullptr, &out)) << out.Error();
  // FOG_ID, PLAYER_ID, the side, then (POS_Y, FOG) per row.
  ASSERT_EQ(out.Fields().size(), 3u + 2 * 48);
  EXPECT_EQ(out.Fields()[1].value, "S002PL0003");
  EXPECT_EQ(out.Fields()[2].value, "48");

  // Rows may come in any order: each lands where its POS_Y says.
  std::vector<zvtest::CMemoryStreamEnv::Field> fields = out.Fields();
  // Row y has its POS_Y at index 3 + 2y and its FOG at 4 + 2y. Both halves are swapped, so the
  // complete records of rows 0 and 11 change places.
  std::swap(fields[3], fields[5 + 2 * 10]);
  std::swap(fields[4], fields[6 + 2 * 10]);
  zvtest::CMemoryStreamEnv in(fields);
  CKelmoraMapFog read(m_fog->GetId());
  ASSERT_TRUE(read.Stream(nullptr, &in)) << in.Error();
  EXPECT_EQ(read.GetBits(), m_fog->GetBits());
  ASSERT_NE(read.GetPlayerId(), nullptr);
  EXPECT_EQ(*read.GetPlayerId(), player);

  struct Case
  {
    std::size_t field;
    std::string value;
    std::string error;
  };
  // Index 3 + 2 * 7 is the POS_Y of row 7, and 48 is one past the last row. A negative side is
  // already refused as a count, with another message, while a FOG value of the wrong form fails
  // with no message.
  const Case cases[] = {
      {3 + 2 * 7, "48", "StreamTest: FOGMAP: Invalid row '48'\n"},
      {2, "50", "StreamTest: FOGMAP: Invalid side '50'\n"},
      {2, "2000000000", "StreamTest: FOGMAP: Invalid side '2000000000'\n"},
      {2, "-8", "StreamTest: Invalid count '-8', counter 'FOG' of 'S002FG0001'\n"},
      {4 + 2 * 7, "short", ""},
  };
  for (const Case& c : cases)
  {
    // Damage goes into a fresh copy, so one case cannot affect the next.
    std::vector<zvtest::CMemoryStreamEnv::Field> damaged = out.Fields();
    damaged.at(c.field).value = c.value;
    zvtest::CMemoryStreamEnv damagedIn(damaged);
    CKelmoraMapFog bad(m_fog->GetId());
    EXPECT_FALSE(bad.Stream(nullptr, &damagedIn));
    EXPECT_EQ(damagedIn.Error(), c.error);
  }
}

TEST_F(Fog, AFogWithoutPlayerOrSideStreamsNoRows)
{
  const CKelmoraID id = ScenarioId(2, "FG", 2);
  CKelmoraMapFog empty(&id);
  zvtest::CMemoryStreamEnv out;
  ASSERT_TRUE(empty.Stream(nullptr, &out)) << out.Error();
  ASSERT_EQ(out.Fields().size(), 3u);
  // A missing player is written as empty text and read back as a null id.
  EXPECT_EQ(out.Fields()[1].value, "");
  zvtest::CMemoryStreamEnv in(out.Fields());
  CKelmoraMapFog read(&id);
  ASSERT_TRUE(read.Stream(nullptr, &in));
  EXPECT_EQ(read.GetPlayerId(), nullptr);
  EXPECT_EQ(read.GetSide(), 0);
}

TEST(PlayerFog, APlayerFindsItsFogAndItsCells)
{
  ASSERT_TRUE(zvtest::LoadProcessGlobalData());
  CKelmoraScenarioMap map(ScenarioId(1, "SC", 0));
  zvtest::PlayerSetup setup;
  setup.number = 2;
  setup.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  ASSERT_TRUE(map.InsertObject(zvtest::MakePlayer(setup).release()));
  const CKelmoraID player = zvtest::PlayerId(1, 2);
  EXPECT_EQ(GetPlayerFog(&map, player), nullptr); // its fog is not in the map
  const CKelmoraID fogId = ScenarioId(1, "FG", 2);
  auto* fog = new CKelmoraMapFog(&fogId);
  ASSERT_TRUE(fog->SetSide(48));
  // The fog is filled before it is inserted. The raw pointer remains usable because the map
  // returns this same object below.
  ASSERT_TRUE(fog->SetFogCell(true, {7, 5}, nullptr));
  ASSERT_TRUE(map.InsertObject(fog));

  EXPECT_EQ(GetPlayerFog(&map, player), fog);
  EXPECT_EQ(GetPlayerFog(&map, fogId), nullptr); // not a player
  EXPECT_EQ(GetPlayerFog(&map, zvtest::PlayerId(1, 3)), nullptr);
  EXPECT_TRUE(GetPlayerCellFog(&map, player, {7, 5}));
  // False covers several cases here: an uncovered cell, a cell off the map and a player that does
  // not exist.
  EXPECT_FALSE(GetPlayerCellFog(&map, player, {8, 5}));
  EXPECT_FALSE(GetPlayerCellFog(&map, player, {-1, 5}));
  EXPECT_FALSE(GetPlayerCellFog(&map, zvtest::PlayerId(1, 3), {7, 5}));
}
}
