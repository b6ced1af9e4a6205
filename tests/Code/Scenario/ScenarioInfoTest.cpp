/*
 * Checks that scenario information survives a write and a read through an in-memory stream, that
 * bad fields are refused, and that the setters and the lookup through the root keep their own
 * rules. The stream tests take a filled object from MakeInfo, turn it into a list of fields with
 * Written, change entries of that list and hand it to Read, so the list plays the part of a saved
 * record. The last test treats the root's container identifiers in the same way.
 */
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::CMemoryStreamEnv;
using zvtest::ScenarioId;
using Races = CScenarioInfo::RaceOrder;

class ScenarioInfo : public ::testing::Test
{
protected:
  // A fatal failure in SetUp keeps the test body from running, so no test of this fixture works on
  // global data that failed to load.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  static std::unique_ptr<CScenarioInfo> MakeInfo()
  {
    const CKelmoraID id = ScenarioId(4, "IF", 0);
    auto info = std::make_unique<CScenarioInfo>(&id);
    info->SetName("Name", "Name G", "Nom");
    info->SetDescription("Desc", "Beschr", "Descr");
    info->SetBriefing("Brief", "", "");
    info->SetDebriefing(true, "Won", "", "");
    info->SetDebriefing(false, "Lost", "", "");
    info->SetBriefAnimation("INTRO");
    info->SetCreator("Ada");
    info->SetSourceM(true);
    info->SetCityCount(6);
    info->SetMapSize(96);
    info->SetCurrentTurn(CTurnNumber(12));
    info->SetCampaignId(CKelmoraID("C000CC0002"));
    info->SetScenarioDifficulty(LDifficultyLevel::L_AVERAGE);
    info->SetGameDifficulty(LDifficultyLevel::L_HARD);
    // The arguments are the spell, unit, leader and city limits in that order, while the stream
    // puts MAX_UNIT before MAX_SPELL. Four different numbers make a mix-up between the two orders
    // visible.
    info->SetLimits(3, 2, 7, 4);
    // Three races fill PLAYER_1 to PLAYER_3 and leave PLAYER_4 unused; several tests below count
    // on exactly this filling.
    info->ResetRaceOrder({LRaceCategory::L_DWARF, LRaceCategory::L_HERETIC, LRaceCategory::L_HUMAN});
    return info;
  }

  static std::vector<CMemoryStreamEnv::Field> Written(CScenarioInfo& info)
  {
    CMemoryStreamEnv env;
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. After a failure the caller still gets the fields collected so far.
    EXPECT_TRUE(info.Stream(nullptr, &env)) << env.Error();
    return env.Fields();
  }

  // Reads the fields into a fresh information; the error text, empty on success.
  static std::string Read(const std::vector<CMemoryStreamEnv::Field>& fields, CScenarioInfo* into)
  {
    CMemoryStreamEnv env(fields);
    const bool read = into->Stream(nullptr, &env);
    // Result and error text must agree: a failure without a reason, or a success that leaves one,
    // is reported here. Callers can therefore judge a read by the returned text alone.
    EXPECT_EQ(read, env.Error().empty()) << env.Error();
    return env.Error();
  }
};

