/*
 * Tests CKelPlayer: its stream format, the values its setters accept, its spies and the terrain
 * that belongs to a race. Most tests start from a complete human player built by MakePlayer; some
 * use a bare player that has only an identifier, to show what is refused before the rest is filled
 * in. Setters report success by their return value, and the tests check that a refused bank, lord
 * or spy leaves the player as it was.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Base/CCurrency.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Players/CKelPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using zvtest::MakePlayer;
using zvtest::PlayerFields;
using zvtest::PlayerId;
using zvtest::PlayerSetup;
using zvtest::SampleLord;

class Player : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // Sets the lord only; the other values keep the defaults of PlayerSetup, such as player number 1
  // and the name Oswin. Tests change the returned copy before they build the player.
  static PlayerSetup Human()
  {
    PlayerSetup setup;
    setup.lord = SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
    return setup;
  }
};

TEST_F(Player, StreamsItsFieldsInOrderWithSpiesAscending)
{
  PlayerSetup setup = Human();
  // Given in descending order on purpose: the fields must come out as 2, then 4. The third slot is
  // still written, with an empty value, so the number of fields does not depend on the number of
  // spies.
  setup.spies = {4, 2};
  setup.researchTurn = 3;
  auto player = MakePlayer(setup);
  EXPECT_STREQ(player->GetName(), "Oswin");
  EXPECT_EQ(player->GetResearchTurn()->Get(), 3);
  // The setup gives no construction turn, and -1 is what an unset turn reads as.
  EXPECT_EQ(player->GetConstructionTurn()->Get(), -1);
  EXPECT_EQ(*player->GetAttitude(), LAttitudesCategory::L_AI_MEDIUM);
  EXPECT_TRUE(player->HasSpy(PlayerId(1, 2)));

  const Fields written = zvtest::WriteFields(player.get());
  std::vector<std::string> names;
  for (const auto& field : written)
  {
    names.push_back(field.name);
  }
  const std::vector<std::string> expected = {"PLAYER_ID",
                                             "NAME_TXT_ENGLISH",
                                             "NAME_TXT_GERMAN",
                                             "NAME_TXT_FRENCH",
                                             "DESC_TXT_ENGLISH",
                                             "DESC_TXT_GERMAN",
                                             "DESC_TXT_FRENCH",
                                             "LORD_ID",
                                             "RACE_ID",
                                             "FOG_ID",
                                             "KNOWN_ID",
                                             "BUILDS_ID",
                                             "FACE",
                                             "QTY_BREAKS",
                                             "BANK",
                                             "ATTITUDE",
                                             "RESEAR_T",
                                             "CONSTR_T",
                                             "SPY_1",
                                             "SPY_2",
                                             "SPY_3"};
  // Compares the whole list, so a field that is missing, added or moved fails the test.
  EXPECT_EQ(names, expected);
  EXPECT_EQ(zvtest::FieldValue(written, "SPY_1"), IdText(PlayerId(1, 2)));
  EXPECT_EQ(zvtest::FieldValue(written, "SPY_2"), IdText(PlayerId(1, 4)));
  EXPECT_EQ(zvtest::FieldValue(written, "SPY_3"), "");

  const CKelmoraID id = PlayerId(1, 1);
  // Made with the same identifier as the written player, because reading refuses fields of another
  // one.
  CKelPlayer read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, written), "");
  // Writing the copy again must give the same fields, which covers values that have no check of
  // their own here.
  EXPECT_EQ(zvtest::WriteFields(&read), written);
  EXPECT_EQ(read.GetSpies().Size(), 2u);
}

TEST_F(Player, ReadingRefusesUnknownTypesAndValues)
{
  const PlayerSetup setup = Human();
  const Fields good = PlayerFields(setup);
  const std::string lord = IdText(*setup.lord->GetId());
  struct Case
  {
    const char* field;
    std::string value;
    std::string error;
  };
  // Each case damages one field of a good record. With an unknown race the message names the lord,
  // although the lord's own field is intact: the two are checked together, and the lord does not
  // fit that race.
  const Case cases[] = {
      {"PLAYER_ID", "S001PL0009", "Id 'S001PL0009' is not the object's 'S001PL0001', field 'PLAYER_ID'"},
      {"LORD_ID", "G000LO0999", "PLAYER: Invalid lord 'G000LO0999'"},
      {"RACE_ID", "G000RR0099", "PLAYER: Invalid lord '" + lord + "'"},
      {"ATTITUDE", "77", "Invalid attitude '77', field 'ATTITUDE'"},
      {"CONSTR_T", "1000", "Invalid turn '1000', field 'CONSTR_T'"},
      {"BANK", "G99999", "Invalid currency"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.field);
    const CKelmoraID id = PlayerId(1, 1);
    CKelPlayer player(&id);
    const std::string error = zvtest::ReadFields(&player, zvtest::WithField(good, c.field, c.value));
    // Looks for a part of the message only, as the stream may put more text around it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A player with only an identifier can be asked for its name and bank, which are empty and zero,
// but not saved. Stream must refuse before the first field, so that no half record is left behind.
TEST_F(Player, WritingNeedsACompletePlayer)
{
  const CKelmoraID id = PlayerId(1, 1);
  CKelPlayer player(&id);
  EXPECT_FALSE(player.IsComplete());
  EXPECT_STREQ(player.GetName(), "");
  EXPECT_TRUE(player.GetBank().IsZero());
  zvtest::CMemoryStreamEnv env;
  EXPECT_FALSE(player.Stream(nullptr, &env));
  EXPECT_TRUE(env.Fields().empty());
}

TEST_F(Player, ChangesCheckTheirValues)
{
  auto player = MakePlayer(Human());
  // A name that is too long is cut, not refused: 20 letters go in and the first 15 stay.
  EXPECT_TRUE(player->SetName(nullptr, "Abcdefghijklmnopqrst"));
  EXPECT_STREQ(player->GetName(), "Abcdefghijklmno");
  EXPECT_TRUE(player->SetDescription(nullptr, std::string(300, 'd').c_str()));

  // 3 is the highest face accepted, so 4 is the first one refused above it.
  for (int face : {-1, 4})
  {
    EXPECT_FALSE(player->SetFace(nullptr, face)) << face;
  }
  EXPECT_TRUE(player->SetFace(nullptr, 3));
  EXPECT_EQ(player->GetFace(), 3);

  CCurrency invalid;
  // The text is no currency, which leaves the object invalid. SetBank has to refuse it and keep
  // the old amount, compared below with the copy taken before.
  invalid.Parse("nonsense");
  const CCurrency before = player->GetBank();
  EXPECT_FALSE(player->SetBank(nullptr, invalid));
  EXPECT_EQ(player->GetBank(), before);
  CCurrency rich;
  rich.Parse("G9999:R0000:Y0000:E0000:W0001");
  ASSERT_TRUE(rich.IsValid());
  EXPECT_TRUE(player->SetBank(nullptr, rich));
  EXPECT_EQ(player->GetBank(), rich);

  EXPECT_TRUE(player->SetConstructionTurn(nullptr, CTurnNumber(12)));
  EXPECT_EQ(player->GetConstructionTurn()->Get(), 12);
  EXPECT_TRUE(player->SetQtyBreaks(nullptr, 2));
  EXPECT_EQ(player->GetQtyBreaks(), 2);
}

TEST_F(Player, LordMustBeOfThePlayersRace)
{
  auto player = MakePlayer(Human());
  const TLordType* mage = SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_MAGE);
  const TLordType* dwarf = SampleLord(LRaceCategory::L_DWARF, LLordCategory::L_MAGE);
  // This lord exists but is of another race; the next identifier names no lord at all. Both are
  // refused and the warrior stays.
  EXPECT_FALSE(player->SetLord(nullptr, *dwarf->GetId()));
  EXPECT_FALSE(player->SetLord(nullptr, CKelmoraID("G000LO0999")));
  EXPECT_EQ(*player->GetLordCategory(), LLordCategory::L_WARRIOR);
  // Within the race the lord may change: the lord's category follows, the race stays human.
  EXPECT_TRUE(player->SetLord(nullptr, *mage->GetId()));
  EXPECT_EQ(*player->GetLordId(), *mage->GetId());
  EXPECT_EQ(*player->GetLordCategory(), LLordCategory::L_MAGE);
  EXPECT_EQ(*player->GetRaceCategory(), LRaceCategory::L_HUMAN);
  EXPECT_EQ(GetPlayerRaceType(player.get())->GetCategory(), LRaceCategory::L_HUMAN);

  const CKelmoraID id = PlayerId(1, 9);
  CKelPlayer incomplete(&id);
  // A player without a race has nothing to match the lord against, so even a valid lord is refused
  // and the category stays null.
  EXPECT_FALSE(incomplete.SetLord(nullptr, *mage->GetId()));
  EXPECT_EQ(incomplete.GetLordCategory(), nullptr);
}

TEST_F(Player, HoldsAtMostThreeSpies)
{
  PlayerSetup setup = Human();
  setup.spies = {2, 3};
  auto player = MakePlayer(setup);
  // Spy 2 is there already. Adding it again succeeds without using a place, which is why spy 4
  // still fits as the third.
  EXPECT_TRUE(player->AddSpy(nullptr, PlayerId(1, 2)));
  EXPECT_TRUE(player->AddSpy(nullptr, PlayerId(1, 4)));
  // A fourth would be lost on saving: it is refused, also by the check.
  EXPECT_FALSE(player->CanAddSpy(PlayerId(1, 5)));
  EXPECT_FALSE(player->AddSpy(nullptr, PlayerId(1, 5)));
  // Spy 3 is already held, so the check says yes even though all three places are taken.
  EXPECT_TRUE(player->CanAddSpy(PlayerId(1, 3)));
  EXPECT_FALSE(player->HasSpy(PlayerId(1, 5)));
  EXPECT_EQ(player->GetSpies().Size(), 3u);

  EXPECT_FALSE(player->RemoveSpy(nullptr, PlayerId(1, 5)));
  // Removing spy 3 frees a place, and spy 5, refused before, is now accepted.
  EXPECT_TRUE(player->RemoveSpy(nullptr, PlayerId(1, 3)));
  EXPECT_TRUE(player->AddSpy(nullptr, PlayerId(1, 5)));

  // The spies are now 2, 4 and 5, written in ascending order, so the last slot holds 5.
  const Fields written = zvtest::WriteFields(player.get());
  EXPECT_EQ(zvtest::FieldValue(written, "SPY_3"), IdText(PlayerId(1, 5)));
}

TEST_F(Player, RacesMapToTheirTerrain)
{
  struct Case
  {
    LRaceCategory race;
    LTerrainCategory terrain;
  };
  // Four races have a terrain of their own. The last case, a race category made without a value,
  // falls back to L_NE instead of failing.
  const Case cases[] = {
      {LRaceCategory::L_HUMAN, LTerrainCategory::L_HU},   {LRaceCategory::L_DWARF, LTerrainCategory::L_DW},
      {LRaceCategory::L_HERETIC, LTerrainCategory::L_HE}, {LRaceCategory::L_UNDEAD, LTerrainCategory::L_UN},
      {LRaceCategory(), LTerrainCategory::L_NE},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(RaceToTerrain(c.race), c.terrain) << c.race.GetId();
  }
  // The race loaded under number 5 has no terrain of its own either and gets L_NE like the empty
  // category.
  const LRaceCategory neutral = FindLoadedConstant<LRaceCategory>(&CGlobalData::GetRaceCategories, 5);
  EXPECT_EQ(RaceToTerrain(neutral), LTerrainCategory::L_NE);
}
}
