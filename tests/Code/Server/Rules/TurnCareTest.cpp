/*
 * Checks healing between turns: regeneration of units in stacks, cities and ruins, restored moves,
 * dropped equipment, expired summons and the final full heal. Each test builds its own scenario,
 * wounds chosen units through SetHp, calls one of the care functions and compares hit points as
 * well as the set of changed ids. The helpers look units and stacks up by id on each call, so what
 * they return is the map's current state. Expected gains are worked out from the unit type's own
 * maximum and regeneration, in whole numbers that round down.
 */
#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "UnitFixtures.h"
#include "VisitorFixture.h"

#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Server/Rules/TurnCare.h"
#include "Server/Rules/UnitRegeneration.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;
using Map = CKelmoraScenarioMap;
using Ids = std::set<CKelmoraID>;

CKelUnit* UnitOf(const Map& map, const CKelmoraID& id)
{
  return FindObjectAs<CKelUnit>(&map, &id);
}

const IUsSoldier* SoldierOf(const Map& map, const CKelmoraID& unitId)
{
  return CastToSoldier(UnitOf(map, unitId)->GetUnitType());
}

int MaxHp(const Map& map, const CKelmoraID& unitId)
{
  return SoldierOf(map, unitId)->GetHitPoints();
}

int OwnRegeneration(const Map& map, const CKelmoraID& unitId)
{
  // A type may have no regeneration at all; the null pointer then counts as 0 percent.
  const CPercent* own = SoldierOf(map, unitId)->GetRegeneration();
  return own != nullptr ? own->Get() : 0;
}

void SetHp(Map& map, const CKelmoraID& unitId, int hp)
{
  // ChangeHp takes a difference, not a target: going from 45 hit points to 1 passes -44. A failed
  // assertion here leaves only this helper, and the calling test runs on.
  CKelUnit* unit = UnitOf(map, unitId);
  ASSERT_TRUE(unit->ChangeHp(nullptr, hp - unit->GetHp()));
}

int Hp(const Map& map, const CKelmoraID& unitId)
{
  return UnitOf(map, unitId)->GetHp();
}

CKelStack* StackOf(const Map& map, const CKelmoraID& stackId)
{
  return FindObjectAs<CKelStack>(&map, &stackId);
}

CKelmoraID TurnCareLeaderOf(const Map& map, int stack)
{
  // The stack must exist and have a leader, since both pointers are followed unchecked. The id is
  // returned by value, so it can still be used after the stack changes.
  return *StackOf(map, VisitorStack(stack))->GetLeaderId();
}

Ids IdsOf(const ChangedIds& ids)
{
  return {ids.begin(), ids.end()};
}

// A small soldier in the garrison of the fixture's village.
CKelmoraID AddGuard(Map& map, int village, int number)
{
  // Guards are numbered from 300 upwards, so the number passed must differ between guards on one
  // map.
  const CKelmoraID unitId = zvtest::AddListedUnit(map, 300 + number, zvtest::SmallSoldier());
  const CKelmoraID villageId = VisitorVillage(village);
  // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(FindObjectAs<CFortification>(&map, &villageId)->GetGroup()->AddUnit(nullptr, unitId, 0, &map));
  return unitId;
}

