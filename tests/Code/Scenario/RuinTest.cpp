/*
 * Builds ruins, rods and crystals and checks what they accept, what they refuse and what survives
 * being written and read back. The tests share a fixture that loads the global data and makes a
 * map of scenario 3, whose root supplies the identifiers of the lists. Data runs from an object
 * through WriteFields into name and value pairs, which a test may alter, then into a second object
 * with the same identifier. ReadFields answers with an error text, so an empty one means success.
 * Many checks depend on order, as one call changes what the next may do.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;

constexpr int kScenario = 3;

CKelmoraID RuinId(int number)
{
  return zvtest::ScenarioId(kScenario, "RU", number);
}

CKelmoraID Player(int number)
{
  return zvtest::PlayerId(kScenario, number);
}

class Ruins : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure here keeps the test body from running, so the tests may use m_map and the
    // global data without checking the load again.
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(kScenario);
  }

  // Hands out a ruin that is set up but not inserted in m_map. The check inside is an EXPECT
  // because an ASSERT cannot stand in a function that returns a value.
  static std::unique_ptr<CKelRuin> MakeRuin(int number)
  {
    const CKelmoraID id = RuinId(number);
    auto ruin = std::make_unique<CKelRuin>(&id);
    EXPECT_TRUE(ruin->Setup({4, 5}, "Grey Vault", "Fallen halls", "RUINA", "RUINAL"));
    return ruin;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(Ruins, LooterChoosesThePicture)
{
  auto ruin = MakeRuin(1);
  EXPECT_FALSE(ruin->Setup({1, 1}, "Again", "", "X", "Y"));
  EXPECT_STREQ(ruin->GetImage(), "RUINA");
  const CKelmoraID one = Player(1);
  const CKelmoraID two = Player(2);
  // The first looter holds the ruin until a null looter frees it, so player 2 is refused and the
  // picture follows the state: RUINAL while looted, RUINA before and after.
  EXPECT_TRUE(ruin->SetLooter(nullptr, &one));
  EXPECT_STREQ(ruin->GetImage(), "RUINAL");
  EXPECT_FALSE(ruin->SetLooter(nullptr, &two));
  EXPECT_EQ(*ruin->GetLooterId(), one);
  EXPECT_TRUE(ruin->SetLooter(nullptr, nullptr));
  EXPECT_STREQ(ruin->GetImage(), "RUINA");
  // The far corner is the last covered cell, not the one past it: from (4, 5) a ruin of 3 by 3
  // cells ends at 4 + 3 - 1 = 6 and 5 + 3 - 1 = 7.
  EXPECT_EQ(ruin->GetFarCorner(), (MapPosition{6, 7}));
  EXPECT_TRUE(ruin->CoversCell({6, 5}));
  EXPECT_FALSE(ruin->CoversCell({7, 5}));
  EXPECT_TRUE(ruin->GetCash()->IsZero());
}

TEST_F(Ruins, GuardsAreNeitherLeadersNorGuardians)
{
  auto ruin = MakeRuin(1);
  const CKelmoraID guardian =
      zvtest::FindUnitType([](IUsUnit* type) { return CastToGuardian(type) != nullptr; });
  ASSERT_TRUE(guardian.IsValid());
  CKelUnitGroupRuin* guards = ruin->GetGroup();
  EXPECT_EQ(guards->GetRuin(), ruin.get());
  EXPECT_FALSE(guards->CanAddUnitType(m_map.get(), guardian));
  EXPECT_FALSE(guards->CanAddUnitType(m_map.get(), zvtest::LeaderType()));
  EXPECT_TRUE(guards->CanAddUnitType(m_map.get(), zvtest::SmallSoldier()));
  EXPECT_TRUE(guards->IsEmptyGarrison(false, m_map.get()));
  EXPECT_FALSE(guards->IsEmptyGarrison(true, m_map.get()));
}

TEST_F(Ruins, VisitorsStreamInRuinOrder)
{
  // A ruin without visitors writes a count of 0 and no record.
  auto lonely = MakeRuin(3);
  const Fields alone = zvtest::WriteFields(lonely.get());
  EXPECT_EQ(zvtest::FieldValue(alone, IdText(RuinId(3))), "0");
  for (const auto& field : alone)
  {
    EXPECT_NE(field.name, "VISITER");
  }

  auto first = MakeRuin(1);
  auto second = MakeRuin(2);
  // Player 2 goes in before player 1, and player 1 twice. The repeat is accepted but not stored
  // again, which is why the ruin reads back 2 visitors and not 3.
  EXPECT_TRUE(first->AddVisiter(nullptr, Player(2)));
  EXPECT_TRUE(first->AddVisiter(nullptr, Player(1)));
  EXPECT_TRUE(first->AddVisiter(nullptr, Player(1)));
  EXPECT_TRUE(second->AddVisiter(nullptr, Player(2)));
  zvtest::CMemoryStreamEnv writing;
  ASSERT_TRUE(first->Stream(nullptr, &writing) && second->Stream(nullptr, &writing)) << writing.Error();
  // The visitor records of the first ruin name the second: they are still
  // the first ruin's.
  Fields stored = writing.Fields();
  for (auto& field : stored)
  {
    // The address test spares the front field of the stream, so that the first ruin's own record
    // keeps its identifier. The loop walks by reference, so the addresses compared are those
    // inside stored.
    if (field.name == "RUIN_ID" && field.value == IdText(RuinId(1)) && &field != &stored.front())
    {
      field.value = IdText(RuinId(2));
    }
  }
  zvtest::CMemoryStreamEnv reading(stored);
  const CKelmoraID firstId = RuinId(1);
  const CKelmoraID secondId = RuinId(2);
  CKelRuin readFirst(&firstId);
  CKelRuin readSecond(&secondId);
  ASSERT_TRUE(readFirst.Stream(nullptr, &reading) && readSecond.Stream(nullptr, &reading)) << reading.Error();
  // Two records belong to the first ruin and one to the second, although all three now name the
  // second: the count stored with each ruin decides.
  EXPECT_EQ(readFirst.GetVisitors().Size(), 2u);
  EXPECT_TRUE(readFirst.IsVisitedBy(Player(1)));
  EXPECT_TRUE(readFirst.IsVisitedBy(Player(2)));
  EXPECT_EQ(readSecond.GetVisitors().Size(), 1u);
  EXPECT_FALSE(readSecond.IsVisitedBy(Player(1)));
  EXPECT_STREQ(readSecond.GetTitle(), "Grey Vault");

  // Read once only; picture names of 9 characters are damage.
  zvtest::CMemoryStreamEnv again(stored);
  EXPECT_FALSE(readFirst.Stream(nullptr, &again));
  CKelRuin damaged(&firstId);
  EXPECT_NE(zvtest::ReadFields(&damaged, zvtest::WithField(stored, "IMG_LOOTED", "LOOTEDIMG")), "");
}

TEST_F(Ruins, RodsArePlantedByPlayersOnTheMap)
{
  zvtest::PlayerSetup setup;
  setup.scenarioIndex = kScenario;
  setup.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  ASSERT_TRUE(m_map->InsertObject(zvtest::MakePlayer(setup).release()));
  const CKelmoraScenario* root = zvtest::RootOf(*m_map);
  CKelRodList list(root->GetRodListId());
  CKelmoraID rodId;
  list.MakeRodId(&rodId, {9, 3});
  EXPECT_EQ(rodId, CKelmoraID::FromMapPosition(kScenario, CKelRod::kIdType, 9, 3));
  const CKelmoraID stack = zvtest::ScenarioId(kScenario, "UN", 1);
  const CKelmoraID player = Player(1);
  struct Case
  {
    const CKelmoraID* owner;
    MapPosition at;
    bool planted;
  };
  // An owner that is no player is refused at a valid place, and so is a player at an x of 256 or a
  // y of -1; an x of 255 is still taken. Each case gets a new rod, so that no earlier Setup has a
  // say.
  for (const Case& c :
       {Case{&stack, {9, 3}, false}, Case{&player, {256, 3}, false}, Case{&player, {9, -1}, false},
        Case{&rodId, {9, 3}, false}, Case{&player, {255, 3}, true}})
  {
    CKelRod rod(&rodId);
    EXPECT_EQ(rod.Setup(m_map.get(), *c.owner, c.at), c.planted) << IdText(*c.owner) << " " << c.at.x;
  }
  auto rod = std::make_unique<CKelRod>(&rodId);
  ASSERT_TRUE(rod->Setup(m_map.get(), player, {9, 3}));
  // The list takes a rod that the map already holds: the same call fails here and succeeds after
  // InsertObject.
  EXPECT_FALSE(list.AddRod(m_map.get(), nullptr, rodId));
  // Written before the insert, because release leaves the pointer empty.
  const Fields stored = zvtest::WriteFields(rod.get());
  ASSERT_TRUE(m_map->InsertObject(rod.release()));
  EXPECT_TRUE(list.AddRod(m_map.get(), nullptr, rodId));
  EXPECT_FALSE(list.AddRod(m_map.get(), nullptr, rodId));
  EXPECT_FALSE(list.AddRod(m_map.get(), nullptr, stack));

  CKelRod read(&rodId);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(*read.GetOwnerId(), player);
  EXPECT_EQ(*read.GetPosition(), (MapPosition{9, 3}));
  EXPECT_TRUE(read.Clear(nullptr));
  EXPECT_FALSE(read.Clear(nullptr));

  // The count of 2 agrees with the two entries, so it is the repeated rod that makes the read
  // fail.
  const Fields twice = {{IdText(*list.GetId()), "2"}, {"ROD_ID", IdText(rodId)}, {"ROD_ID", IdText(rodId)}};
  CKelRodList readList(list.GetId());
  EXPECT_NE(zvtest::ReadFields(&readList, twice), "");
  EXPECT_TRUE(list.RemoveRod(m_map.get(), nullptr, rodId));
  EXPECT_FALSE(list.RemoveRod(m_map.get(), nullptr, rodId));
}

TEST_F(Ruins, CrystalsYieldTheirResource)
{
  const CKelmoraID id = zvtest::ScenarioId(kScenario, "CR", 1);
  const int production = CGlobalData::GetInstance()->GetGlobalVariables()->GetCrystalProduction();
  // With a production of 0 the loop below would compare 0 with 0 for each kind and prove nothing.
  ASSERT_GT(production, 0);
  struct Case
  {
    const LResourceType* resource;
    // The index of the currency kind that gets the production, not a quantity: for L_ORANGE kind 3
    // holds it and the other kinds stay 0.
    int amount;
  };
  for (const Case& c :
       {Case{&LResourceType::L_GOLD, 0}, Case{&LResourceType::L_RED, 1}, Case{&LResourceType::L_YELLOW, 2},
        Case{&LResourceType::L_ORANGE, 3}, Case{&LResourceType::L_WHITE, 4}})
  {
    CKelCrystal crystal(&id);
    ASSERT_TRUE(crystal.Setup(*c.resource, {2, 2}));
    CCurrency income;
    crystal.GetIncome(&income);
    for (int i = 0; i < CCurrency::kKinds; ++i)
    {
      EXPECT_EQ(income.Get(i), i == c.amount ? production : 0) << c.resource->GetText() << " " << i;
    }
    CKelCrystal read(&id);
    ASSERT_EQ(zvtest::ReadFields(&read, zvtest::WriteFields(&crystal)), "");
    EXPECT_EQ(*read.GetResource(), *c.resource);
  }
  CKelCrystal none(&id);
  CCurrency income;
  none.GetIncome(&income);
  EXPECT_TRUE(income.IsZero());
  EXPECT_FALSE(none.Setup(LResourceType(), {1, 1}));

  CKelCrystal orange(&id);
  ASSERT_TRUE(orange.Setup(LResourceType::L_ORANGE, {2, 2}));
  const Fields stored = zvtest::WriteFields(&orange);
  CKelCrystal damaged(&id);
  EXPECT_NE(zvtest::ReadFields(&damaged, zvtest::WithField(stored, "RESOURCE", "7")), "");

  // The crystals keep the order in which they came.
  const CKelmoraScenario* root = zvtest::RootOf(*m_map);
  CKelCrystalList list(root->GetCrystalListId());
  const CKelmoraID late = zvtest::ScenarioId(kScenario, "CR", 9);
  // Identifier 9 goes in before 1 and still comes first after reading; a sorted list would begin
  // with 1.
  EXPECT_TRUE(list.Add(nullptr, late));
  EXPECT_TRUE(list.Add(nullptr, id));
  EXPECT_FALSE(list.Add(nullptr, late));
  CKelCrystalList read(root->GetCrystalListId());
  ASSERT_EQ(zvtest::ReadFields(&read, zvtest::WriteFields(&list)), "");
  EXPECT_EQ(*read.Begin(), late);
}

TEST_F(Ruins, RuinListKeepsIdentifierOrder)
{
  const CKelmoraScenario* root = zvtest::RootOf(*m_map);
  CKelRuinList list(root->GetRuinListId());
  // Added as 5, 2 and written as 2, 5 behind the count; a repeated identifier is refused by Add
  // and by reading alike.
  EXPECT_TRUE(list.Add(nullptr, RuinId(5)));
  EXPECT_TRUE(list.Add(nullptr, RuinId(2)));
  EXPECT_FALSE(list.Add(nullptr, RuinId(5)));
  const Fields stored = zvtest::WriteFields(&list);
  EXPECT_EQ(
      stored,
      (Fields{{IdText(*list.GetId()), "2"}, {"RUIN_ID", IdText(RuinId(2))}, {"RUIN_ID", IdText(RuinId(5))}}));
  CKelRuinList twice(list.GetId());
  EXPECT_NE(zvtest::ReadFields(&twice, zvtest::WithField(stored, "RUIN_ID", IdText(RuinId(5)))), "");
}
}
