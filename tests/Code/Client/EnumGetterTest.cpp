/*
 * Checks that message getters turn the identifiers they received into constants of the loaded game
 * data. Each test writes a message to bytes and reads it back as a new object, so the getter has
 * only the transmitted identifier to work from. The sample globals must be loaded first, which the
 * suite does once for both tests.
 */
#include "MessageBytes.h"
#include "MessageSamples.h"

#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Data/Loading/CGlobalData.h"
#include "SampleGlobals.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
// Getters turn identifiers into the constants of the loaded game data.
class EnumGetters : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // The tables are loaded once and shared, so a test must not change them.
    const GlobalLoadResult result = LoadSampleGlobals();
    ASSERT_EQ(result.code, 0) << result.message.c_str();
  }
};

TEST_F(EnumGetters, KnownIdentifiersGiveTheGameDataConstants)
{
  CMenusReqRaceMsg race(LRaceCategory::L_DWARF);
  EXPECT_EQ(ReadAs<CMenusReqRaceMsg>(WriteMessage(race)).GetRace(), LRaceCategory::L_DWARF);
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Vera");
  const LLordCategory readLord = ReadAs<CMenusReqLordMsg>(WriteMessage(lord)).GetLord();
  // IsBound separates a constant found in the tables from the empty one that an unknown identifier
  // gives.
  EXPECT_TRUE(readLord.IsBound());
  EXPECT_EQ(readLord, LLordCategory::L_WARRIOR);
  CMenusDiffLevelMsg difficulty(LDifficultyLevel::L_HARD);
  EXPECT_EQ(ReadAs<CMenusDiffLevelMsg>(WriteMessage(difficulty)).GetDifficulty(), LDifficultyLevel::L_HARD);
  CNobleActionMsg action(Id(1), Id(2), nullptr, LNobleActionCat::L_SPY);
  EXPECT_EQ(ReadAs<CNobleActionMsg>(WriteMessage(action)).GetCategory(), LNobleActionCat::L_SPY);

  // The free races must come back in the order they were sent, undead first and heretic second.
  CMenusAnsRaceMsg answer(1, LRaceCategory::L_HUMAN, {LRaceCategory::L_UNDEAD, LRaceCategory::L_HERETIC});
  const ky_vector<LRaceCategory> races = ReadAs<CMenusAnsRaceMsg>(WriteMessage(answer)).GetFreeRaces();
  ASSERT_EQ(races.size(), 2u);
  EXPECT_EQ(races[0], LRaceCategory::L_UNDEAD);
  EXPECT_STREQ(races[1].GetText(), "L_HERETIC");
}

// An identifier the tables lack reads back as the empty constant, while the
// identifier itself is kept.
TEST_F(EnumGetters, UnknownIdentifiersGiveTheEmptyConstant)
{
  // The null table allows a constant with an identifier the game data lacks. The 99 survives the
  // round trip in GetRaceId, while GetRace looks it up, finds nothing and gives -1.
  CMenusReqRaceMsg unknown(LRaceCategory(nullptr, 99));
  const CMenusReqRaceMsg race = ReadAs<CMenusReqRaceMsg>(WriteMessage(unknown));
  EXPECT_EQ(race.GetRaceId(), 99);
  EXPECT_FALSE(race.GetRace().IsBound());
  EXPECT_EQ(race.GetRace().GetId(), -1);

  // An unknown race keeps its place in the list as an empty constant; it is not dropped, so
  // element 0 exists.
  CMenusAnsInfoMsg info({LRaceCategory(nullptr, 99)}, "", "", LDifficultyLevel(nullptr, 99), 0, 0, 0, 0, 0);
  const CMenusAnsInfoMsg received = ReadAs<CMenusAnsInfoMsg>(WriteMessage(info));
  EXPECT_EQ(received.GetDifficulty().GetId(), -1);
  EXPECT_EQ(received.GetFreeRaces()[0].GetId(), -1);

  CPlayerListMsg list;
  list.AddEntry(LRaceCategory(nullptr, 99), 1, "", true, false);
  EXPECT_EQ(ReadAs<CPlayerListMsg>(WriteMessage(list)).GetEntries()[0].GetRace().GetId(), -1);
  // A message that was never given a race answers in the same way, without a round trip.
  EXPECT_EQ(CMenusReqRaceMsg().GetRace().GetId(), -1);
}
}