TEST(UnitRegeneration, AWoundedUnitGainsItsShareOfItsMaximumUpToIt)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  const CKelmoraID leader = TurnCareLeaderOf(*map, 1);
  const int max = MaxHp(*map, leader);
  // With at least 20 hit points a tenth is 2 or more, and half the maximum is well above the one
  // point missing in the second row, so that row really tests the cap.
  ASSERT_GE(max, 20);
  // With a maximum of 45 the first row expects 1 + 4 = 5. In the row below one point, 99 / 45
  // gives 2 percent, and 2 * 45 / 100 rounds down to 0, so nothing is gained. The rows run on the
  // same unit, which SetHp brings to the row's starting value first.
  const struct
  {
    const char* name;
    int hp;
    int percent;
    int expected;
  } cases[] = {
      {"a tenth", 1, 10, 1 + max / 10},
      {"up to the maximum only", max - 1, 50, max},
      {"at full health", max, 50, max},
      {"no share", 1, 0, 1},
      {"a share below one point", 1, 99 / max, 1},
      {"dead stays dead", 0, 100, 0},
  };
  for (const auto& c : cases)
  {
    SetHp(*map, leader, c.hp);
    ChangedIds changed;
    HealUnitByPercent(map.get(), leader, CPercent(c.percent), &changed);
    EXPECT_EQ(Hp(*map, leader), c.expected) << c.name;
    // A unit is reported only if its hit points really changed, so full health, a zero share and
    // death leave the set empty.
    EXPECT_EQ(changed.Contains(leader), c.expected != c.hp) << c.name;
  }
  // Nothing for what is no created unit, with or without a change set.
  ChangedIds changed;
  // A stack's id names an object that is not a unit, while unit 77 has not been created; the
  // second call also passes no change set.
  HealUnitByPercent(map.get(), VisitorStack(1), CPercent(50), &changed);
  HealUnitByPercent(map.get(), zvtest::UnitId(zvtest::kVisitorScenario, 77), CPercent(50), nullptr);
  EXPECT_EQ(changed.Size(), 0u);
}

TEST(UnitRegeneration, CitiesHealTheirStackAndGarrisonAndRuinsTheirGuards)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  // Village 1 of the undead, size 2, heals 10 % in the sample data, with
  // stack 3 inside; the game's ruin guards heal 10 %.
  const CKelmoraID inside = TurnCareLeaderOf(*map, 3);
  const CKelmoraID guard = AddGuard(*map, 1, 1);
  const CKelmoraID outside = TurnCareLeaderOf(*map, 1);
  for (const CKelmoraID& unit : {inside, guard, outside})
  {
    SetHp(*map, unit, 1);
  }
  const CKelmoraID villageId = VisitorVillage(1);
  ChangedIds changed;
  HealFortificationUnits(map.get(), *FindObjectAs<CFortification>(map.get(), &villageId), &changed);
  EXPECT_EQ(Hp(*map, inside), 1 + MaxHp(*map, inside) / 10);
  EXPECT_EQ(Hp(*map, guard), 1 + MaxHp(*map, guard) / 10);
  EXPECT_EQ(Hp(*map, outside), 1);
  // Only the healed units are reported here, not the village. The ruin further down is reported
  // together with its guard.
  EXPECT_EQ(IdsOf(changed), (Ids{inside, guard}));

  const CKelmoraID ruinId = zvtest::ScenarioId(zvtest::kVisitorScenario, "RU", 1);
  auto* ruin = new CKelRuin(&ruinId);
  ASSERT_TRUE(ruin->Setup({40, 40}, "Sunken Hall", "Old stones", "RUIN1", "RUIN1L"));
  ASSERT_TRUE(map->InsertObject(ruin));
  ASSERT_TRUE(GetRuinList(map.get())->Add(nullptr, ruinId));
  const CKelmoraID ruinGuard = *zvtest::AddUnit(*map, 21, zvtest::SmallSoldier())->GetId();
  ASSERT_TRUE(ruin->GetGroup()->AddUnit(nullptr, ruinGuard, 0, map.get()));
  SetHp(*map, ruinGuard, 1);
  // The set is reused, and the ids from the village would otherwise spoil the exact comparison
  // below.
  changed.Clear();
  HealRuinGuards(map.get(), &changed);
  EXPECT_EQ(Hp(*map, ruinGuard), 1 + MaxHp(*map, ruinGuard) / 10);
  EXPECT_EQ(IdsOf(changed), (Ids{ruinGuard, ruinId}));
}

