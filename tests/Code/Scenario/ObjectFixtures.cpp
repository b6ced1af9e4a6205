/*
 * Runs a scenario object's Stream method against a memory environment, which collects named text
 * fields when built empty and plays them back when built from a list. Test players take the same
 * route: PlayerFields renders a setup as stored text, and MakePlayer has a fresh object read that
 * text. Trouble shows as a test failure or as a returned error text.
 */
#include "ObjectFixtures.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Scenario/Players/CKelPlayer.h"

#include <gtest/gtest.h>

namespace zvtest
{
Fields WriteFields(IKelScenarioObject* object, const IKelmoraObjectMap* map, std::string* error)
{
  CMemoryStreamEnv env;
  const bool written = object->Stream(map, &env);
  // The result and the error text must agree: a failure without a reason, or a success with an
  // error left behind, fails the test even when the caller asked for the text.
  EXPECT_EQ(written, env.Error().empty()) << env.Error();
  if (error != nullptr)
  {
    *error = env.Error();
  }
  else
  {
    EXPECT_TRUE(written) << env.Error();
  }
  return env.Fields();
}

std::string ReadFields(IKelScenarioObject* object, const Fields& fields, const IKelmoraObjectMap* map)
{
  CMemoryStreamEnv env(fields);
  const bool read = object->Stream(map, &env);
  // Only consistency is checked here. A failed read is not yet a test failure, so callers compare
  // the returned text with "" or with the reason they expect.
  EXPECT_EQ(read, env.Error().empty()) << env.Error();
  return env.Error();
}

std::string FieldValue(const Fields& fields, const std::string& name)
{
  for (const auto& field : fields)
  {
    if (field.name == name)
    {
      return field.value;
    }
  }
  ADD_FAILURE() << "no field " << name;
  return {};
}

Fields WithField(Fields fields, const std::string& name, const std::string& value)
{
  for (auto& field : fields)
  {
    if (field.name == name)
    {
      field.value = value;
      return fields;
    }
  }
  ADD_FAILURE() << "no field " << name;
  return fields;
}

std::string IdText(const CKelmoraID& id)
{
  // An identifier text such as S001UN0001 has ten characters, plus one for the terminator.
  char text[11];
  return id.ToString(text);
}

const TLordType* SampleLord(const LRaceCategory& race, const LLordCategory& category)
{
  const CGlobalData* data = CGlobalData::Get();
  const TLordType* lord = data != nullptr ? data->GetLords()->FindLord(race, category) : nullptr;
  EXPECT_NE(lord, nullptr) << "no sample lord";
  return lord;
}

CKelmoraID PlayerId(int scenarioIndex, int number)
{
  return ScenarioId(scenarioIndex, "PL", number);
}

// The setup's lord must be set, since its identifier and race are read here and its default is
// null.
Fields PlayerFields(const PlayerSetup& setup)
{
  const int s = setup.scenarioIndex;
  const int n = setup.number;
  Fields fields = {
      {"PLAYER_ID", IdText(PlayerId(s, n))},
      {"NAME_TXT_ENGLISH", setup.name},
      {"NAME_TXT_GERMAN", setup.name + " G"},
      {"NAME_TXT_FRENCH", setup.name + " F"},
      {"DESC_TXT_ENGLISH", "Lord of the marches"},
      {"DESC_TXT_GERMAN", ""},
      {"DESC_TXT_FRENCH", ""},
      {"LORD_ID", IdText(*setup.lord->GetId())},
      {"RACE_ID", IdText(*setup.lord->GetRace())},
      {"FOG_ID", IdText(ScenarioId(s, "FG", n))},
      {"KNOWN_ID", IdText(ScenarioId(s, "KS", n))},
      {"BUILDS_ID", IdText(ScenarioId(s, "PB", n))},
      {"FACE", std::to_string(setup.face)},
      {"QTY_BREAKS", std::to_string(setup.breaks)},
      {"BANK", setup.bank},
      {"ATTITUDE", std::to_string(LAttitudesCategory::L_AI_MEDIUM.GetId())},
      {"RESEAR_T", std::to_string(setup.researchTurn)},
      {"CONSTR_T", std::to_string(setup.constructionTurn)},
  };
  const char* spyFields[] = {"SPY_1", "SPY_2", "SPY_3"};
  for (std::size_t i = 0; i < 3; ++i)
  {
    // Three spy fields are written whatever the setup holds: spies {2} in scenario 6 give
    // S006PL0002 and two blanks, and a fourth spy would be left out.
    fields.push_back({spyFields[i], i < setup.spies.size() ? IdText(PlayerId(s, setup.spies[i])) : ""});
  }
  return fields;
}

std::unique_ptr<CKelPlayer> MakePlayer(const PlayerSetup& setup)
{
  const CKelmoraID id = PlayerId(setup.scenarioIndex, setup.number);
  auto player = std::make_unique<CKelPlayer>(&id);
  EXPECT_EQ(ReadFields(player.get(), PlayerFields(setup)), "");
  return player;
}
}
