/*
 * Tests which buildings a player may still build, which of them shut each other out, which spells
 * it may research and at what price, and how the lists of held buildings and known spells are read
 * from fields. The fixture supplies a scenario map; a test adds player 1 with a lord of the sample
 * data, then changes the scenario limits or the held lists and asks again. The look-ups go from
 * the player to its lists by identifier, so these objects must be in the map first.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordBuildingList.h"
#include "Data/Races/TLordSpellResearch.h"
#include "Data/Races/TLordType.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Players/SpellResearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using Ids = std::vector<CKelmoraID>;

// Callers test the result for null, since a lord's list also holds buildings of other categories.
const TBuildingUnitUpgType* UnitBuilding(const CKelmoraID& id)
{
  return FindRecord<TBuildingUnitUpgType>(CGlobalData::Get()->GetBuildings(), id);
}

bool Has(const Ids& ids, const CKelmoraID& id)
{
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A lord's two unit buildings of one branch at level 2 without requirement
// (held and other), the level-3 building that needs the held one, and one
// that needs the other.
struct UnitLines
{
  CKelmoraID held, other, afterHeld, afterOther;
};

// Tries the pairs of the lord's list and returns the first that fits. If none does, it records a
// failure and returns default identifiers, so the calling test still runs on.
UnitLines FindUnitLines(const TLordType& lord)
{
  const TLordBuildingList& list = *lord.GetBuildingList();
  // Gives the first building of the list that requires this one, or a default identifier, which
  // the pair test below rejects through IsValid.
  auto requiring = [&](const CKelmoraID& required)
  {
    for (const CKelmoraID& id : list)
    {
      const TBuildingUnitUpgType* building = UnitBuilding(id);
      if (building != nullptr && building->GetRequired() != nullptr && *building->GetRequired() == required)
      {
        return id;
      }
    }
    return CKelmoraID();
  };
  for (const CKelmoraID& a : list)
  {
    for (const CKelmoraID& b : list)
    {
      const TBuildingUnitUpgType* first = UnitBuilding(a);
      const TBuildingUnitUpgType* second = UnitBuilding(b);
      // Asking for a < b drops a building paired with itself and takes a pair in one order, so
      // held has the smaller identifier of the two.
      if (a < b && first != nullptr && second != nullptr && first->GetRequired() == nullptr &&
          second->GetRequired() == nullptr && first->GetLevel() == 2 && second->GetLevel() == 2 &&
          first->GetBranch() == second->GetBranch() && requiring(a).IsValid() && requiring(b).IsValid())
      {
        return {a, b, requiring(a), requiring(b)};
      }
    }
  }
  ADD_FAILURE() << "no two sample unit lines";
  return {};
}

// The raw pointers m_info, m_held and m_known refer to objects in m_map, so they must not be used
// once the map is gone.
class Buildings : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(1);
    m_info = GetScenarioInfo(m_map.get());
  }

  // A player of that lord with its (empty) buildings and known spells.
  CKelPlayer* AddPlayer(const TLordType* lord)
  {
    zvtest::PlayerSetup setup;
    setup.lord = lord;
    // The map takes the released player over; the pointer returned to the test is for looking, not
    // for deleting.
    CKelPlayer* player = zvtest::MakePlayer(setup).release();
    m_map->InsertObject(player);
    // The list is made with the identifier that the player already refers to. That is the link the
    // look-ups follow.
    m_held = new CPlayerBuildings(player->GetBuildingsId());
    m_map->InsertObject(m_held);
    m_known = new CPlayerKnownSpells(player->GetKnownSpellsId());
    m_map->InsertObject(m_known);
    return player;
  }

  Ids Buildable() const
  {
    // The list starts with an old entry, so that the look-up has something to replace.
    Ids list = {CKelmoraID("G000BB0999")};
    EXPECT_TRUE(GetBuildableBuildings(&list, m_map.get(), zvtest::PlayerId(1, 1)));
    return list;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CScenarioInfo* m_info = nullptr;
  // Null until AddPlayer runs, like m_known, so a test must call it before using either.
  CPlayerBuildings* m_held = nullptr;
  CPlayerKnownSpells* m_known = nullptr;
};

TEST_F(Buildings, OneBuildingOfEachSetOfAlternatives)
{
  const TLordType* lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  AddPlayer(lord);
  const UnitLines lines = FindUnitLines(*lord);
  // The second number acts as the unit limit: 2 admits the two level-2 buildings, and 3 further
  // down admits afterHeld. The first number limits the spell level in the research test.
  ASSERT_TRUE(m_info->SetLimits(5, 2, 10, 5));

  Ids buildable = Buildable();
  EXPECT_TRUE(std::is_sorted(buildable.begin(), buildable.end()));
  EXPECT_TRUE(Has(buildable, lines.held));
  EXPECT_TRUE(Has(buildable, lines.other));
  // Two things keep it out here: its requirement is not held, and its level 3 is above the limit
  // of 2.
  EXPECT_FALSE(Has(buildable, lines.afterHeld));

  EXPECT_TRUE(m_held->Add(nullptr, lines.held));
  // Adding a building that is already held returns false.
  EXPECT_FALSE(m_held->Add(nullptr, lines.held));
  buildable = Buildable();
  EXPECT_FALSE(Has(buildable, lines.held));
  // Holding one alternative closes the other, and so the step behind the other stays closed too.
  EXPECT_FALSE(Has(buildable, lines.other));
  EXPECT_FALSE(Has(buildable, lines.afterOther));
  // Its next step waits for the scenario's unit limit.
  EXPECT_FALSE(Has(buildable, lines.afterHeld));
  ASSERT_TRUE(m_info->SetLimits(5, 3, 10, 5));
  EXPECT_TRUE(Has(Buildable(), lines.afterHeld));
  // The answer is the held building that stands in the way. For afterHeld, which builds on the
  // held one, there is none, and an identifier without a record gives null as well.
  EXPECT_EQ(*m_held->FindConflicting(lines.other), lines.held);
  EXPECT_EQ(m_held->FindConflicting(lines.afterHeld), nullptr);
  EXPECT_EQ(m_held->FindConflicting(CKelmoraID("G000BB0999")), nullptr);

  // One building of each other category; the magic one counts as such.
  EXPECT_FALSE(HasMagicBuilding(m_map.get(), zvtest::PlayerId(1, 1)));
  for (const CKelmoraID& id : *lord->GetBuildingList())
  {
    if (IsBuildingOfCategory(id, LBuildingCategory::L_MAGIC))
    {
      ASSERT_TRUE(Has(Buildable(), id));
      m_held->Add(nullptr, id);
      EXPECT_FALSE(Has(Buildable(), id));
      // Two buildings are held by now. The distance from Begin is 1, so the magic building stands
      // behind the unit building.
      EXPECT_EQ(m_held->FindByCategory(LBuildingCategory::L_MAGIC) - m_held->Begin(), 1);
    }
  }
  EXPECT_TRUE(HasMagicBuilding(m_map.get(), zvtest::PlayerId(1, 1)));
  EXPECT_FALSE(HasMagicBuilding(m_map.get(), zvtest::PlayerId(1, 2)));
}

TEST_F(Buildings, LookUpsNeedEveryLinkOfTheChain)
{
  // No player is in the map yet, so the first link is missing. The old entry shows that the list
  // is emptied even when the look-up fails.
  Ids list = {CKelmoraID("G000BB0999")};
  EXPECT_FALSE(GetBuildableBuildings(&list, m_map.get(), zvtest::PlayerId(1, 1)));
  EXPECT_TRUE(list.empty());
  zvtest::PlayerSetup setup;
  setup.lord = zvtest::SampleLord(LRaceCategory::L_DWARF, LLordCategory::L_MAGE);
  // Now the player exists, but not the lists that its identifiers refer to, so both look-ups must
  // still fail.
  m_map->InsertObject(zvtest::MakePlayer(setup).release());
  EXPECT_FALSE(GetBuildableBuildings(&list, m_map.get(), zvtest::PlayerId(1, 1)));
  EXPECT_FALSE(GetResearchableSpells(&list, m_map.get(), zvtest::PlayerId(1, 1)));
}

TEST_F(Buildings, AlternativesAndExclusiveLines)
{
  const TLordType* lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  const UnitLines lines = FindUnitLines(*lord);
  CKelmoraID guild;
  CKelmoraID heal;
  for (const CKelmoraID& id : *lord->GetBuildingList())
  {
    guild = IsBuildingOfCategory(id, LBuildingCategory::L_GUILD) ? id : guild;
    heal = IsBuildingOfCategory(id, LBuildingCategory::L_HEAL) ? id : heal;
  }
  ASSERT_TRUE(guild.IsValid() && heal.IsValid());
  const CKelmoraID unknown("G000BB0999");
  struct Case
  {
    CKelmoraID a, b;
    // Alternatives stand at the same step of two lines. Exclusive also covers different steps:
    // afterOther against held is exclusive without being an alternative.
    bool alternative, exclusive;
  };
  // Two steps of one line are neither, in whichever order they are given, nor are a building and
  // itself or buildings of different categories. An identifier without a record counts as both
  // against held.
  const Case cases[] = {
      {lines.held, lines.other, true, true},
      {lines.held, lines.afterHeld, false, false},
      {lines.afterHeld, lines.held, false, false},
      {lines.afterOther, lines.held, false, true},
      {lines.afterHeld, lines.afterOther, true, true},
      {lines.held, lines.held, false, false},
      {lines.held, unknown, true, true},
      {guild, heal, false, false},
      {guild, lines.held, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(IdText(c.a) + " " + IdText(c.b));
    EXPECT_EQ(AreAlternativeBuildings(c.a, c.b), c.alternative);
    EXPECT_EQ(AreExclusiveBuildings(c.a, c.b), c.exclusive);
  }
}

TEST_F(Buildings, StreamSortsAndRefusesDuplicates)
{
  const CKelmoraID id = zvtest::ScenarioId(1, "PB", 1);
  const CKelmoraID player = zvtest::PlayerId(1, 1);
  const CKelmoraID a("G000BB0001");
  const CKelmoraID b("G000BB0002");
  // The larger identifier is stored first, so reading has to reorder the two entries that QTY
  // announces.
  const Fields stored = {{"BUILD_LST", IdText(id)},
                         {"PLAYER_ID", IdText(player)},
                         {"QTY", "2"},
                         {"BUILD_ID", IdText(b)},
                         {"BUILD_ID", IdText(a)}};
  CPlayerBuildings buildings(&id);
  ASSERT_EQ(zvtest::ReadFields(&buildings, stored), "");
  EXPECT_EQ(Ids(buildings.Begin(), buildings.End()), (Ids{a, b}));
  EXPECT_EQ(*buildings.GetPlayerId(), player);
  const Fields written = zvtest::WriteFields(&buildings);
  EXPECT_EQ(zvtest::FieldValue(written, "BUILD_ID"), IdText(a));

  CPlayerBuildings moved(&id);
  // This list refuses a stored identifier that is not its own, unlike the known spells in the last
  // test.
  const std::string other = zvtest::ReadFields(
      &moved, zvtest::WithField(stored, "BUILD_LST", IdText(zvtest::ScenarioId(1, "PB", 2))));
  EXPECT_NE(other.find("is not the object's"), std::string::npos) << other;

  CPlayerBuildings twice(&id);
  // The entries now read a and a instead of b and a.
  const std::string error = zvtest::ReadFields(&twice, zvtest::WithField(stored, "BUILD_ID", IdText(a)));
  EXPECT_NE(error.find("Duplicate entries"), std::string::npos) << error;
}

TEST_F(Buildings, ResearchFollowsTheLordsListAndTheScenarioLimit)
{
  const TLordType* lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  AddPlayer(lord);
  const TLordSpellResearch& research = *lord->GetSpellResearch();
  // Begin is dereferenced next, which needs a list with at least one spell.
  ASSERT_NE(research.Begin(), research.End());
  const CKelmoraID first = research.Begin()->spellId;
  // There is no null check, so pass it just spells that have a record.
  auto level = [](const CKelmoraID& id)
  { return FindRecord<TStrategicSpell>(CGlobalData::Get()->GetSpells(), id)->GetLevel(); };

  Ids list;
  // A spell limit of 5 lets the lord's whole list through; the limit of 1 further down leaves
  // level-1 spells.
  ASSERT_TRUE(m_info->SetLimits(5, 4, 10, 5));
  ASSERT_TRUE(GetResearchableSpells(&list, m_map.get(), zvtest::PlayerId(1, 1)));
  Ids all;
  for (const auto& entry : research)
  {
    all.push_back(entry.spellId);
  }
  // Comparing the vectors checks the order too: the result keeps the order of the lord's list.
  EXPECT_EQ(list, all);

  m_known->Add(nullptr, first);
  ASSERT_TRUE(m_info->SetLimits(1, 4, 10, 5));
  ASSERT_TRUE(GetResearchableSpells(&list, m_map.get(), zvtest::PlayerId(1, 1)));
  EXPECT_FALSE(list.empty());
  // The known spell alone would take one away. With 10 spells that leaves 9, so fewer than 9
  // proves that the level limit removed more.
  EXPECT_LT(list.size(), all.size() - 1);
  EXPECT_FALSE(Has(list, first));
  for (const CKelmoraID& id : list)
  {
    EXPECT_EQ(level(id), 1) << IdText(id);
  }
}

TEST_F(Buildings, AMageLordPaysHalfTheResearchCost)
{
  for (const LLordCategory& category : {LLordCategory::L_MAGE, LLordCategory::L_WARRIOR})
  {
    SCOPED_TRACE(category.GetId());
    // Each lord gets a map of its own, because both play as player 1.
    auto map = zvtest::MakeSavedScenario(1);
    zvtest::PlayerSetup setup;
    setup.lord = zvtest::SampleLord(LRaceCategory::L_HERETIC, category);
    map->InsertObject(zvtest::MakePlayer(setup).release());
    const bool mage = category == LLordCategory::L_MAGE;
    // Just an odd amount shows how halves are rounded: 75 becomes 37 for a mage. The check after
    // the loop demands that the mage's list has one.
    bool oddSeen = false;
    for (const auto& entry : *setup.lord->GetSpellResearch())
    {
      CCurrency cost;
      ASSERT_TRUE(GetSpellResearchCost(&cost, map.get(), zvtest::PlayerId(1, 1), entry.spellId));
      for (int i = 0; i < 5; ++i)
      {
        const int full = entry.cost.Get(i);
        oddSeen = oddSeen || full % 2 == 1;
        EXPECT_EQ(cost.Get(i), mage ? full / 2 : full) << IdText(entry.spellId);
      }
    }
    EXPECT_TRUE(oddSeen || !mage);
    CCurrency cost;
    // An unknown spell has no cost: the call fails and the amount is zero.
    EXPECT_FALSE(GetSpellResearchCost(&cost, map.get(), zvtest::PlayerId(1, 1), CKelmoraID("G000SS0999")));
    EXPECT_TRUE(cost.IsZero());
    // The spell is a real one, so the failure must come from the player.
    EXPECT_FALSE(GetSpellResearchCost(&cost, map.get(), zvtest::PlayerId(1, 2),
                                      setup.lord->GetSpellResearch()->Begin()->spellId));
  }
}

TEST_F(Buildings, KnownSpellsAreSortedUniqueAndOfTheGameData)
{
  const CKelmoraID id = zvtest::ScenarioId(1, "KS", 1);
  const CKelmoraID player = zvtest::PlayerId(1, 1);
  const CKelmoraID a("G000SS0001");
  const CKelmoraID b("G000SS0002");
  const Fields stored = {{"KSPELLS_ID", IdText(id)},
                         {"PLAYER_ID", IdText(player)},
                         {"QTY", "2"},
                         {"SPELL_ID", IdText(b)},
                         {"SPELL_ID", IdText(a)}};
  CPlayerKnownSpells known(&id);
  ASSERT_EQ(zvtest::ReadFields(&known, stored), "");
  EXPECT_EQ(Ids(known.Begin(), known.End()), (Ids{a, b}));
  EXPECT_TRUE(known.HasPlayerId());
  EXPECT_FALSE(known.Add(nullptr, a));
  struct Case
  {
    const char* field;
    std::string value;
    std::string error;
  };
  // Each row replaces one stored field and names the text that the error must contain.
  const Case cases[] = {
      {"SPELL_ID", IdText(a), "KnownSpell: Duplicate entries"},
      {"SPELL_ID", "G000SS0999", "KnownSpell: invalid spell 'G000SS0999'"},
      {"PLAYER_ID", "", "KnownSpell: No player"},
  };
  for (const Case& c : cases)
  {
    CPlayerKnownSpells read(&id);
    const std::string error = zvtest::ReadFields(&read, zvtest::WithField(stored, c.field, c.value));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // A stored identifier other than the object's selects the rows but leaves the object's own.
  CPlayerKnownSpells other(&id);
  ASSERT_EQ(zvtest::ReadFields(&other, zvtest::WithField(stored, "KSPELLS_ID", "S001KS0009")), "");
  EXPECT_EQ(*other.GetId(), id);
}
}
