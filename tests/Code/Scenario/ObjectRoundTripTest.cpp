/*
 * Builds one richly filled scenario map, sends it through a save file, the scenario database and
 * the network form, and checks that what comes back equals what went in. MakeScenario reads some
 * objects from stored fields and sets up others through their methods, and the objects refer to
 * one another by identifier. ExpectSameObjects writes each object and its loaded twin to memory
 * fields and compares the texts, renumbered to the index the load was aimed at. Further tests
 * stream a bare unit group, carry the longest text through the three storages, and load files
 * whose lists name absent objects.
 */
#include "CityFixtures.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "SiteFixtures.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Base/Streams/CStreamBits.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "UnitFixtures.h"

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
  // Room for S, three digits and the terminator, so both indexes must lie between 0 and 999.
  char fromText[5];
  char toText[5];
  std::snprintf(fromText, sizeof fromText, "S%03d", from);
  std::snprintf(toText, sizeof toText, "S%03d", to);
  for (auto& field : fields)
  {
    // Names are renumbered as well as values, because lists store their count in a field named
    // after an identifier.
    for (std::string* text : {&field.name, &field.value})
    {
      // The search goes on after the four characters just written. With equal indexes, as in the
      // database test, S006 is replaced by S006, and a search from the same place would find it
      // again without end.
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
  // The two indexes differ so that a reference the loader failed to renumber shows up as S006
  // where S007 is expected.
  static constexpr int kFileIndex = 6;
  static constexpr int kTargetIndex = 7;

  // Lords, modifiers and landmarks are taken from the global data. A fatal failure here keeps the
  // test body from running without them.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // The saved scenario with players, their list and the diplomacy.
  static std::unique_ptr<CKelmoraScenarioMap> MakeScenario()
  {
    const int s = kFileIndex;
    auto map = zvtest::MakeSavedScenario(s);
    const CKelmoraScenario* root = zvtest::RootOf(*map);

    auto players = std::make_unique<CKelPlayerList>(root->GetPlayerListId());
    // A list is stored as its count, under the list's own identifier, followed by one field per
    // entry. Player 2 comes before player 1 here.
    const Fields listFields = {{IdText(*root->GetPlayerListId()), "2"},
                               {"PLAYER_ID", IdText(zvtest::PlayerId(s, 2))},
                               {"PLAYER_ID", IdText(zvtest::PlayerId(s, 1))}};
    EXPECT_EQ(zvtest::ReadFields(players.get(), listFields), "");
    // From here on the map owns the list; the same release pattern hands over the objects that
    // follow.
    map->InsertObject(players.release());

    zvtest::PlayerSetup undead;
    undead.scenarioIndex = s;
    undead.lord = zvtest::SampleLord(LRaceCategory::L_UNDEAD, LLordCategory::L_MAGE);
    undead.spies = {2};
    undead.researchTurn = 4;
    // A copy of the first setup, so the research turn of 4 and the scenario index carry over,
    // while number, name, lord, spies and face are set anew.
    zvtest::PlayerSetup human = undead;
    human.number = 2;
    human.name = "Brannoc";
    human.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
    human.spies = {};
    human.face = 3;
    map->InsertObject(zvtest::MakePlayer(undead).release());
    map->InsertObject(zvtest::MakePlayer(human).release());

    // RELATION packs several values into one number: bit 0 is set, 70 starts at bit 1 and 20 at
    // bit 8, giving 1 + 140 + 5120 = 5261. The save file test later reads 70 back as the current
    // relation.
    auto diplomacy = std::make_unique<CKelDiplomacy>(root->GetDiplomacyId());
    const Fields relations = {{IdText(*root->GetDiplomacyId()), "1"},
                              {"RACE_1", std::to_string(LRaceCategory::L_UNDEAD.GetId())},
                              {"RACE_2", std::to_string(LRaceCategory::L_HUMAN.GetId())},
                              {"RELATION", std::to_string(1 | 70 << 1 | 20 << 8)}};
    EXPECT_EQ(zvtest::ReadFields(diplomacy.get(), relations), "");
    map->InsertObject(diplomacy.release());

    // The first player's buildings and known spells, read as stored.
    const CKelmoraID buildingsId = ScenarioId(s, "PB", 1);
    auto buildings = std::make_unique<CPlayerBuildings>(&buildingsId);
    // QTY announces how many BUILD_ID fields follow, so the two must be changed together. The
    // known spells below are stored in the same way.
    const Fields built = {{"BUILD_LST", IdText(buildingsId)},
                          {"PLAYER_ID", IdText(zvtest::PlayerId(s, 1))},
                          {"QTY", "2"},
                          {"BUILD_ID", "G000BB0002"},
                          {"BUILD_ID", "G000BB0001"}};
    EXPECT_EQ(zvtest::ReadFields(buildings.get(), built), "");
    map->InsertObject(buildings.release());
    const CKelmoraID knownId = ScenarioId(s, "KS", 1);
    auto known = std::make_unique<CPlayerKnownSpells>(&knownId);
    const Fields spells = {{"KSPELLS_ID", IdText(knownId)},
                           {"PLAYER_ID", IdText(zvtest::PlayerId(s, 1))},
                           {"QTY", "1"},
                           {"SPELL_ID", "G000SS0001"}};
    EXPECT_EQ(zvtest::ReadFields(known.get(), spells), "");
    map->InsertObject(known.release());

    // Units with modifiers, hit points and experience, and their list.
    auto units = std::make_unique<CKelUnitList>(root->GetUnitListId());
    const CKelmoraID leaderType = zvtest::LeaderType();
    CKelUnit* leader = zvtest::AddUnit(*map, 11, leaderType);
    leader->SetName(nullptr, "Ysolde");
    // Three modifiers are needed, since the database test expects exactly three rows filed under
    // this unit.
    for (const CKelmoraID& id : zvtest::ApplicableModifiers(leaderType, 3))
    {
      leader->AddModifier(nullptr, id);
    }
    leader->ChangeHp(nullptr, -2);
    leader->ChangeXp(nullptr, 9);
    CKelUnit* soldier = zvtest::AddUnit(*map, 12, zvtest::BigSoldier());
    // The loss is 1048576 points, so the soldier is saved with whatever hit points ChangeHp leaves
    // after an extreme loss.
    soldier->ChangeHp(nullptr, -(1 << 20));
    units->Add(nullptr, *leader->GetId());
    units->Add(nullptr, *soldier->GetId());
    map->InsertObject(units.release());

    // A village with the soldier in its garrison, a capital and their list.
    zvtest::CitySetup village;
    village.scenarioIndex = s;
    village.owner = IdText(zvtest::PlayerId(s, 2));
    village.objectives = 1;
    village.regenBonus = -20;
    village.protectBonus = "G000UM0001";
    village.growthTurn = 5;
    village.previousOwners = {"1", "0", "0", "1"};
    auto city = zvtest::MakeCity(village);
    // The soldier is already in the map, which is passed along so that the group can look the unit
    // up. The group belongs to the city, so this has to happen before the city is released below.
    EXPECT_TRUE(city->GetGroup()->AddUnit(nullptr, *soldier->GetId(), 0, map.get()));
    // The capital takes over the village's other settings, such as growth turn and previous
    // owners, but not the soldier, who was added to the finished village and not to its setup.
    zvtest::CitySetup capital = village;
    capital.number = 2;
    capital.capital = true;
    capital.owner = IdText(zvtest::PlayerId(s, 1));
    capital.x = 30;
    auto forts = std::make_unique<CFortificationList>(root->GetFortificationListId());
    // The released pointers have no owner until InsertObject accepts them. After that the map
    // keeps the city alive, so its identifier can still be read for the list.
    for (CFortification* made : {city.release(), zvtest::MakeCity(capital).release()})
    {
      EXPECT_TRUE(map->InsertObject(made));
      EXPECT_TRUE(forts->Add(map.get(), nullptr, *made->GetId()));
    }
    map->InsertObject(forts.release());
    AddMapFurniture(*map);
    AddStacks(*map);
    zvtest::AddSitesAndRuins(*map);
    return map;
  }

  // A stack led by the leader (unit 11), owned, with a banner equipped and
  // a second item carried, and the stack list.
  static void AddStacks(CKelmoraScenarioMap& map)
  {
    const int s = kFileIndex;
    const CKelmoraScenario* root = zvtest::RootOf(map);
    const CKelmoraID stackId = ScenarioId(s, "KC", 2);
    const std::string id = IdText(stackId);
    const std::string banner = IdText(ScenarioId(s, "IM", 7));
    // The group's fields open the record, and the group shares the stack's identifier. Unit 11
    // takes the first of six unit fields; the other five are blank.
    Fields fields = {{"GROUP_ID", id}, {"UNIT_0", IdText(zvtest::UnitId(s, 11))}};
    for (const char* name : {"UNIT_1", "UNIT_2", "UNIT_3", "UNIT_4", "UNIT_5"})
    {
      fields.push_back({name, ""});
    }
    for (const char* value : {"-1", "-1", "-1", "0", "-1", "-1"})
    {
      // Seven fields are present when the loop starts, so size minus 7 counts POS_0 to POS_5. The
      // fourth value is 0, which puts the unit of UNIT_0 at position 3, and -1 marks an empty
      // position.
      fields.push_back({"POS_" + std::to_string(fields.size() - 7), value});
    }
    // The stack's own fields begin with the number of carried items. WEAPON repeats the identifier
    // of the second item, so the banner is both carried and equipped, and INSIDE places the stack
    // in the village, city 1.
    const Fields record = {{id, "2"},
                           {"ITEM_ID", IdText(ScenarioId(s, "IM", 5))},
                           {"ITEM_ID", banner},
                           {"STACK_ID", id},
                           {"LEADER_ID", IdText(zvtest::UnitId(s, 11))},
                           {"POS_X", "95"},
                           {"POS_Y", "17"},
                           {"MORALE", "0"},
                           {"MOVE", "100"},
                           {"FACING", "7"},
                           {"OBJV", "1"},
                           {"ARMOR", ""},
                           {"WEAPON", banner},
                           {"OWNER", IdText(zvtest::PlayerId(s, 2))},
                           {"INSIDE", IdText(zvtest::CityId(s, 1))},
                           {"INVISIBLE", "1"},
                           {"AI_IGNORE", "0"},
                           {"WINS", "255"},
                           {"DEFEATS", "3"},
                           {"UPGCOUNT", "2"}};
    // The group must come first, because a stack reads its fields in this order.
    fields.insert(fields.end(), record.begin(), record.end());
    auto stack = std::make_unique<CKelStack>(&stackId);
    EXPECT_EQ(zvtest::ReadFields(stack.get(), fields), "");
    auto stacks = std::make_unique<CKelStackList>(root->GetStackListId());
    // The stack can be listed before it is in the map, as adding takes just its identifier.
    EXPECT_TRUE(stacks->Add(&map, stackId));
    map.InsertObject(stack.release());
    map.InsertObject(stacks.release());
  }

  // Two roads, a tomb of two losses, two hints and the mission, with lists.
  static void AddMapFurniture(CKelmoraScenarioMap& map)
  {
    const int s = kFileIndex;
    const CKelmoraScenario* root = zvtest::RootOf(map);
    auto roads = std::make_unique<CKelRoadList>(root->GetRoadListId());
    for (const MapPosition& cell : {MapPosition{3, 4}, MapPosition{4, 4}})
    {
      // A road's identifier is made from its cell, so the two cells give two different identifiers
      // without a running number.
      const CKelmoraID id = CKelmoraID::FromMapPosition(s, CKelRoad::kIdType, cell.x, cell.y);
      auto road = std::make_unique<CKelRoad>(&id);
      road->Place(static_cast<uint8_t>(cell.x + 10));
      EXPECT_TRUE(roads->Add(nullptr, id));
      EXPECT_TRUE(map.InsertObject(road.release()));
    }
    map.InsertObject(roads.release());

    auto tombs = std::make_unique<CKelTombList>(root->GetTombListId());
    CKelmoraID tombId;
    // A tomb's identifier also comes from its position, so the same {8, 2} has to be given to
    // Setup below.
    tombs->MakeTombId(&tombId, {8, 2});
    auto tomb = std::make_unique<CKelTomb>(&tombId);
    const CKelmoraID one = zvtest::PlayerId(s, 1);
    const CKelmoraID two = zvtest::PlayerId(s, 2);
    // Setup records the first loss and AddEntry the second, which makes the two entries of this
    // tomb.
    EXPECT_TRUE(tomb->Setup({8, 2}, &one, &two, "Grey Company", CTurnNumber(3)));
    EXPECT_TRUE(tomb->AddEntry(nullptr, &one, "Ashen Band", CTurnNumber(6)));
    EXPECT_TRUE(tombs->AddTomb(nullptr, tombId));
    map.InsertObject(tomb.release());
    map.InsertObject(tombs.release());

    auto hints = std::make_unique<CScenarioHintList>(root->GetHintListId());
    for (int i = 1; i <= 2; ++i)
    {
      const CKelmoraID id = ScenarioId(s, "HI", i);
      auto hint = std::make_unique<CScenarioHint>(&id);
      EXPECT_TRUE(hint->Setup(CTurnNumber(i * 2), i == 1 ? "Beware the marsh" : "The pass is open"));
      hints->Add(id);
      map.InsertObject(hint.release());
    }
    map.InsertObject(hints.release());

    // A landmark read as stored (setting one up needs the map).
    auto landmarks = std::make_unique<CKelLandmarkList>(root->GetLandmarkListId());
    const CKelmoraID landmarkId = ScenarioId(s, "MM", 1);
    auto landmark = std::make_unique<CKelLandmark>(&landmarkId);
    // The first landmark type of the loaded table is used, so the test does not depend on a
    // particular identifier being there.
    const CKelmoraID landmarkType = CGlobalData::GetInstance()->GetLandmarks()->Begin()->first;
    EXPECT_EQ(zvtest::ReadFields(landmark.get(), {{"LMARK_ID", IdText(landmarkId)},
                                                  {"TYPE", IdText(landmarkType)},
                                                  {"POS_X", "12"},
                                                  {"POS_Y", "7"}}),
              "");
    EXPECT_TRUE(landmarks->Add(nullptr, landmarkId));
    map.InsertObject(landmark.release());
    map.InsertObject(landmarks.release());

    // An effect on the leader and casts of both kinds.
    auto effects = std::make_unique<CKelSpellEffects>(root->GetSpellEffectsId());
    // The effect names the leader, unit 11, by identifier, so the unit must have been added to the
    // scenario for the reference to mean anything.
    EXPECT_TRUE(
        effects->AddEffect(nullptr, zvtest::UnitId(s, 11), CKelmoraID("G000SS0001"), one, CTurnNumber(9)));
    map.InsertObject(effects.release());
    auto casts = std::make_unique<CKelSpellCast>(root->GetSpellCastId());
    casts->AddSpellCast(nullptr, two, CKelmoraID("G000SS0001"), CTurnNumber(8));
    casts->AddWandCast(nullptr, one, ScenarioId(s, "IM", 4), CTurnNumber(7));
    map.InsertObject(casts.release());

    auto mission = std::make_unique<CKelMission>(root->GetMissionId());
    // City 2 is the capital built in MakeScenario.
    const CKelmoraID city = zvtest::CityId(s, 2);
    mission->Set(LObjectiveCategory::L_OCCUPY_CITY, &city, 0);
    map.InsertObject(mission.release());
  }

  // Every object of the original has a loaded twin whose fields are the
  // original's, renumbered to the target scenario.
  static void ExpectSameObjects(const CKelmoraScenarioMap& original, const CKelmoraScenarioMap& loaded,
                                int targetIndex = kTargetIndex)
  {
    // The walk below visits only the original's objects, so an extra object in the loaded map
    // would go unnoticed without this comparison.
    EXPECT_EQ(loaded.GetObjectCount(), original.GetObjectCount());
    original.ForEach(
        [&](IKelScenarioObject* object)
        {
          // The twin has the same type and index within the type but the target scenario's index:
          // S006PL0001 is looked up as S007PL0001.
          const CKelmoraID twinId = CKelmoraID::FromParts(2, targetIndex, object->GetId()->GetType(),
                                                          object->GetId()->GetTypeIndex());
          IKelScenarioObject* twin = loaded.FindObject(&twinId);
          // Inside the lambda a fatal failure leaves only this call, so the remaining objects are
          // still compared.
          ASSERT_NE(twin, nullptr) << IdText(*object->GetId());
          // With the pointers dereferenced, typeid gives the class of the actual object and not
          // the common interface.
          EXPECT_EQ(typeid(*twin), typeid(*object));
          // Only the original's fields are renumbered, so the twin must already carry the target
          // index in its own fields and in its references. The order of the fields counts too.
          EXPECT_EQ(zvtest::WriteFields(twin, &loaded),
                    Renumbered(zvtest::WriteFields(object, &original), kFileIndex, targetIndex))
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
    // The cast gives the null the type const void*, which selects the constructor used for
    // writing. The readers pass an identifier or leave the argument out. The scope ends the writer
    // before the same file is opened again.
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(map->Stream(&env)) << env.GetError();
  }
  const CKelmoraID target = ScenarioId(kTargetIndex, "SC", 0);
  CKelmoraScenarioMap loaded(target);
  // The reader gets both the identifier the file was saved under and the one to load as, which is
  // what turns index 6 into 7.
  CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), &target);
  ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
  ExpectSameObjects(*map, loaded);

  // Matching texts do not show that the loaded objects work together, so a few references are
  // followed through the ordinary accessors as well.
  const CKelPlayer* undead = FindPlayerByRace(LRaceCategory::L_UNDEAD, &loaded);
  ASSERT_NE(undead, nullptr);
  EXPECT_TRUE(undead->HasSpy(zvtest::PlayerId(kTargetIndex, 2)));
  // The races are asked for in the opposite order to the stored RACE_1 and RACE_2, so the relation
  // must hold both ways.
  EXPECT_EQ(GetDiplomacy(&loaded)->GetCurrentRelation(LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD), 70);
  EXPECT_EQ(GetUnitList(&loaded)->Size(), 2u);
  const CKelmoraID stackId = ScenarioId(kTargetIndex, "KC", 2);
  const CKelStack* stack = FindObjectAs<CKelStack>(&loaded, &stackId);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(*stack->GetLeaderId(), zvtest::UnitId(kTargetIndex, 11));
  EXPECT_EQ(*stack->GetEquippedItem(1), ScenarioId(kTargetIndex, "IM", 7));
  // Position 3 is where the stored POS_3 of 0 placed the first unit.
  EXPECT_EQ(*stack->GetGroup()->GetUnitIdAt(3), zvtest::UnitId(kTargetIndex, 11));
  EXPECT_EQ(GetStackList(&loaded)->GetCount(), 1);
}

TEST_F(ObjectRoundTrip, AGroupThroughASaveFile)
{
  auto map = MakeScenario();
  CKelUnitGroup group;
  // The soldier is a big unit: placed at position 2, it also fills position 3, as the checks at
  // the end confirm.
  ASSERT_TRUE(group.AddUnit(nullptr, zvtest::UnitId(kFileIndex, 12), 2, map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, zvtest::UnitId(kFileIndex, 11), 5, map.get()));
  const CKelmoraID owner = ScenarioId(kFileIndex, "KC", 3);
  const std::string path = (m_dir / "group.sg").string();
  {
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), static_cast<const void*>(nullptr));
    // A group is streamed with its owner's identifier passed in, so the reader below must give the
    // owner in its renumbered form.
    ASSERT_TRUE(group.Stream(&env, owner)) << env.GetError();
  }
  const CKelmoraID target = ScenarioId(kTargetIndex, "SC", 0);
  CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), &target);
  CKelUnitGroup read;
  ASSERT_TRUE(read.Stream(&env, ScenarioId(kTargetIndex, "KC", 3))) << env.GetError();
  // The big soldier counts once although it is found at two positions.
  ASSERT_EQ(read.GetUnitCount(nullptr), 2);
  EXPECT_EQ(*read.GetUnitId(0), zvtest::UnitId(kTargetIndex, 12));
  EXPECT_EQ(*read.GetUnitIdAt(3), zvtest::UnitId(kTargetIndex, 12));
  EXPECT_EQ(*read.GetUnitIdAt(5), zvtest::UnitId(kTargetIndex, 11));
  EXPECT_EQ(read.GetUnitIdAt(4), nullptr);
}