TEST_F(ScenarioInfo, StreamsEveryFieldInItsOrderAndReadsItBack)
{
  auto info = MakeInfo();
  const auto fields = Written(*info);
  std::vector<std::string> names;
  for (const auto& field : fields)
  {
    names.push_back(field.name);
  }
  // The names are compared as one list, so a missing, added or moved field fails the test even
  // when reading and writing still agree with each other.
  const std::vector<std::string> expected = {
      "INFO_ID",   "CAMPAIGN",  "SOURCE_M",   "QTY_CITIES", "NAME_E",     "NAME_G",     "NAME_F",
      "DESC_E",    "DESC_G",    "DESC_F",     "BRIEFING_E", "BRIEFING_G", "BRIEFING_F", "BRIEF_ANIM",
      "DEBUNKW_E", "DEBUNKW_G", "DEBUNKW_F",  "DEBUNKL_E",  "DEBUNKL_G",  "DEBUNKL_F",  "CUR_TURN",
      "MAX_UNIT",  "MAX_SPELL", "MAX_LEADER", "MAX_CITY",   "MAP_SIZE",   "DIFFSCEN",   "DIFFGAME",
      "CREATOR",   "PLAYER_1",  "PLAYER_2",   "PLAYER_3",   "PLAYER_4"};
  EXPECT_EQ(names, expected);
  // 99 marks a player slot without a race; here it is PLAYER_4, because the information has three
  // races.
  EXPECT_EQ(fields.back().value, "99");

  const CKelmoraID id = ScenarioId(4, "IF", 0);
  CScenarioInfo read(&id);
  ASSERT_EQ(Read(fields, &read), "");
  EXPECT_EQ(read.GetNameText(), info->GetNameText());
  EXPECT_EQ(read.GetDebriefingText(false), info->GetDebriefingText(false));
  EXPECT_STREQ(read.GetDebriefing(true), "Won");
  EXPECT_STREQ(read.GetBriefAnimation(), "INTRO");
  EXPECT_STREQ(read.GetCreator(), "Ada");
  EXPECT_TRUE(read.GetSourceM());
  EXPECT_EQ(read.GetCityCount(), 6);
  EXPECT_EQ(read.GetMapSize(), 96);
  EXPECT_EQ(read.GetCurrentTurn().Get(), 12);
  EXPECT_EQ(read.GetCampaignId(), CKelmoraID("C000CC0002"));
  EXPECT_EQ(read.GetScenarioDifficulty(), LDifficultyLevel::L_AVERAGE);
  EXPECT_EQ(read.GetGameDifficulty(), LDifficultyLevel::L_HARD);
  EXPECT_EQ(read.GetMaxSpellLevel(), 3);
  EXPECT_EQ(read.GetMaxUnitLevel(), 2);
  EXPECT_EQ(read.GetMaxLeaderLevel(), 7);
  EXPECT_EQ(read.GetMaxCity(), 4);
  Races races;
  read.GetRaceOrder(&races);
  EXPECT_EQ(races, info->GetRaceOrder());
}

