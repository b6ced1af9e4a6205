/*
 * Writes saved game headers, sound or damaged, to a temporary directory and checks what CSavedGame
 * makes of them. The tests fill SSavedGameFields, let WriteSavedGame turn them into a file and
 * read it back, then compare the getters or the fault. The last test instead alters the block in
 * memory after a sound read and checks it again.
 */
#include "SampleGlobals.h"
#include "SavedGameFile.h"
#include "TestPaths.h"

#include "Data/Enums/Enumerations.h"
#include "Menus/Start/CSavedGame.h"
#include "Scenario/Storage/SaveFileHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class SavedGameTest : public testing::Test
{
protected:
  // A fatal failure here keeps the test body from running without the globals.
  void SetUp() override { ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0); }
  std::string Path(const char* name) const { return (m_dir.Path() / name).string(); }
  zvtest::TempDir m_dir;
};
} // namespace

TEST_F(SavedGameTest, TheSavingPlayerIsReadAsTheGameWroteIt)
{
  zvtest::SSavedGameFields fields;
  // The saving player's race stands second of three, so a reader that simply took the first race
  // would give undead and fail.
  fields.races = {LRaceCategory::L_UNDEAD.GetId(), LRaceCategory::L_DWARF.GetId(),
                  LRaceCategory::L_HUMAN.GetId()};
  fields.playerRace = LRaceCategory::L_DWARF.GetId();
  fields.playerLord = LLordCategory::L_DIPLOMAT.GetId();
  fields.playerFace = 3;
  ASSERT_TRUE(zvtest::WriteSavedGame(Path("good.sg"), fields));
  CSavedGame game;
  ASSERT_TRUE(game.Read(Path("good.sg").c_str())) << CSavedGame::FaultText(game.GetFault());
  EXPECT_EQ(game.GetRace(), LRaceCategory::L_DWARF);
  // The lord is written as a category id but read back as an index, 2 for the diplomat.
  EXPECT_EQ(game.GetLordIndex(), 2);
  EXPECT_EQ(game.GetPortrait(), 3);
  EXPECT_EQ(game.GetRaceCount(), 3);
  EXPECT_EQ(game.GetCampaign(), CKelmoraID("C000CC0001"));
  EXPECT_EQ(game.GetPlayerName(), "Edda");
  EXPECT_EQ(game.GetScenarioName(), "Emberfall");
}

// Nothing of a damaged header reaches the server: each fault is named.
TEST_F(SavedGameTest, ADamagedHeaderIsRefusedWithItsReason)
{
  using F = zvtest::SSavedGameFields;
  // Each case damages one field of otherwise sound defaults, so the fault expected can only come
  // from that field. The race count cases change the number alone; the block still holds its two
  // default races.
  const struct
  {
    const char* what;
    void (*damage)(F&);
    CSavedGame::Fault fault;
  } cases[] = {
      {"cut inside the block", [](F& f) { f.cutTo = SaveFileHeader::kSize - 1; },
       CSavedGame::Fault::Unreadable},
      {"cut inside the header", [](F& f) { f.cutTo = 20; }, CSavedGame::Fault::Unreadable},
      {"no campaign", [](F& f) { f.campaign = CKelmoraID(); }, CSavedGame::Fault::UnknownCampaign},
      {"no race", [](F& f) { f.raceCount = 0; }, CSavedGame::Fault::BadRaceCount},
      {"nine races", [](F& f) { f.raceCount = 9; }, CSavedGame::Fault::BadRaceCount},
      {"a negative count", [](F& f) { f.raceCount = -5; }, CSavedGame::Fault::BadRaceCount},
      {"an unknown race", [](F& f) { f.playerRace = 777; }, CSavedGame::Fault::UnknownRace},
      {"an unknown lord", [](F& f) { f.playerLord = 777; }, CSavedGame::Fault::UnknownLord},
      {"portrait 4", [](F& f) { f.playerFace = 4; }, CSavedGame::Fault::BadPortrait},
      {"portrait -1", [](F& f) { f.playerFace = -1; }, CSavedGame::Fault::BadPortrait},
  };
  for (const auto& c : cases)
  {
    // Fresh fields for each case, so that damage does not pile up.
    F fields;
    c.damage(fields);
    // The same path serves every case: the writer opens it with CREATE_ALWAYS, which empties the
    // file left by the case before.
    ASSERT_TRUE(zvtest::WriteSavedGame(Path("bad.sg"), fields)) << c.what;
    CSavedGame game;
    EXPECT_FALSE(game.Read(Path("bad.sg").c_str())) << c.what;
    EXPECT_EQ(game.GetFault(), c.fault) << c.what;
  }
  // A file that was never written gives the same fault as one cut short.
  CSavedGame missing;
  EXPECT_FALSE(missing.Read(Path("missing.sg").c_str()));
  EXPECT_EQ(missing.GetFault(), CSavedGame::Fault::Unreadable);
}

// The block's texts fill their fields to the last byte: the names read stop
// at the field's end.
TEST_F(SavedGameTest, TextsWithoutTheirEndStopAtTheField)
{
  zvtest::SSavedGameFields fields;
  ASSERT_TRUE(zvtest::WriteSavedGame(Path("full.sg"), fields));
  CSavedGame game;
  ASSERT_TRUE(game.Read(Path("full.sg").c_str()));
  // Writing the bytes directly, past the setters, leaves no terminating zero in either field.
  unsigned char* data = game.GetBlock().Data();
  for (std::size_t i = 0; i < CSaveDescriptionBlock::kNameSize; ++i)
    data[CSaveDescriptionBlock::kNameOffset + i] = 'n';
  for (std::size_t i = 0; i < CSaveDescriptionBlock::kPlayerNameSize; ++i)
    data[CSaveDescriptionBlock::kPlayerNameOffset + i] = 'p';
  EXPECT_TRUE(game.Check());
  // A name exactly as long as its field passes; one that ran on into the bytes behind it would be
  // longer and fail.
  EXPECT_LE(game.GetScenarioName().size(), CSaveDescriptionBlock::kNameSize);
  EXPECT_LE(game.GetPlayerName().size(), CSaveDescriptionBlock::kPlayerNameSize);
}
