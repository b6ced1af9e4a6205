/*
 * Checks how soldiers rise to a better type, how leaders are offered modifiers, and two related
 * queries, the effect flags and the ordering of unit types. The fixture supplies a scenario map,
 * to which tests add units and players, and a building list that is handed to the upgrade calls
 * separately. Many expected results are worked out from the loaded global data, by following a
 * type's previous type, upgrade building and level, so they adapt to that data.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Data/Items/IItem.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Races/CLordLeaderUpg.h"
#include "Data/Races/TLordType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zvtest::IdText;
using Ids = std::vector<CKelmoraID>;

// Gives null for a type that is not a racial soldier, so callers check the result unless the type
// is already known to belong to a line.
const IUsRacialSoldier* Racial(const CKelmoraID& typeId)
{
  return CastToRacialSoldier(zvtest::UnitType(typeId));
}

// The global data must be loaded before the map is made, and the info object is then looked up in
// that map. The building list starts empty, so at first no upgrade building is held.
class UnitUpgrade : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(1);
    m_info = GetScenarioInfo(m_map.get());
    const CKelmoraID buildingsId = zvtest::ScenarioId(1, "PB", 1);
    m_buildings = std::make_unique<CPlayerBuildings>(&buildingsId);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  // Borrowed from the map and not deleted here; it must not be used once the map is gone.
  CScenarioInfo* m_info = nullptr;
  std::unique_ptr<CPlayerBuildings> m_buildings;
};

TEST_F(UnitUpgrade, TargetsFollowTheSampleUnitLines)
{
  const CKelmoraID start = zvtest::LineStartSoldier();
  Ids targets;
  ASSERT_TRUE(GetUnitUpgradeTargets(&targets, start));
  ASSERT_GE(targets.size(), 2u);
  // The ascending order matters beyond neatness: when several buildings are held, the first
  // matching target in this order is the one chosen.
  EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
  for (const CKelmoraID& target : targets)
  {
    ASSERT_NE(Racial(target), nullptr) << IdText(target);
    EXPECT_EQ(*Racial(target)->GetPrevId(), start);
    EXPECT_NE(Racial(target)->GetUpgradeBuildingId(), nullptr);
    EXPECT_GT(CastToSoldier(zvtest::UnitType(target))->GetLevel(),
              CastToSoldier(zvtest::UnitType(start))->GetLevel());
  }
  // Every type that grows from the start is found.
  const CKelmoraID grown = zvtest::FindUnitType(
      [&](IUsUnit* type)
      {
        return Racial(*type->GetId()) && Racial(*type->GetId())->GetPrevId() &&
               *Racial(*type->GetId())->GetPrevId() == start;
      });
  // The search is expected to meet the lowest matching id first, which is also the front of the
  // sorted targets.
  EXPECT_EQ(targets.front(), grown);

  const CKelmoraID leader = zvtest::TopLeaderType();
  struct Case
  {
    CKelmoraID type;
    bool unitAnswer, leaderAnswer;
  };
  // The answer tells whether the type suits the question at all, not whether targets exist: a
  // leader at the top gets true with an empty list, while an unknown type gets false from both
  // calls.
  const Case cases[] = {
      {leader, false, true},
      {start, true, false},
      {CKelmoraID("G000UU0999"), false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(IdText(c.type));
    // The list starts with an entry so that the checks show it being emptied even when the call
    // returns false. For the start type the unit call fills it, and the leader call must empty it
    // again.
    Ids list = {start};
    EXPECT_EQ(GetUnitUpgradeTargets(&list, c.type), c.unitAnswer);
    if (!(c.type == start))
    {
      EXPECT_TRUE(list.empty());
    }
    EXPECT_EQ(GetLeaderUpgradeTargets(&list, c.type), c.leaderAnswer);
    EXPECT_TRUE(list.empty());
  }
  // A line ends in a type without targets.
  Ids next = {targets.front()};
  // Climbs the line by its first target at each step until a type has none. The bound of ten steps
  // makes a circular line fail the test instead of looping forever.
  for (int steps = 0; !next.empty(); ++steps)
  {
    ASSERT_LT(steps, 10);
    // A copy, because the call below refills the vector and a reference to its front would be left
    // dangling.
    const CKelmoraID top = next.front();
    ASSERT_TRUE(GetUnitUpgradeTargets(&next, top));
  }
}

TEST_F(UnitUpgrade, AFullUnitRisesToTheTargetWhoseBuildingIsHeld)
{
  const CKelmoraID start = zvtest::LineStartSoldier();
  Ids targets;
  GetUnitUpgradeTargets(&targets, start);
  ASSERT_GE(targets.size(), 2u);
  CKelUnit* unit = zvtest::AddUnit(*m_map, 11, start);
  const int full = CastToSoldier(unit->GetUnitType())->GetXpNext();

  // Two things are needed, full experience and a held building, and they are tested one after the
  // other: first neither, then experience alone.
  EXPECT_EQ(GetUnitUpgradeType(m_map.get(), m_buildings.get(), unit), nullptr);
  unit->ChangeXp(nullptr, full);
  ASSERT_EQ(unit->GetXp(), full);
  EXPECT_EQ(GetUnitUpgradeType(m_map.get(), m_buildings.get(), unit), nullptr);
  SoldierUpgrade waiting = GetSoldierUpgradeType(m_map.get(), *unit->GetId(), m_buildings.get());
  EXPECT_EQ(waiting.type, nullptr);
  // With noLine false, a null type means that the unit is still waiting for a building; with true,
  // there is no upgrade to wait for. Callers need the flag to tell these apart.
  EXPECT_FALSE(waiting.noLine);

  // The later target's building is added first, so that target is the sole choice. Once both
  // buildings are held the answer moves to targets[0], which shows that target order decides, not
  // the order of building.
  m_buildings->Add(nullptr, *Racial(targets[1])->GetUpgradeBuildingId());
  EXPECT_EQ(GetUnitUpgradeType(m_map.get(), m_buildings.get(), unit), zvtest::UnitType(targets[1]));
  m_buildings->Add(nullptr, *Racial(targets[0])->GetUpgradeBuildingId());
  EXPECT_EQ(GetUnitUpgradeType(m_map.get(), m_buildings.get(), unit), zvtest::UnitType(targets[0]));

  // A unit without a line, and no unit at all.
  CKelUnit* leader = zvtest::AddUnit(*m_map, 12, zvtest::TopLeaderType());
  leader->ChangeXp(nullptr, 1 << 20);
  EXPECT_EQ(GetUnitUpgradeType(m_map.get(), m_buildings.get(), leader), nullptr);
  SoldierUpgrade none = GetSoldierUpgradeType(m_map.get(), zvtest::UnitId(1, 40), m_buildings.get());
  EXPECT_EQ(none.type, nullptr);
  EXPECT_TRUE(none.noLine);
}

TEST_F(UnitUpgrade, BlockedWhenTheUnitCannotRise)
{
  // A soldier one step into a line whose own building's level is known.
  const CKelmoraID middle = zvtest::FindUnitType(
      [](IUsUnit* type)
      {
        const IUsRacialSoldier* soldier = CastToRacialSoldier(type);
        Ids next;
        return soldier != nullptr && soldier->GetPrevId() != nullptr &&
               soldier->GetUpgradeBuildingId() != nullptr && GetUnitUpgradeTargets(&next, *type->GetId()) &&
               !next.empty();
      });
  const auto* building = FindRecord<TBuildingUnitUpgType>(CGlobalData::Get()->GetBuildings(),
                                                          *Racial(middle)->GetUpgradeBuildingId());
  ASSERT_NE(building, nullptr);
  const int level = building->GetLevel();
  const CKelmoraID player = zvtest::PlayerId(1, 1);
  CKelUnit* unit = zvtest::AddUnit(*m_map, 11, middle);
  CKelUnit* start = zvtest::AddUnit(*m_map, 12, zvtest::LineStartSoldier());
  CKelUnit* leader = zvtest::AddUnit(*m_map, 13, zvtest::TopLeaderType());
  CKelUnit* guardian = zvtest::AddUnit(
      *m_map, 14, zvtest::FindUnitType([](IUsUnit* type) { return CastToGuardian(type) != nullptr; }));

  // The second number is the limit under test, and it must exceed the level of the unit's own
  // building. If that level is 2, a limit of 2 blocks the unit and a limit of 3 lets it rise.
  ASSERT_TRUE(m_info->SetLimits(5, level, 10, 5));
  EXPECT_TRUE(IsUnitUpgradeBlocked(m_map.get(), &player, *unit->GetId()));
  ASSERT_TRUE(m_info->SetLimits(5, level + 1, 10, 5));
  EXPECT_FALSE(IsUnitUpgradeBlocked(m_map.get(), &player, *unit->GetId()));
  // The limit still allows the upgrade here, so the missing player alone causes the block.
  EXPECT_TRUE(IsUnitUpgradeBlocked(m_map.get(), nullptr, *unit->GetId()));
  // The start of a line has no building of its own.
  EXPECT_FALSE(IsUnitUpgradeBlocked(m_map.get(), &player, *start->GetId()));
  // A leader at the top of its line has nowhere to rise; guardians never rise.
  EXPECT_TRUE(IsUnitUpgradeBlocked(m_map.get(), &player, *leader->GetId()));
  EXPECT_TRUE(IsUnitUpgradeBlocked(m_map.get(), &player, *guardian->GetId()));
  EXPECT_EQ(GetLeaderUpgradeType(m_map.get(), *leader->GetId()), nullptr);
}

TEST_F(UnitUpgrade, LeaderChoicesAreTheLordsUpgradesOfItsLevel)
{
  zvtest::PlayerSetup setup;
  setup.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  // Release hands the player over to the map, which keeps it from being deleted at the end of the
  // statement.
  m_map->InsertObject(zvtest::MakePlayer(setup).release());
  const CKelmoraID player = zvtest::PlayerId(1, 1);
  // The Ranger carries none of the gifts' abilities by his type.
  CKelUnit* leader = zvtest::AddUnit(*m_map, 11, CKelmoraID("G000UU1102"));
  const int level = CastToSoldier(leader->GetUnitType())->GetLevel();
  Ids expected;
  for (const CLordLeaderUpg::Entry& entry : *setup.lord->GetLeaderUpgrades())
  {
    // An entry counts from its minimum level upwards: a leader of level 2 gets those with minimum
    // 1 or 2, but not 3. The lord's own order is kept, since the choices are compared in sequence.
    if (entry.minLevel <= level)
    {
      expected.push_back(entry.modifierId);
    }
  }
  ASSERT_FALSE(expected.empty());
  Ids choices;
  ASSERT_TRUE(GetLeaderUpgradeChoices(&choices, *leader->GetId(), player, m_map.get()));
  EXPECT_EQ(choices, expected);
  ASSERT_TRUE(leader->AddModifier(nullptr, expected.front()));
  ASSERT_TRUE(GetLeaderUpgradeChoices(&choices, *leader->GetId(), player, m_map.get()));
  // A modifier the leader already carries drops out, and the others keep their places.
  EXPECT_EQ(choices, Ids(expected.begin() + 1, expected.end()));

  CKelUnit* soldier = zvtest::AddUnit(*m_map, 12, zvtest::SmallSoldier());
  // The vector still holds the leader's choices from above, so finding it empty shows that a
  // failed call clears it.
  EXPECT_FALSE(GetLeaderUpgradeChoices(&choices, *soldier->GetId(), player, m_map.get()));
  EXPECT_TRUE(choices.empty());
  EXPECT_FALSE(GetLeaderUpgradeChoices(&choices, *leader->GetId(), zvtest::PlayerId(1, 2), m_map.get()));
}

// The warrior lord's first gift teaches banners: his Captain carries them
// by his type and is not offered it, his Ranger is.
TEST_F(UnitUpgrade, LeaderIsNotOfferedAGiftHeHasAlready)
{
  zvtest::PlayerSetup setup;
  setup.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  m_map->InsertObject(zvtest::MakePlayer(setup).release());
  const CKelmoraID player = zvtest::PlayerId(1, 1);
  const CKelmoraID bannerGift("G000UM0061");
  struct Case
  {
    const char* type;
    bool offered;
  };
  const Case cases[] = {{"G000UU1101", false}, {"G000UU1102", true}};
  // Each leader needs an id of its own on the shared map, so the cases use units 20 and 21.
  int number = 20;
  for (const Case& c : cases)
  {
    CKelUnit* leader = zvtest::AddUnit(*m_map, number++, CKelmoraID(c.type));
    Ids choices;
    // The query succeeds in both cases; a gift that is not offered is merely absent from the list.
    ASSERT_TRUE(GetOfferedLeaderUpgrades(&choices, *leader->GetId(), player, m_map.get())) << c.type;
    EXPECT_EQ(std::find(choices.begin(), choices.end(), bannerGift) != choices.end(), c.offered) << c.type;
  }
}

TEST_F(UnitUpgrade, EffectFlagsNameTheKindsOfTemporaryModifier)
{
  const CKelmoraID leaderType = zvtest::LeaderType();
  IUsUnit* type = zvtest::UnitType(leaderType);
  // The first spell of a category, and the first boost potion, whose modifier applies to the leader.
  auto spellModifier = [&](const LSpellCategory& category)
  {
    for (const auto& entry : *CGlobalData::Get()->GetSpells())
    {
      const auto* spell = dynamic_cast<const TStrategicSpell*>(entry.second);
      const TUnitModifier* modifier =
          spell != nullptr && spell->GetCategory() == category && spell->GetModifierId() != nullptr
              ? FindRecord<TUnitModifier>(CGlobalData::Get()->GetModifiers(), *spell->GetModifierId())
              : nullptr;
      if (modifier != nullptr && modifier->CanApplyToUnit(type))
      {
        return *spell->GetModifierId();
      }
    }
    return CKelmoraID();
  };
  CKelmoraID potion;
  const TItemTypeList* items = CGlobalData::Get()->GetItemTypes();
  for (auto it = items->Begin(); it != items->End() && !potion.IsValid(); ++it)
  {
    IItem* item = dynamic_cast<IItem*>(it->second);
    const IItemExPotionBoost* boost = CastToPotionBoostItem(item);
    // The cast alone is not enough: the item's category must match too, so that another kind of
    // item with the same interface is not taken.
    if (boost != nullptr && *item->GetCategory() == LItemCategory::L_POTION_BOOST)
    {
      potion = *boost->GetModifierId();
    }
  }
  const CKelmoraID boost = spellModifier(LSpellCategory::L_BOOST);
  const CKelmoraID lower = spellModifier(LSpellCategory::L_LOWER);
  ASSERT_TRUE(boost.IsValid() && lower.IsValid() && potion.IsValid());

  struct Case
  {
    std::vector<CKelmoraID> modifiers;
    bool boost, lower, potion;
  };
  // The last case carries two kinds at once, which shows that the flags are set independently and
  // that a later modifier does not hide an earlier one.
  const Case cases[] = {
      {{}, false, false, false},
      {{boost}, true, false, false},
      {{lower, potion}, false, true, true},
  };
  int number = 11;
  for (const Case& c : cases)
  {
    CKelUnit* unit = zvtest::AddUnit(*m_map, number++, leaderType);
    for (const CKelmoraID& id : c.modifiers)
    {
      ASSERT_TRUE(unit->AddModifier(nullptr, id)) << IdText(id);
    }
    // Starting from true means that a flag the call failed to write would show up as a wrong
    // result in the cases expecting false.
    bool flags[3] = {true, true, true};
    ASSERT_TRUE(GetUnitEffectFlags(*unit->GetId(), &flags[0], &flags[1], &flags[2], m_map.get()));
    EXPECT_EQ(flags[0], c.boost);
    EXPECT_EQ(flags[1], c.lower);
    EXPECT_EQ(flags[2], c.potion);
    // Far more damage than the unit can have, so it dies. Its flags must then all be false,
    // although the query itself still succeeds.
    unit->ChangeHp(nullptr, -(1 << 20));
    ASSERT_TRUE(GetUnitEffectFlags(*unit->GetId(), &flags[0], &flags[1], &flags[2], m_map.get()));
    EXPECT_FALSE(flags[0] || flags[1] || flags[2]);
  }
  bool a, b, c;
  EXPECT_FALSE(GetUnitEffectFlags(zvtest::UnitId(1, 99), &a, &b, &c, m_map.get()));
}

TEST_F(UnitUpgrade, UnitTypesAreListedByNameThenLevel)
{
  const CKelmoraID start = zvtest::LineStartSoldier();
  Ids targets;
  GetUnitUpgradeTargets(&targets, start);
  const CKelmoraID leader = zvtest::LeaderType();
  auto name = [](const CKelmoraID& id)
  { return std::string(CastToSoldier(zvtest::UnitType(id))->GetName()); };
  EXPECT_EQ(CompareUnitTypes(start, leader), name(start) < name(leader));
  EXPECT_EQ(CompareUnitTypes(leader, start), name(leader) < name(start));
  // The comparison is strict, as sorting needs: a type never comes before itself. An unknown type
  // gives false on either side, so it is not ordered against known ones.
  EXPECT_FALSE(CompareUnitTypes(start, start));
  EXPECT_FALSE(CompareUnitTypes(start, CKelmoraID("G000UU0999")));
  EXPECT_FALSE(CompareUnitTypes(CKelmoraID("G000UU0999"), start));
}
}