TEST_F(ScenarioInfo, ReadingChecksEveryRule)
{
  auto info = MakeInfo();
  const auto good = Written(*info);
  // PLAYER_1 already holds the dwarf, so writing this number into PLAYER_3 makes the duplicate
  // that one case needs.
  const std::string dwarf = std::to_string(LRaceCategory::L_DWARF.GetId());
  struct Case
  {
    std::vector<std::pair<const char*, std::string>> edits;
    const char* error; // empty: the read succeeds
  };
  // Starting from three races, one slot set to 99 leaves two, which is enough, while two such
  // slots leave one, which is refused. Map sizes come from a fixed choice and not from a range: 64
  // fails although 48 and 72 pass. The last row has a well-formed identifier that belongs to
  // another object.
  const Case cases[] = {
      {{{"PLAYER_1", "99"}}, ""},
      {{{"PLAYER_3", dwarf}}, "Duplicate race"},
      {{{"PLAYER_2", "99"}, {"PLAYER_3", "99"}}, "Invalid number of races '1'"},
      {{{"PLAYER_1", "7"}}, "Invalid race '7', field 'PLAYER_1'"},
      {{{"MAP_SIZE", "64"}}, "Invalid map size"},
      {{{"MAP_SIZE", "48"}}, ""},
      {{{"MAP_SIZE", "72"}}, ""},
      {{{"MAX_LEADER", "11"}}, "Id 'MAX_LEADER', Value '11' out of bound [1,10]"},
      {{{"MAX_UNIT", "0"}}, "Id 'MAX_UNIT', Value '0' out of bound [1,4]"},
      {{{"DIFFGAME", "9"}}, "Invalid difficulty '9', field 'DIFFGAME'"},
      {{{"CUR_TURN", "1000"}}, "Invalid turn '1000'"},
      {{{"CUR_TURN", "-1"}}, ""},
      {{{"INFO_ID", "S004IF0001"}}, "Id 'S004IF0001' is not the object's 'S004IF0000'"},
  };
  for (const Case& c : cases)
  {
    auto fields = good;
    std::string trace;
    for (const auto& [name, value] : c.edits)
    {
      // Fields are found by name, so the cases do not depend on positions. An edit must spell the
      // name exactly as it is written, since a name without a match changes nothing.
      for (auto& field : fields)
      {
        if (field.name == name)
        {
          field.value = value;
        }
      }
      trace += std::string(name) + "=" + value + " ";
    }
    // All cases share the assertions below; the trace, for example "PLAYER_2=99 PLAYER_3=99 ",
    // tells which one failed.
    SCOPED_TRACE(trace);
    const CKelmoraID id = ScenarioId(4, "IF", 0);
    CScenarioInfo read(&id);
    const std::string error = Read(fields, &read);
    if (*c.error == '\0')
    {
      EXPECT_EQ(error, "");
    }
    else
    {
      // Searches for the text instead of comparing it, so the message may say more around the
      // expected part.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }

  // PLAYER_1 of 99 leaves the races of PLAYER_2 and PLAYER_3.
  auto fields = good;
  // Index 29 is PLAYER_1: the 28 fields from INFO_ID to DIFFGAME take 0 to 27 and CREATOR takes
  // 28. A field inserted before it moves this index.
  fields[29].value = "99";
  const CKelmoraID id = ScenarioId(4, "IF", 0);
  CScenarioInfo read(&id);
  ASSERT_EQ(Read(fields, &read), "");
  EXPECT_EQ(read.GetRaceOrder(), (Races{LRaceCategory::L_HERETIC, LRaceCategory::L_HUMAN}));
}

// Reading starts from the defaults: a read that fails part way leaves the
// fields it did not reach at their defaults, never at the object's old values.
TEST_F(ScenarioInfo, AFailedReadKeepsNoOldValues)
{
  // The temporary information lives until the end of this statement, and Written returns the
  // fields by value, so the list outlives it.
  const auto good = Written(*MakeInfo());
  struct Case
  {
    const char* field;
    const char* value;
    bool readsName; // the name comes before the failing field
  };
  // CUR_TURN comes after the campaign, the name and the animation, so those three hold the
  // record's values when it fails. INFO_ID is the first field, so its failure leaves them at their
  // defaults. The flag therefore decides all three checks, not just the one for the name.
  const Case cases[] = {{"CUR_TURN", "1000", true}, {"INFO_ID", "S004IF0001", false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.field);
    auto fields = good;
    for (auto& field : fields)
    {
      if (field.name == c.field)
      {
        field.value = c.value;
      }
    }
    auto old = MakeInfo();
    // These values differ both from the record and from the defaults. The creator, for instance,
    // is "Old" here, "Ada" in the record and "Noname" by default, so each possible source can be
    // told apart.
    old->SetName("Old", "Alt", "Vieux");
    old->SetCreator("Old");
    old->SetLimits(1, 1, 1, 1);
    EXPECT_NE(Read(fields, old.get()), "");

    const CKelmoraID id = ScenarioId(4, "IF", 0);
    const CScenarioInfo defaults(&id);
    EXPECT_STREQ(old->GetName(), c.readsName ? "Name" : "");
    EXPECT_EQ(old->GetCampaignId(), c.readsName ? CKelmoraID("C000CC0002") : CKelmoraID());
    // Neither the 12 the object held before nor the refused 1000 may show up here.
    EXPECT_EQ(old->GetCurrentTurn().Get(), 0);
    EXPECT_STREQ(old->GetCreator(), defaults.GetCreator());
    EXPECT_EQ(old->GetMapSize(), defaults.GetMapSize());
    EXPECT_EQ(old->GetMaxSpellLevel(), defaults.GetMaxSpellLevel());
    EXPECT_EQ(old->GetMaxUnitLevel(), defaults.GetMaxUnitLevel());
    EXPECT_EQ(old->GetMaxLeaderLevel(), defaults.GetMaxLeaderLevel());
    EXPECT_EQ(old->GetMaxCity(), defaults.GetMaxCity());
    EXPECT_EQ(old->GetGameDifficulty(), LDifficultyLevel::L_EASY);
    EXPECT_TRUE(old->GetRaceOrder().empty());
    EXPECT_STREQ(old->GetBriefAnimation(), c.readsName ? "INTRO" : "");
  }
}

TEST_F(ScenarioInfo, WritingRefusesWhatCouldNotBeReadBack)
{
  const CKelmoraID id = ScenarioId(4, "IF", 0);
  CScenarioInfo fresh(&id);
  // A fresh information has no valid campaign. Setting one leaves the empty race order as the
  // reason for the refusal that this test looks for.
  fresh.SetCampaignId(CKelmoraID("C000CC0001"));
  CMemoryStreamEnv env;
  EXPECT_FALSE(fresh.Stream(nullptr, &env));
  EXPECT_NE(env.Error().find("Invalid number of races '0'"), std::string::npos) << env.Error();
}

TEST_F(ScenarioInfo, DefaultsAndSetters)
{
  const CKelmoraID id = ScenarioId(4, "IF", 0);
  CScenarioInfo info(&id);
  EXPECT_STREQ(info.GetCreator(), "Noname");
  EXPECT_STREQ(info.GetName(), "");
  EXPECT_EQ(info.GetMapSize(), 48);
  EXPECT_EQ(info.GetCurrentTurn().Get(), 0);
  EXPECT_FALSE(info.GetCampaignId().IsValid());
  EXPECT_EQ(info.GetGameDifficulty(), LDifficultyLevel::L_EASY);
  EXPECT_EQ(info.GetScenarioDifficulty(), LDifficultyLevel::L_EASY);
  EXPECT_EQ(info.GetMaxSpellLevel(), 5);
  EXPECT_EQ(info.GetMaxUnitLevel(), 4);
  EXPECT_EQ(info.GetMaxLeaderLevel(), 10);
  EXPECT_EQ(info.GetMaxCity(), 5);
  EXPECT_TRUE(info.GetRaceOrder().empty());

  // The setter is stricter than the stream: it refuses -1, which a read accepts. Both refuse 1000,
  // and 999 still passes.
  EXPECT_FALSE(info.SetCurrentTurn(CTurnNumber(-1)));
  EXPECT_FALSE(info.SetCurrentTurn(CTurnNumber(1000)));
  EXPECT_TRUE(info.SetCurrentTurn(CTurnNumber(999)));
  EXPECT_FALSE(info.SetGameDifficulty(LDifficultyLevel()));
  EXPECT_TRUE(info.SetGameDifficulty(LDifficultyLevel::L_HARD));
  EXPECT_FALSE(info.SetMapSize(64));
  // Only the spell limit is too high, 6 against 5, and the call is refused without storing it.
  EXPECT_FALSE(info.SetLimits(6, 4, 10, 5));
  EXPECT_EQ(info.GetMaxSpellLevel(), 5);

  // 300 characters exceed both limits. The setters cut the text instead of refusing it, to 254
  // characters for a name and to 20 for the creator.
  const std::string longText(300, 'a');
  info.SetName(longText.c_str(), "", "");
  info.SetCreator(longText.c_str());
  EXPECT_EQ(std::string(info.GetName()).size(), 254u);
  EXPECT_EQ(std::string(info.GetCreator()).size(), 20u);
}

TEST_F(ScenarioInfo, RaceOrderChangesOnlyToTheSameRaces)
{
  const auto human = LRaceCategory::L_HUMAN;
  const auto dwarf = LRaceCategory::L_DWARF;
  const auto undead = LRaceCategory::L_UNDEAD;
  const auto heretic = LRaceCategory::L_HERETIC;
  struct Case
  {
    Races next;
    bool accepted;
  };
  // Only the first row reorders the given races. The others exchange undead for heretic, drop a
  // race, repeat dwarf in place of undead, and add a fourth race.
  const Case cases[] = {
      {{undead, human, dwarf}, true}, {{human, dwarf, heretic}, false},         {{human, dwarf}, false},
      {{human, dwarf, dwarf}, false}, {{human, dwarf, undead, heretic}, false},
  };
  for (const Case& c : cases)
  {
    const CKelmoraID id = ScenarioId(4, "IF", 0);
    CScenarioInfo info(&id);
    // ResetRaceOrder decides which races take part; SetRaceOrder can afterwards only rearrange
    // them, so each case needs this step first.
    ASSERT_TRUE(info.ResetRaceOrder({human, dwarf, undead}));
    EXPECT_EQ(info.SetRaceOrder(c.next), c.accepted);
    EXPECT_EQ(info.GetRaceOrder(), c.accepted ? c.next : Races({human, dwarf, undead}));
  }
  const CKelmoraID id = ScenarioId(4, "IF", 0);
  CScenarioInfo info(&id);
  // Even a reset has rules: a single race, a repeated race and a default-constructed category are
  // each refused.
  EXPECT_FALSE(info.ResetRaceOrder({human}));
  EXPECT_FALSE(info.ResetRaceOrder({human, human}));
  EXPECT_FALSE(info.ResetRaceOrder({human, LRaceCategory()}));
}

// The lookup goes from the map to the root and from the root's INFO identifier to the information,
// and the class must fit at both steps. The replacements below keep the identifier and change only
// the class, so finding an object under the right identifier is not enough. Each broken step gives
// null.
TEST_F(ScenarioInfo, IsFoundThroughTheRootAndOnlyAsItsOwnClass)
{
  auto map = zvtest::MakeSavedScenario(4);
  EXPECT_NE(GetScenarioInfo(map.get()), nullptr);
  EXPECT_EQ(GetScenarioInfo(nullptr), nullptr);

  // A root whose INFO names an object of another class.
  const CKelmoraID infoId = ScenarioId(4, "IF", 0);
  ASSERT_TRUE(map->ReplaceObject(new zvtest::CTestObject(infoId, 1, "x")));
  EXPECT_EQ(GetScenarioInfo(map.get()), nullptr);

  // No root, or an object of another class under the scenario identifier.
  const CKelmoraID rootId = ScenarioId(4, "SC", 0);
  ASSERT_TRUE(map->ReplaceObject(new zvtest::CTestObject(rootId, 1, "x")));
  EXPECT_EQ(GetScenarioRoot(map.get()), nullptr);
  EXPECT_EQ(GetScenarioInfo(map.get()), nullptr);
  ASSERT_TRUE(map->EraseObject(rootId));
  EXPECT_EQ(GetScenarioInfo(map.get()), nullptr);
}

TEST(ScenarioRoot, ContainerIdentifiersMustBeOfTheirKind)
{
  const CKelmoraID scenarioId = ScenarioId(4, "SC", 0);
  CKelmoraScenario root(&scenarioId);
  EXPECT_FALSE(root.HasInfo());
  EXPECT_FALSE(root.SetContainerId(CKelmoraScenario::INFO, ScenarioId(4, "UN", 1)));
  // The count is not itself a container index, so it is refused even with a well-formed
  // identifier.
  EXPECT_FALSE(root.SetContainerId(CKelmoraScenario::kContainerCount, ScenarioId(4, "IF", 0)));
  EXPECT_TRUE(root.SetContainerId(CKelmoraScenario::INFO, ScenarioId(4, "IF", 0)));
  EXPECT_TRUE(root.HasInfo());
  EXPECT_EQ(CKelmoraScenario::MakeContainerId(scenarioId, CKelmoraScenario::DIPLO), ScenarioId(4, "DP", 0));
  // A root whose containers are not all set is not written, with a reason.
  CMemoryStreamEnv incomplete;
  EXPECT_FALSE(root.Stream(nullptr, &incomplete));
  EXPECT_NE(incomplete.Error().find("Invalid container id 'INVALID-ID', field 'HINTS'"), std::string::npos)
      << incomplete.Error();
  // Only INFO was set, so it is the one field written before HINTS, the next container, stops the
  // stream.
  EXPECT_EQ(incomplete.Fields().size(), 1u);

  // The stream names the containers in their order; a wrong kind is refused on reading.
  root.SetNewContainerIds();
  CMemoryStreamEnv writer;
  ASSERT_TRUE(root.Stream(nullptr, &writer)) << writer.Error();
  auto fields = writer.Fields();
  ASSERT_EQ(fields.size(), 21u);
  EXPECT_EQ(fields[0].name, "INFO");
  EXPECT_EQ(fields[14].name, "MISSION");
  EXPECT_EQ(fields[20].name, "RODS");
  // fields[3] is MAP. The new value is a well-formed identifier, but its kind is UN, so the read
  // has to check the kind and not just the format.
  fields[3].value = "S004UN0001";
  CMemoryStreamEnv reader(fields);
  CKelmoraScenario read(&scenarioId);
  EXPECT_FALSE(read.Stream(nullptr, &reader));
  EXPECT_NE(reader.Error().find("Invalid container id 'S004UN0001', field 'MAP'"), std::string::npos);
}
}