TEST_F(ObjectRoundTrip, ThroughTheScenarioDatabase)
{
  auto map = MakeScenario();
  const std::string folder = zvtest::MakeScenarioDatabase(m_dir);
  {
    CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.c_str());
    // Writing is complete only after Commit, so its result belongs to the check; && skips it when
    // streaming has failed.
    ASSERT_TRUE(map->Stream(&env) && env.Commit()) << env.GetError();
  }
  CKelmoraScenarioMap loaded(*map->GetScenarioId());
  CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeRead, folder.c_str());
  ASSERT_TRUE(loaded.Stream(&env) && env.Commit()) << env.GetError();
  // This load keeps the scenario's identifier, so twins are sought under index 6 and renumbering
  // leaves the texts as they are.
  ExpectSameObjects(*map, loaded, kFileIndex);
  // The modifiers are filed under their unit, the texts with the others.
  EXPECT_EQ(zvtest::CountRows(folder + "/SUnitM.dbf", "S006SC0000"), 3);
  EXPECT_EQ(zvtest::FieldValues(folder + "/SUnitM.dbf", "S006SC0000", "UNIT_ID"),
            std::vector<std::string>(3, IdText(zvtest::UnitId(kFileIndex, 11))));
}

TEST_F(ObjectRoundTrip, ThroughTheNetworkForm)
{
  auto map = MakeScenario();
  const std::string bytes = zvtest::MapBytes(*map);
  ASSERT_FALSE(bytes.empty());
  CStreamBits bits(bytes.data(), static_cast<int>(bytes.size()), false);
  CKelStreamEnvNet env(&bits);
  CKelmoraScenarioMap loaded(*map->GetScenarioId());
  ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
  // The reader must use up the bytes exactly. Stopping short would mean that writer and reader
  // disagree about the form even if the objects looked right.
  EXPECT_EQ(bits.GetPosition(), static_cast<int>(bytes.size()));
  // The qualified name is needed, since a plain call would find the fixture's own function of that
  // name.
  zvtest::ExpectSameObjects(*map, loaded, false);
  const CKelmoraID leaderId = zvtest::UnitId(kFileIndex, 11);
  const CKelUnit* leader = FindObjectAs<CKelUnit>(&loaded, &leaderId);
  ASSERT_NE(leader, nullptr);
  EXPECT_STREQ(leader->GetName(), "Ysolde");
}

