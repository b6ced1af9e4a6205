/*
 * Tests villages and capitals, the list that names them and the garrisons inside them, against one
 * saved scenario with an undead and a human player. Cities are built from a CitySetup, either
 * standing alone or inserted into the map and its list, which lookups by race, player or item
 * depend on. Expected values come from the loaded race and village tables rather than fixed
 * numbers, so the tests check which table is consulted and how a bonus is applied. Stream tests
 * write a city or list and read it into a second object.
 */
#include "CityFixtures.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/VillageInfo.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Players/CKelPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using zvtest::CitySetup;
using zvtest::Fields;
using zvtest::IdText;

constexpr int kScenario = 4;
const CKelmoraID kItem = zvtest::ScenarioId(kScenario, "IM", 3);

class Fortifications : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The global data comes first, since the lords and race types used below are taken from it.
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(kScenario);
    zvtest::PlayerSetup undead;
    undead.scenarioIndex = kScenario;
    undead.lord = zvtest::SampleLord(LRaceCategory::L_UNDEAD, LLordCategory::L_MAGE);
    // Copying the first setup keeps the scenario index; the number and lord are then replaced.
    // Player 1 is undead and player 2 human throughout.
    zvtest::PlayerSetup human = undead;
    human.number = 2;
    human.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
    m_map->InsertObject(zvtest::MakePlayer(undead).release());
    m_map->InsertObject(zvtest::MakePlayer(human).release());
    const CKelmoraScenario* root = zvtest::RootOf(*m_map);
    // The list must carry the id that the scenario root names, because GetFortificationList has to
    // find it for AddCity to work.
    m_map->InsertObject(new CFortificationList(root->GetFortificationListId()));
  }

  CitySetup City(int number) const
  {
    CitySetup setup;
    setup.scenarioIndex = kScenario;
    setup.number = number;
    return setup;
  }
  // The city read and put into the map (and its list).
  CFortification* AddCity(const CitySetup& setup)
  {
    // After release() the map holds the city, so the returned pointer is for use while m_map
    // lives. Tests that need no lookup by list call MakeCity directly and keep the city
    // themselves.
    CFortification* city = zvtest::MakeCity(setup, m_map.get()).release();
    EXPECT_TRUE(m_map->InsertObject(city));
    EXPECT_TRUE(GetFortificationList(m_map.get())->Add(m_map.get(), nullptr, *city->GetId()));
    return city;
  }
  std::string Player(int number) const { return IdText(zvtest::PlayerId(kScenario, number)); }
  // Goes through the player object in the map, so the number must belong to one of the two players
  // from SetUp.
  const TRaceType* RaceOf(int number) const
  {
    const CKelmoraID id = zvtest::PlayerId(kScenario, number);
    return GetPlayerRaceType(FindObjectAs<CKelPlayer>(m_map.get(), &id));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// An owned village uses its owner's race table and an unowned one the global table, both indexed
// by size. The regeneration bonus applies in either case.
TEST_F(Fortifications, VillagesTakeTheirValuesFromTheOwnersRaceOrTheDefaultSet)
{
  const VillageInfo& neutralInfo = *CGlobalData::GetInstance()->GetVillageInfo();
  const VillageInfo& humanInfo = RaceOf(2)->GetVillageInfo();
  struct Case
  {
    int size;
    int bonus;
    bool owned;
  };
  for (const Case& c :
       {Case{3, 0, false}, Case{3, 50, true}, Case{2, -100, false}, Case{5, 10, true}, Case{1, -30, true}})
  {
    CitySetup setup = City(1);
    setup.size = c.size;
    setup.regenBonus = c.bonus;
    setup.owner = c.owned ? Player(2) : "";
    // Only the owned cases carry an extra protection id, so the unowned ones expect just the entry
    // for their size.
    setup.protectBonus = c.owned ? "G000UM0001" : "";
    const auto village = zvtest::MakeCity(setup, m_map.get());
    const VillageInfo& info = c.owned ? humanInfo : neutralInfo;
    const int r = info.GetRegeneration(c.size).Get();
    // The start value of -1 exposes a call that writes nothing, which a start value of 0 could
    // hide in the -100 case.
    CPercent regeneration(-1);
    village->GetRegeneration(&regeneration, m_map.get());
    // The bonus is a percentage of the size's value, rounded toward zero.
    EXPECT_EQ(regeneration.Get(), r + r * c.bonus / 100) << c.size << " " << c.bonus;
    if (c.bonus == -100)
    {
      EXPECT_EQ(regeneration.Get(), 0);
    }
    EXPECT_EQ(village->GetTier(m_map.get()), c.size);
    EXPECT_EQ(village->GetScoutRange(m_map.get()), info.GetScout(c.size));
    CFortification::Ids protection;
    village->GetProtection(m_map.get(), &protection);
    // The comparison is ordered: the protection for the size comes first, then the village's own.
    CFortification::Ids expected{info.GetProtection(c.size)};
    if (c.owned)
    {
      expected.push_back(CKelmoraID("G000UM0001"));
    }
    EXPECT_EQ(protection, expected);
    EXPECT_EQ(*village->GetSize(), (MapSize{4, 4}));
  }
}

TEST_F(Fortifications, CapitalsAnswerTheirRaceAndNeutralValuesWithoutOwner)
{
  CitySetup owned = City(1);
  owned.capital = true;
  owned.owner = Player(1);
  CitySetup unowned = City(2);
  unowned.capital = true;
  const auto capital = zvtest::MakeCity(owned, m_map.get());
  const auto neutral = zvtest::MakeCity(unowned, m_map.get());
  const TRaceType* race = RaceOf(1);

  // Tier, scouting range and size do not depend on the owner, unlike the regeneration, protection
  // and income checked after the loop.
  for (const CFortification* city : {capital.get(), neutral.get()})
  {
    EXPECT_EQ(city->GetTier(m_map.get()), 6);
    EXPECT_EQ(city->GetScoutRange(m_map.get()), 6);
    EXPECT_EQ(*city->GetSize(), (MapSize{5, 5}));
  }
  CPercent regeneration;
  CFortification::Ids protection;
  CCurrency income;
  capital->GetRegeneration(&regeneration, m_map.get());
  capital->GetProtection(m_map.get(), &protection);
  // GetIncome is called through CCapital. The cast holds because both setups ask for a capital.
  static_cast<const CCapital*>(capital.get())->GetIncome(&income, m_map.get());
  EXPECT_EQ(regeneration, race->GetRegeneration());
  EXPECT_EQ(protection, CFortification::Ids{*race->GetProtection()});
  EXPECT_EQ(income, *race->GetIncome());

  // The three outputs are filled with non-neutral values first. The unowned capital must overwrite
  // them with zero, an empty list and no income, not merely leave them alone.
  regeneration = CPercent(50);
  protection.push_back(*race->GetProtection());
  income = *race->GetIncome();
  neutral->GetRegeneration(&regeneration, m_map.get());
  neutral->GetProtection(m_map.get(), &protection);
  static_cast<const CCapital*>(neutral.get())->GetIncome(&income, m_map.get());
  EXPECT_EQ(regeneration.Get(), 0);
  EXPECT_TRUE(protection.empty());
  EXPECT_EQ(income, CCurrency());
}

TEST_F(Fortifications, VillageFieldsStreamAndRefuseDamage)
{
  CitySetup setup = City(1);
  setup.owner = Player(1);
  setup.objectives = 2;
  setup.growthTurn = 12;
  // The two flags that are set belong to human and dwarf, as the checks below show; undead stays
  // clear.
  setup.previousOwners = {"0", "0", "1", "1"};
  const Fields stored = zvtest::CityFields(setup);
  const auto village = zvtest::MakeCity(setup, m_map.get());
  const auto* read = static_cast<const CKelVillage*>(village.get());
  EXPECT_TRUE(read->IsSetUp());
  // The village counts its objectives, and a count of 2 makes it an objective.
  EXPECT_TRUE(read->IsObjective());
  EXPECT_STREQ(read->GetName(), "Harrowmere");
  EXPECT_STREQ(read->GetLibText(), "Taken");
  EXPECT_STREQ(read->GetLibImage(), "VILLHAR");
  EXPECT_EQ(read->GetGrowthTurn()->Get(), 12);
  EXPECT_EQ(*read->GetOwnerId(), zvtest::PlayerId(kScenario, 1));
  EXPECT_TRUE(read->IsPreviousOwner(LRaceCategory::L_HUMAN));
  EXPECT_TRUE(read->IsPreviousOwner(LRaceCategory::L_DWARF));
  EXPECT_FALSE(read->IsPreviousOwner(LRaceCategory::L_UNDEAD));
  // Writing must give back the same fields in the same order as those it was read from.
  EXPECT_EQ(zvtest::WriteFields(village.get(), m_map.get()), stored);

  struct Damage
  {
    const char* field;
    const char* value;
    const char* error;
  };
  // Each case spoils one field of an otherwise valid record. Sizes 0 and 6 sit just outside the
  // range 1 to 5, and 101 is just above a full percentage.
  for (const Damage& d : {Damage{"SIZE", "6", "Id 'SIZE', Value '6' out of bound [1,5]"},
                          Damage{"SIZE", "0", "Id 'SIZE', Value '0' out of bound [1,5]"},
                          Damage{"REGEN_B", "101", "Invalid percent '101', field 'REGEN_B'"},
                          Damage{"GROWTH_T", "1000", "Invalid turn '1000', field 'GROWTH_T'"}})
  {
    CKelVillage damaged(village->GetId());
    const std::string error = zvtest::ReadFields(&damaged, zvtest::WithField(stored, d.field, d.value));
    // A substring is searched for, so text around the message does not matter.
    EXPECT_NE(error.find(d.error), std::string::npos) << error;
  }
  // A city that was never read is not written.
  CKelVillage empty(village->GetId());
  std::string error;
  // The refused write leaves no partial output, and the name and stack changes below return false
  // on such a village too.
  EXPECT_TRUE(zvtest::WriteFields(&empty, m_map.get(), &error).empty());
  EXPECT_NE(error.find("is not set up"), std::string::npos) << error;
  EXPECT_FALSE(empty.SetName(nullptr, nullptr, "Nowhere"));
  EXPECT_FALSE(empty.LeaveStack(nullptr));
}

TEST_F(Fortifications, PreviousOwnersChangeOnce)
{
  auto village = zvtest::MakeCity(City(1), m_map.get());
  auto* v = static_cast<CKelVillage*>(village.get());
  // The return value tells whether the flag changed: setting a set flag or clearing a clear one
  // gives false.
  EXPECT_TRUE(v->ChangePreviousOwner(nullptr, LRaceCategory::L_HERETIC, true));
  EXPECT_FALSE(v->ChangePreviousOwner(nullptr, LRaceCategory::L_HERETIC, true));
  EXPECT_FALSE(v->ChangePreviousOwner(nullptr, LRaceCategory::L_UNDEAD, false));
  EXPECT_TRUE(v->ChangePreviousOwner(nullptr, LRaceCategory::L_HUMAN, true));
  EXPECT_EQ(zvtest::FieldValue(zvtest::WriteFields(v, m_map.get()), "P_O_HE"), "1");
  // The flags are independent, so clearing the heretic one leaves the human one set.
  EXPECT_TRUE(v->ChangePreviousOwner(nullptr, LRaceCategory::L_HERETIC, false));
  EXPECT_FALSE(v->IsPreviousOwner(LRaceCategory::L_HERETIC));
  EXPECT_TRUE(v->IsPreviousOwner(LRaceCategory::L_HUMAN));
  // Size 0 is refused just as it is when read. Size 4 is taken and at once becomes the tier, which
  // a village can tell without a map.
  EXPECT_FALSE(v->SetSize(nullptr, 0));
  EXPECT_TRUE(v->SetSize(nullptr, 4));
  EXPECT_EQ(v->GetTier(nullptr), 4);
  EXPECT_TRUE(v->SetName(nullptr, nullptr, "Coldwater"));
  EXPECT_STREQ(v->GetName(), "Coldwater");
  // One step up and one step down bring the objective count back to zero, so the village stops
  // being an objective.
  EXPECT_TRUE(v->ChangeObjectiveCount(nullptr, nullptr, true));
  EXPECT_TRUE(v->IsObjective());
  EXPECT_TRUE(v->ChangeObjectiveCount(nullptr, nullptr, false));
  EXPECT_FALSE(v->IsObjective());
}

// A village grows one size a turn: its tier, garrison places, regeneration,
// scouting range and protection follow its size, and the size and the turn
// of the last growth are kept in its record.
TEST_F(Fortifications, AVillageGrowsThroughItsFiveSizes)
{
  CitySetup setup = City(1);
  setup.size = 1;
  setup.owner = Player(2);
  setup.regenBonus = 50;
  auto village = zvtest::MakeCity(setup, m_map.get());
  auto* v = static_cast<CKelVillage*>(village.get());
  const VillageInfo& info = RaceOf(2)->GetVillageInfo();
  for (int size = 1; size <= 5; ++size)
  {
    // Size 1 is the state the village was read in, so it is checked before any growth. Later sizes
    // get turns 12 to 15.
    if (size > 1)
    {
      ASSERT_TRUE(v->SetSize(nullptr, size));
      ASSERT_TRUE(v->SetGrowthTurn(nullptr, CTurnNumber(10 + size)));
    }
    EXPECT_EQ(v->GetTier(m_map.get()), size);
    // The garrison capacity follows the size without a separate call to the group.
    EXPECT_EQ(v->GetGroup()->GetCapacity(m_map.get()), size);
    CPercent regeneration(0);
    v->GetRegeneration(&regeneration, m_map.get());
    const int r = info.GetRegeneration(size).Get();
    // The bonus is worked out from the new size's base on each pass and does not build up. A base
    // of 15 gives 15 + 7 = 22.
    EXPECT_EQ(regeneration.Get(), r + r * 50 / 100) << size;
    EXPECT_EQ(v->GetScoutRange(m_map.get()), info.GetScout(size));
    CFortification::Ids protection;
    v->GetProtection(m_map.get(), &protection);
    EXPECT_EQ(protection, CFortification::Ids{info.GetProtection(size)});

    const Fields fields = zvtest::WriteFields(v, m_map.get());
    EXPECT_EQ(zvtest::FieldValue(fields, "SIZE"), std::to_string(size));
    const CKelmoraID id = *v->GetId();
    // A second village is read from the written fields, which shows that the size and growth turn
    // really are in the record.
    CKelVillage read(&id);
    ASSERT_EQ(zvtest::ReadFields(&read, fields, m_map.get()), "");
    EXPECT_EQ(read.GetTier(m_map.get()), size);
    // A village that has not grown yet reads back turn -1.
    EXPECT_EQ(read.GetGrowthTurn()->Get(), size > 1 ? 10 + size : -1);
  }
}

TEST_F(Fortifications, CornersAndCapitalsAreFoundThroughTheList)
{
  CitySetup village = City(1);
  CitySetup capital = City(2);
  capital.capital = true;
  capital.owner = Player(2);
  capital.x = 40;
  capital.y = 20;
  capital.items = {kItem};
  CitySetup neutralCapital = City(3);
  neutralCapital.capital = true;
  // The capital without an owner goes into the list first, so the searches by race and player
  // below must pass over it to reach the human one.
  AddCity(neutralCapital);
  AddCity(village);
  CFortification* human = AddCity(capital);

  struct Case
  {
    MapPosition cell;
    bool inside;
  };
  // The corner is a block of 2 by 2 cells, with x and y both 12 or 13. The three outside cases lie
  // one step beyond it.
  for (const Case& c : {Case{{12, 12}, true}, Case{{13, 13}, true}, Case{{12, 13}, true},
                        Case{{11, 13}, false}, Case{{14, 13}, false}, Case{{13, 11}, false}})
  {
    EXPECT_EQ(IsInFortificationCorner(zvtest::CityId(kScenario, 1), c.cell, m_map.get()), c.inside)
        << c.cell.x << ":" << c.cell.y;
  }
  // The corner is the far cell of the footprint: a capital of 5 by 5 at {40, 20} ends at 40 + 4
  // and 20 + 4.
  EXPECT_EQ(GetFortificationCorner(zvtest::CityId(kScenario, 2), m_map.get()), (MapPosition{44, 24}));
  // An unknown city yields {0, 0}, which is also a real cell. The next check shows that this
  // fallback does not count as being inside a corner.
  EXPECT_EQ(GetFortificationCorner(zvtest::CityId(kScenario, 9), m_map.get()), (MapPosition{0, 0}));
  EXPECT_FALSE(IsInFortificationCorner(zvtest::CityId(kScenario, 9), {0, 0}, m_map.get()));
  std::vector<MapPosition> cells;
  AddCornerNeighbourCells(&cells, {5, 5});
  // The five cells wrap around the outer side of {5, 5}: the diagonal first, then the adjacent
  // cells in x and y by turns. The order is part of the check.
  EXPECT_EQ(cells, (std::vector<MapPosition>{{6, 6}, {5, 6}, {6, 5}, {4, 6}, {6, 4}}));

  EXPECT_EQ(FindRaceCapital(LRaceCategory::L_HUMAN, m_map.get()), human);
  // The undead player exists but owns no capital, so the search gives null. The same happens below
  // when a city id is passed as a player.
  EXPECT_EQ(FindRaceCapital(LRaceCategory::L_UNDEAD, m_map.get()), nullptr);
  EXPECT_EQ(GetPlayerCapital(zvtest::PlayerId(kScenario, 2), m_map.get()), human);
  EXPECT_EQ(GetPlayerCapital(zvtest::CityId(kScenario, 2), m_map.get()), nullptr);
  EXPECT_EQ(GetFortificationRaceType(human, m_map.get()), RaceOf(2));
  EXPECT_EQ(GetFortificationRaceType(human, nullptr), nullptr);
  EXPECT_EQ(GetInventoryOf(*human->GetId(), m_map.get()), human->GetInventory());
  // The capital's item is found in it, an unknown one nowhere.
  CFortification* holder = nullptr;
  CKelBag* bag = nullptr;
  // The result is the object that holds the item. The matching output pointer is set as well, and
  // the bag stays null because the item lies in a city.
  EXPECT_EQ(FindItemHolder(m_map.get(), kItem, nullptr, &holder, &bag), human);
  EXPECT_EQ(holder, human);
  EXPECT_EQ(bag, nullptr);
  // The holder still points to the capital from the call before, so a search without a hit must
  // reset it to null.
  EXPECT_EQ(FindItemHolder(m_map.get(), zvtest::ScenarioId(kScenario, "IM", 4), nullptr, &holder, &bag),
            nullptr);
  EXPECT_EQ(holder, nullptr);
}

TEST_F(Fortifications, TheListKeepsOrderAndReadsADuplicateOnce)
{
  CFortificationList* list = GetFortificationList(m_map.get());
  // City 2 is added before city 1, which lets the stored order show that the list follows
  // insertion and not the number.
  AddCity(City(2));
  AddCity(City(1));
  // Both a city already listed and an id that is not a city are refused, and the two entries stay
  // as they were.
  EXPECT_FALSE(list->Add(m_map.get(), nullptr, zvtest::CityId(kScenario, 1)));
  EXPECT_FALSE(list->Add(m_map.get(), nullptr, zvtest::PlayerId(kScenario, 1)));
  const Fields stored = zvtest::WriteFields(list);
  EXPECT_EQ(stored, (Fields{{IdText(*list->GetId()), "2"},
                            {"FORT_ID", IdText(zvtest::CityId(kScenario, 2))},
                            {"FORT_ID", IdText(zvtest::CityId(kScenario, 1))}}));
  CFortificationList read(list->GetId());
  // The count of 3 covers the repeated record. Reading takes all three without an error but keeps
  // the first of the equal ids, which leaves two.
  const Fields twice = {{IdText(*list->GetId()), "3"},
                        {"FORT_ID", IdText(zvtest::CityId(kScenario, 2))},
                        {"FORT_ID", IdText(zvtest::CityId(kScenario, 2))},
                        {"FORT_ID", IdText(zvtest::CityId(kScenario, 1))}};
  EXPECT_EQ(zvtest::ReadFields(&read, twice), "");
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_EQ(*read.Begin(), zvtest::CityId(kScenario, 2));
}

TEST_F(Fortifications, TheGarrisonHoldsTheTierNoLeadersAndOneGuardian)
{
  // The type is picked from the loaded data by whether it casts to a guardian, so no fixed id is
  // needed.
  const CKelmoraID guardianType =
      zvtest::FindUnitType([](IUsUnit* type) { return CastToGuardian(type) != nullptr; });
  // Both units must be in the map before use, as the garrison refers to them by id. The soldier
  // starts inside the village, the guardian is added later.
  zvtest::AddUnit(*m_map, 21, guardianType);
  zvtest::AddUnit(*m_map, 22, zvtest::SmallSoldier());
  CitySetup setup = City(1);
  setup.size = 2;
  setup.garrison = {zvtest::UnitId(kScenario, 22)};
  CFortification* village = AddCity(setup);
  CKelUnitGroupFortification* garrison = village->GetGroup();
  // Size 2 gives two places, and the soldier takes one of them.
  EXPECT_EQ(garrison->GetCapacity(m_map.get()), 2);
  EXPECT_EQ(garrison->GetUnitCount(m_map.get()), 1);
  EXPECT_FALSE(garrison->CanAddUnitType(m_map.get(), zvtest::LeaderType()));
  EXPECT_TRUE(garrison->CanAddUnitType(m_map.get(), guardianType));
  EXPECT_TRUE(garrison->CanAddUnitType(m_map.get(), zvtest::SmallSoldier()));
  EXPECT_FALSE(garrison->IsEmptyGarrison(false, m_map.get()));
  ASSERT_TRUE(garrison->AddUnit(nullptr, zvtest::UnitId(kScenario, 21), 2, m_map.get()));
  // With the guardian inside, another one is refused. The guardian itself cannot be taken out
  // again, while the soldier can.
  EXPECT_FALSE(garrison->CanAddUnitType(m_map.get(), guardianType));
  EXPECT_FALSE(garrison->CanRemoveUnitId(m_map.get(), zvtest::UnitId(kScenario, 21)));
  EXPECT_TRUE(garrison->CanRemoveUnitId(m_map.get(), zvtest::UnitId(kScenario, 22)));

  CitySetup capital = City(2);
  capital.capital = true;
  CFortification* empty = AddCity(capital);
  EXPECT_EQ(empty->GetGroup()->GetCapacity(m_map.get()), 6);
  // The same group without units counts as empty or not depending on the flag, so a caller must
  // choose it deliberately.
  EXPECT_TRUE(empty->GetGroup()->IsEmptyGarrison(false, m_map.get()));
  EXPECT_FALSE(empty->GetGroup()->IsEmptyGarrison(true, m_map.get()));
}
}