TEST(TurnCare, StacksAndCitiesOfThePlayerRegenerateAndRegainTheirMoves)
{
  // Player 2's lord is a warrior: its units regenerate 5 % more (the
  // sample data); player 1's lord is a mage.
  const struct
  {
    int player;
    int stack;
    int bonus;
  } cases[] = {{1, 1, 0}, {2, 2, 5}};
  for (const auto& c : cases)
  {
    std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
    const CKelmoraID stackId = VisitorStack(c.stack);
    const CKelmoraID leader = TurnCareLeaderOf(*map, c.stack);
    // 3 - stack swaps 1 and 2, so the rival is the leader of the other player's stack and has to
    // stay at 1 hit point.
    const CKelmoraID rival = TurnCareLeaderOf(*map, 3 - c.stack);
    const CKelmoraID guard = AddGuard(*map, 3, 1);
    for (const CKelmoraID& unit : {leader, rival, guard})
    {
      SetHp(*map, unit, 1);
    }
    ASSERT_TRUE(ApplyChangeStackMoveAllowance(stackId, 3, map.get(), 1));
    const int allowance = StackOf(*map, stackId)->GetLeaderMoveAllowance(map.get());
    // Makes sure moves were really spent; otherwise finding the full allowance afterwards would
    // prove nothing.
    ASSERT_LT(StackOf(*map, stackId)->GetMovement(), allowance);

    const CKelmoraID playerId = VisitorPlayer(c.player);
    ChangedIds changed;
    RestorePlayerStacks(map.get(), &playerId, &changed);
    // The percentages are added before the division. With 5 + 5 percent of 50 hit points the share
    // is 500 / 100 = 5, whereas rounding each part by itself would give 2 + 2 = 4.
    const int leaderShare = (OwnRegeneration(*map, leader) + c.bonus) * MaxHp(*map, leader) / 100;
    EXPECT_EQ(Hp(*map, leader), 1 + leaderShare) << c.player;
    EXPECT_EQ(Hp(*map, rival), 1) << c.player;
    EXPECT_EQ(StackOf(*map, stackId)->GetMovement(), allowance) << c.player;
    Ids expected = {stackId};
    // The stack is expected in the set in any case, its leader only if the share did not round
    // down to 0.
    if (leaderShare > 0)
    {
      expected.insert(leader);
    }
    if (c.player == 1)
    {
      // Stack 3, and villages 1 and 3 with its guard.
      const int guardShare = OwnRegeneration(*map, guard) * MaxHp(*map, guard) / 100;
      EXPECT_EQ(Hp(*map, guard), 1 + guardShare);
      // These are expected even if no unit in them gained a point. The leader of stack 3 was not
      // wounded and so is missing from the set.
      expected.insert({VisitorStack(3), VisitorVillage(1), VisitorVillage(3)});
      if (guardShare > 0)
      {
        expected.insert(guard);
      }
    }
    EXPECT_EQ(IdsOf(changed), expected) << c.player;
  }
}

TEST(TurnCare, ADeadLeaderLaysDownItsEquipmentAndOwnerlessStacksKeepTheirMoves)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  // Stack 2 carries an item of the first item type, an armour.
  const CKelmoraID stackId = VisitorStack(2);
  const CKelmoraID item = *StackOf(*map, stackId)->GetInventory()->GetItemAt(0);
  ASSERT_TRUE(ApplyEquipItem(stackId, item, 0, map.get(), 1));
  const CKelmoraID playerId = VisitorPlayer(2);
  // The first call is the control: a living leader keeps its item. Only after its hit points drop
  // to 0 does the same call empty the slot.
  RestorePlayerStacks(map.get(), &playerId, nullptr);
  EXPECT_NE(StackOf(*map, stackId)->GetEquippedItem(0), nullptr);
  SetHp(*map, TurnCareLeaderOf(*map, 2), 0);
  RestorePlayerStacks(map.get(), &playerId, nullptr);
  EXPECT_EQ(StackOf(*map, stackId)->GetEquippedItem(0), nullptr);

  // An ownerless stack regenerates but keeps the points it has; the
  // neutral cities' garrisons regenerate with it.
  const CKelStack* neutral = zvtest::AddStack(*map, 5, zvtest::VisitorLeaderType(), nullptr, {40, 20});
  const CKelmoraID neutralId = *neutral->GetId();
  ASSERT_TRUE(ApplyChangeStackMoveAllowance(neutralId, 3, map.get(), 1));
  const int movement = neutral->GetMovement();
  ChangedIds changed;
  // A null player id selects the stacks and cities without an owner, so player 1's stack and
  // village must stay out of the set.
  RestorePlayerStacks(map.get(), nullptr, &changed);
  EXPECT_EQ(neutral->GetMovement(), movement);
  EXPECT_TRUE(changed.Contains(neutralId));
  EXPECT_FALSE(changed.Contains(VisitorStack(1)));
  EXPECT_TRUE(changed.Contains(VisitorVillage(2)));
  EXPECT_FALSE(changed.Contains(VisitorVillage(1)));
}