TEST_F(ObjectRoundTrip, AGroupThroughTheDatabaseAndTheNetwork)
{
  auto map = MakeScenario();
  CKelUnitGroup group;
  // Placed at 4, the big soldier covers 4 and 5, while the leader stands at 1. Positions 0, 2 and
  // 3 stay empty.
  ASSERT_TRUE(group.AddUnit(nullptr, zvtest::UnitId(kFileIndex, 12), 4, map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, zvtest::UnitId(kFileIndex, 11), 1, map.get()));
  const CKelmoraID owner = ScenarioId(kFileIndex, "KC", 3);
  auto expectSame = [&](const CKelUnitGroup& read)
  {
    ASSERT_EQ(read.GetUnitCount(nullptr), 2);
    for (int position = 0; position < 6; ++position)
    {
      // Empty positions give null on both sides, so the pointers go to Equal and are not
      // dereferenced here.
      EXPECT_TRUE(CKelmoraID::Equal(read.GetUnitIdAt(position), group.GetUnitIdAt(position))) << position;
    }
  };

  const std::string folder = zvtest::MakeScenarioDatabase(m_dir);
  {
    CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.c_str());
    ASSERT_TRUE(group.Stream(&env, owner) && env.Commit()) << env.GetError();
  }
  {
    CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeRead, folder.c_str());
    CKelUnitGroup read;
    ASSERT_TRUE(read.Stream(&env, owner)) << env.GetError();
    expectSame(read);
  }

  CStreamBits written;
  {
    CKelStreamEnvNet env(&written);
    ASSERT_TRUE(group.Stream(&env, owner)) << env.GetError();
  }
  // A second stream is laid over the written bytes, so reading starts at their beginning and not
  // where writing stopped.
  CStreamBits bits(written.GetData(), written.GetSize(), false);
  CKelStreamEnvNet env(&bits);
  CKelUnitGroup read;
  ASSERT_TRUE(read.Stream(&env, owner)) << env.GetError();
  expectSame(read);
}
}

