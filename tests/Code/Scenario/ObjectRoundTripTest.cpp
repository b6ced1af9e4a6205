#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"

#include "Data/TLordType.h"
#include "Scenario/CKelDiplomacy.h"
#include "Scenario/CKelPlayer.h"
#include "Scenario/CKelPlayerList.h"
#include "Scenario/CKelStreamEnvFile.h"
#include "Scenario/CKelmoraScenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using zvtest::ScenarioId;

// Every identifier text of scenario index `from` in the fields as one of `to`.
Fields Renumbered(Fields fields, int from, int to)
{
  char fromText[5];
  char toText[5];
  std::snprintf(fromText, sizeof fromText, "S%03d", from);
  std::snprintf(toText, sizeof toText, "S%03d", to);
  for (auto& field : fields)
  {
    for (std::string* text : {&field.name, &field.value})
    {
      for (std::size_t at = text->find(fromText); at != std::string::npos; at = text->find(fromText, at + 4))
      {
        text->replace(at, 4, toText);
      }
    }
  }
  return fields;
}

class ObjectRoundTrip : public ::testing::Test
{
protected:
  static constexpr int kFileIndex = 6;
  static constexpr int kTargetIndex = 7;

  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // The saved scenario with players, their list and the diplomacy.
  static std::unique_ptr<CKelmoraScenarioMap> MakeScenario()
  {
    const int s = kFileIndex;
    auto map = zvtest::MakeSavedScenario(s);
    const CKelmoraScenario* root = zvtest::RootOf(*map);

    auto players = std::make_unique<CKelPlayerList>(root->GetPlayerListId());
    const Fields listFields = {{IdText(*root->GetPlayerListId()), "2"},
                               {"PLAYER_ID", IdText(zvtest::PlayerId(s, 2))},
                               {"PLAYER_ID", IdText(zvtest::PlayerId(s, 1))}};
    EXPECT_EQ(zvtest::ReadFields(players.get(), listFields), "");
    map->InsertObject(players.release());

    zvtest::PlayerSetup undead;
    undead.scenarioIndex = s;
    undead.lord = zvtest::SampleLord(LRaceCategory::L_UNDEAD, LLordCategory::L_MAGE);
    undead.spies = {2};
    undead.researchTurn = 4;
    zvtest::PlayerSetup human = undead;
    human.number = 2;
    human.name = "Brannoc";
    human.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
    human.spies = {};
    human.face = 3;
    map->InsertObject(zvtest::MakePlayer(undead).release());
    map->InsertObject(zvtest::MakePlayer(human).release());

    auto diplomacy = std::make_unique<CKelDiplomacy>(root->GetDiplomacyId());
    const Fields relations = {{IdText(*root->GetDiplomacyId()), "1"},
                              {"RACE_1", std::to_string(LRaceCategory::L_UNDEAD.GetId())},
                              {"RACE_2", std::to_string(LRaceCategory::L_HUMAN.GetId())},
                              {"RELATION", std::to_string(1 | 70 << 1 | 20 << 8)}};
    EXPECT_EQ(zvtest::ReadFields(diplomacy.get(), relations), "");
    map->InsertObject(diplomacy.release());
    return map;
  }

  // Every object of the original has a loaded twin whose fields are the
  // original's, renumbered to the target scenario.
  static void ExpectSameObjects(const CKelmoraScenarioMap& original, const CKelmoraScenarioMap& loaded)
  {
    EXPECT_EQ(loaded.GetObjectCount(), original.GetObjectCount());
    original.ForEach(
        [&](IKelScenarioObject* object)
        {
          const CKelmoraID twinId = CKelmoraID::FromParts(2, kTargetIndex, object->GetId()->GetType(),
                                                          object->GetId()->GetTypeIndex());
          IKelScenarioObject* twin = loaded.FindObject(&twinId);
          ASSERT_NE(twin, nullptr) << IdText(*object->GetId());
          EXPECT_EQ(typeid(*twin), typeid(*object));
          EXPECT_EQ(zvtest::WriteFields(twin, &loaded),
                    Renumbered(zvtest::WriteFields(object, &original), kFileIndex, kTargetIndex))
              << IdText(*object->GetId());
        });
  }

  zvtest::TempDir m_dir;
};

TEST_F(ObjectRoundTrip, ThroughASaveFile)
{
  auto map = MakeScenario();
  const std::string path = (m_dir / "objects.sg").string();
  {
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(map->Stream(&env)) << env.GetError();
  }
  const CKelmoraID target = ScenarioId(kTargetIndex, "SC", 0);
  CKelmoraScenarioMap loaded(target);
  CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), &target);
  ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
  ExpectSameObjects(*map, loaded);

  const CKelPlayer* undead = FindPlayerByRace(LRaceCategory::L_UNDEAD, &loaded);
  ASSERT_NE(undead, nullptr);
  EXPECT_TRUE(undead->HasSpy(zvtest::PlayerId(kTargetIndex, 2)));
  EXPECT_EQ(GetDiplomacy(&loaded)->GetCurrentRelation(LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD), 70);
}
}