TEST(TurnCare, SummonsLeaveWhenTheirLifeTimeIsOver)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  const CKelmoraID summonType =
      zvtest::FindLeaderType([](IUsUnit* type, IUsStackLeader*) { return CastToSummon(type) != nullptr; });
  const int lifeTime = CastToSummon(zvtest::UnitType(summonType))->GetLifeTime();
  // A life time of 0 would make the first row wrong, as the summon would already be due on turn 0,
  // and would give the second row a negative turn.
  ASSERT_GT(lifeTime, 0);
  // Created on turn 0 for players 1 and 2; stack 1 is no summon.
  const CKelmoraID owner1 = VisitorPlayer(1);
  const CKelmoraID owner2 = VisitorPlayer(2);
  const CKelmoraID summon1 = *zvtest::AddStack(*map, 5, summonType, &owner1, {40, 20})->GetId();
  zvtest::AddStack(*map, 6, summonType, &owner2, {40, 24});
  // With a life time of 3 the summon stays on turns 0 and 2 and is due on turns 3 and 8: the limit
  // itself already counts as over.
  const struct
  {
    int turn;
    std::vector<CKelmoraID> removed;
  } cases[] = {{0, {}}, {lifeTime - 1, {}}, {lifeTime, {summon1}}, {lifeTime + 5, {summon1}}};
  for (const auto& c : cases)
  {
    std::vector<CKelmoraID> removed;
    // The callback only notes the ids and leaves the stacks on the map, so the rows can share one
    // scenario. Player 2's summon is just as old but must not appear, because only owner1 is asked
    // for.
    RemoveExpiredSummons([&removed](const CKelmoraID& id) { removed.push_back(id); }, map.get(), owner1,
                         c.turn);
    EXPECT_EQ(removed, c.removed) << c.turn;
  }
}

TEST(TurnCare, AtTheEndEveryUnitLivesAtFullHealthWithoutEquipment)
{
  std::unique_ptr<Map> map = zvtest::MakeRulesScenario();
  const CKelmoraID stackId = VisitorStack(2);
  const CKelmoraID item = *StackOf(*map, stackId)->GetInventory()->GetItemAt(0);
  ASSERT_TRUE(ApplyEquipItem(stackId, item, 0, map.get(), 1));
  const CKelmoraID dead = TurnCareLeaderOf(*map, 1);
  const CKelmoraID wounded = TurnCareLeaderOf(*map, 2);
  const CKelmoraID guard = AddGuard(*map, 3, 1);
  SetHp(*map, dead, 0);
  SetHp(*map, wounded, 1);
  ChangedIds changed;
  ReviveAndHealAllUnits(map.get(), &changed);
  // The guard and the leader of stack 3 were never wounded; they show that healthy units stay at
  // their maximum.
  for (const CKelmoraID& unit : {dead, wounded, guard, TurnCareLeaderOf(*map, 3)})
  {
    EXPECT_EQ(Hp(*map, unit), MaxHp(*map, unit)) << zvtest::IdText(unit);
  }
  EXPECT_EQ(StackOf(*map, stackId)->GetEquippedItem(0), nullptr);
  // Stack 2 is listed because it lost its equipment. Stack 1 is not, although its leader was
  // revived, and neither are the units that were already healthy.
  EXPECT_EQ(IdsOf(changed), (Ids{dead, wounded, stackId}));
}
}