namespace
{
// A scenario text keeps at most 254 characters, what a field of the
// scenario database holds: the longest text there is saves and comes back
// the same through a file, the network form and the database.
TEST_F(ObjectRoundTrip, TheLongestTextTravelsThroughEveryStorage)
{
  const std::string longest(CScenarioText::kMaxLength, 'x');
  // Pins the limit itself: raising kMaxLength alone would fail here before any storage is tried.
  ASSERT_EQ(longest.size(), 254u);
  auto map = MakeScenario();
  const std::string tooLong(300, 'x');
  // 300 characters go in for each language and the check below expects 254, so the text is cut
  // when it is set and not when it is saved.
  GetScenarioInfo(map.get())->SetDescription(tooLong.c_str(), tooLong.c_str(), tooLong.c_str());
  EXPECT_EQ(GetScenarioInfo(map.get())->GetDescription(), longest);
  const auto expectLongest = [&](const CKelmoraScenarioMap& loaded)
  {
    const CScenarioText& text = GetScenarioInfo(&loaded)->GetDescriptionText();
    EXPECT_EQ(std::string(text.English().c_str()), longest);
  };

  const std::string path = (m_dir / "longest.sg").string();
  {
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(map->Stream(&env)) << env.GetError();
  }
  {
    CKelmoraScenarioMap loaded(*map->GetScenarioId());
    // Without a target identifier the file loads under the index it was saved with.
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId());
    ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
    expectLongest(loaded);
  }
  {
    const std::string bytes = zvtest::MapBytes(*map);
    CStreamBits bits(bytes.data(), static_cast<int>(bytes.size()), false);
    CKelStreamEnvNet env(&bits);
    CKelmoraScenarioMap loaded(*map->GetScenarioId());
    ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
    expectLongest(loaded);
  }
  const std::string folder = zvtest::MakeScenarioDatabase(m_dir);
  {
    CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.c_str());
    ASSERT_TRUE(map->Stream(&env) && env.Commit()) << env.GetError();
  }
  CKelmoraScenarioMap loaded(*map->GetScenarioId());
  CKelStreamEnvDB env(map->GetScenarioId(), CKelStreamEnvDB::kModeRead, folder.c_str());
  ASSERT_TRUE(loaded.Stream(&env) && env.Commit()) << env.GetError();
  expectLongest(loaded);
}
}

namespace
{
// A whole scenario whose unit or stack list names an object that the file
// does not hold is refused with a reason, instead of loading as good and
// failing its first reader.
TEST_F(ObjectRoundTrip, AListNamingObjectsTheFileDoesNotHoldIsRefused)
{
  struct Case
  {
    const char* what;
    CKelmoraID missing;
  };
  // Neither identifier belongs to an object that MakeScenario adds: its units are 11 and 12 and
  // its stack is 2.
  for (const Case& c :
       {Case{"unit", zvtest::UnitId(kFileIndex, 999)}, Case{"stack", ScenarioId(kFileIndex, "KC", 99)}})
  {
    SCOPED_TRACE(c.what);
    auto map = MakeScenario();
    // The identifier's type decides which list receives it: KC goes to the stack list, anything
    // else to the unit list.
    const bool listed = c.missing.GetType() == ScenarioId(kFileIndex, "KC", 1).GetType()
                            ? GetStackList(map.get())->Add(map.get(), c.missing)
                            : GetUnitList(map.get())->Add(map.get(), c.missing);
    // Both adding the identifier and saving the map must succeed, so that the refusal can come
    // only from the load.
    ASSERT_TRUE(listed);
    // Both cases use the same path, so the second save has to replace the first file.
    const std::string path = (m_dir / "listed.sg").string();
    {
      CKelStreamEnvFile env(path.c_str(), map->GetScenarioId(), static_cast<const void*>(nullptr));
      ASSERT_TRUE(map->Stream(&env)) << env.GetError();
    }
    CKelmoraScenarioMap loaded(*map->GetScenarioId());
    CKelStreamEnvFile env(path.c_str(), map->GetScenarioId());
    EXPECT_FALSE(loaded.Stream(&env));
    ASSERT_NE(env.GetError(), nullptr);
    // The whole message is compared, including its closing line break. For the stack the quoted
    // identifier is S006KC0063, as 99 is 63 in hexadecimal.
    EXPECT_EQ(std::string(env.GetError()),
              "KelmoraScenario: Listed object '" + zvtest::IdText(c.missing) + "' missing\n");
  }
}
}
