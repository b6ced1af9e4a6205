// bench-links: ai Server Client Scenario Data Base Platform
// Battles per second of the battle rules with the battle AI choosing for
// both sides: two stacks of six of the sample game data, on the 96-cell
// sample scenario "greatmarch" (ZV_ROOT, or build/root when it is not set),
// fight to the end again and again, every unit healed before each battle.
// Beside it, a plain battle of the same units over an array of hit points:
// initiative order each round, every blow on the most wounded enemy in
// reach, the same draws for spread and misses, no statuses, no scenario.
#include "BenchCompare.h"
#include "BenchGameData.h"

#include "Base/CKelmoraID.h"
#include "Base/Random.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Battle/BattleAi.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The id that both the scenario map and the stream it is read from are given, so the two always
// agree.
const CKelmoraID kScenario("S203SC0000");
constexpr int kBattles = 200;

// A melee leader with a sword, an archer, a mage, a healer and a drainer.
const char* const kAttackers[] = {"G000UU1101", "G000UU1011", "G000UU1021",
                                  "G000UU2023", "G000UU1031", "G000UU4035"};
const char* const kDefenders[] = {"G000UU5101", "G000UU1011", "G000UU5003",
                                  "G000UU2023", "G000UU500b", "G000UU4013"};
// The position of each unit type by its index in the tables above: index 0, the leader, stands at
// 0, index 1 at 2, index 2 at 1, index 4 at 5.
constexpr int kPositions[] = {0, 2, 1, 3, 5, 4};

// The scenario with the two stacks that fight in it. The same objects serve every battle, so
// whatever one battle leaves behind is there when the next one starts.
struct Field
{
  CKelmoraScenarioMap objects{kScenario};
  CKelmoraID attacker;
  CKelmoraID defender;

  // Creates a stack from its leader, then adds the other five units to it. Returns an empty id
  // when the stack cannot be created or the plan shows none at the cell.
  CKelmoraID AddStack(const char* const (&types)[6], const MapPosition& cell)
  {
    if (!ApplyCreateStack(CKelmoraID(types[0]), cell, CTurnNumber(0), &objects, 1))
    {
      return {};
    }
    const CKelmoraID* id = GetKelmoraPlan(&objects)->FindObjectAt(cell, CKelStack::kIdType);
    if (id == nullptr)
    {
      return {};
    }
    // Taken by value, so the steps below do not depend on the plan's pointer while they change the
    // scenario.
    const CKelmoraID stack = *id;
    CKelUnitGroup* group = GetUnitGroup(&objects, stack);
    const CKelmoraID leader = *group->GetUnitId(0);
    // The leader's place is settled before the others join, while the stack holds no other unit
    // from the table.
    if (group->GetPosition(leader) != kPositions[0])
    {
      group->SwapPositions(nullptr, leader, kPositions[0], &objects);
    }
    for (int i = 1; i < 6; ++i)
    {
      ApplyAddUnitToGroup(CKelmoraID(types[i]), stack, kPositions[i], CTurnNumber(0), &objects, 1);
    }
    return stack;
  }

  // Needs the game data loaded beforehand, since the stacks are made from its unit types. A stack
  // that was not made shows up as an invalid id in the result.
  bool Load()
  {
    const std::string path = (BenchRoot() / "Exports" / "greatmarch.sg").string();
    CKelStreamEnvFile env(path.c_str(), &kScenario);
    if (!objects.Stream(&env))
    {
      return false;
    }
    attacker = AddStack(kAttackers, {40, 40});
    defender = AddStack(kDefenders, {41, 41});
    return attacker.IsValid() && defender.IsValid();
  }

  // The ids of both stacks' units, the attacker's first. They are copies, so a caller can change
  // the units while going through the list.
  std::vector<CKelmoraID> Units() const
  {
    std::vector<CKelmoraID> units;
    for (const CKelmoraID& stack : {attacker, defender})
    {
      const CKelUnitGroup* group = GetUnitGroup(&objects, stack);
      for (int i = 0; i < group->GetUnitCount(&objects); ++i)
      {
        units.push_back(*group->GetUnitId(i));
      }
    }
    return units;
  }

  void HealAll()
  {
    for (const CKelmoraID& id : Units())
    {
      // A dead unit is revived first, so that the hit-point change below meets a living one.
      const CKelUnit* unit = FindObjectAs<CKelUnit>(&objects, &id);
      if (!unit->IsAlive())
      {
        ApplyReviveUnit(id, &objects, 1);
      }
      ApplyChangeUnitHP(id, 10000, &objects, 1);
    }
  }

  // Fights one battle to its end and returns the number of actions. Healing comes before the state
  // and the logic are built, so both start from living units whatever the previous call left.
  int Fight()
  {
    HealAll();
    CBattleState state(&objects, attacker, defender);
    CBatLogic logic(&objects, &state);
    int actions = 0;
    // The limit of 10000 actions ends the loop even if the battle never reports its end.
    while (!logic.IsBattleOver() && actions < 10000)
    {
      ++actions;
      // A non-null result means the logic has acted by itself, which counts as an action; only
      // otherwise is the AI asked to choose for the next unit.
      if (logic.AutoAction() != nullptr)
      {
        continue;
      }
      const CKelmoraID unit = logic.GetNextUnit();
      const BattleChoice choice =
          ChooseAiBattleAction(&objects, state, unit, OfferBattleActions(&objects, &state, unit));
      logic.DoAction(choice.action, choice.target);
    }
    return actions;
  }
};

// The plain battle: each unit's numbers copied out once.
struct PlainUnit
{
  int side;
  int hp;
  int maxHp;
  int damage;
  int heal;
  int armour;
  int initiative;
  int accuracy;
};

// Hit points come from the unit's type, not from its present state, so the copies start at full
// strength. Side 1 is the attacker, side 0 the defender.
std::vector<PlainUnit> PlainUnits(const Field& field)
{
  std::vector<PlainUnit> units;
  for (const CKelmoraID& id : field.Units())
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(&field.objects, &id);
    const IUsSoldier* soldier = GetUnitSoldier(unit);
    const IAttack* attack = soldier->GetAttack();
    const bool attacker = FindUnitContainerId(&field.objects, id) != nullptr &&
                          *FindUnitContainerId(&field.objects, id) == field.attacker;
    units.push_back({attacker ? 1 : 0, soldier->GetHitPoints(), soldier->GetHitPoints(),
                     attack->GetQtyDamage(), attack->GetQtyHeal(), soldier->GetArmor().Get(),
                     attack->GetInitiative(), attack->GetPower().Get()});
  }
  return units;
}

// Takes the units by value, so each call wears down its own copy and the caller's list stays at
// full strength for the next battle.
int PlainFight(std::vector<PlainUnit> units)
{
  const int initiativeSpread = BattleInitiativeSpread();
  const int damageSpread = BattleDamageSpread();
  int actions = 0;
  std::vector<std::pair<int, int>> order;
  for (int round = 0; round < BattleRoundLimit(); ++round)
  {
    order.clear();
    for (int i = 0; i < static_cast<int>(units.size()); ++i)
    {
      if (units[static_cast<std::size_t>(i)].hp > 0)
      {
        order.push_back({units[static_cast<std::size_t>(i)].initiative + Random(initiativeSpread), i});
      }
    }
    // Highest initiative first; the order of equal values is left open by std::sort.
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a.first > b.first; });
    for (const auto& [initiative, index] : order)
    {
      PlainUnit& acting = units[static_cast<std::size_t>(index)];
      // The order was drawn up at the start of the round, so a unit in it may have fallen since.
      if (acting.hp <= 0)
      {
        continue;
      }
      ++actions;
      PlainUnit* target = nullptr;
      for (PlainUnit& other : units)
      {
        const bool wanted =
            acting.heal > 0 ? other.side == acting.side && other.hp < other.maxHp : other.side != acting.side;
        // The strict comparison keeps the earlier unit on equal hit points. A healer looks only at
        // living, wounded units of its own side, itself included, and passes when there is none.
        if (wanted && other.hp > 0 && (target == nullptr || other.hp < target->hp))
        {
          target = &other;
        }
      }
      if (target == nullptr)
      {
        continue;
      }
      if (acting.heal > 0)
      {
        target->hp = std::min(target->maxHp, target->hp + acting.heal);
        continue;
      }
      // The mean of two draws, rounded down, must exceed the accuracy to miss: with accuracy 80,
      // draws of 90 and 71 give 80 and hit, 90 and 72 give 81 and miss.
      if ((Random(100) + Random(100)) / 2 > acting.accuracy)
      {
        continue;
      }
      const int raw = acting.damage + Random(damageSpread);
      // Armour is a percentage taken off: raw 50 against armour 30 costs 50 - 15 = 35. At least 1
      // always gets through, and hit points may fall below zero, which is why the tests ask for
      // more than 0.
      target->hp -= std::max(1, raw - raw * target->armour / 100);
    }
    const auto standing = [&](int side)
    {
      return std::any_of(units.begin(), units.end(),
                         [&](const PlainUnit& u) { return u.side == side && u.hp > 0; });
    };
    if (!standing(0) || !standing(1))
    {
      break;
    }
  }
  return actions;
}

// A unit's hit points changed kHpChanges times through the rules' change (a
// check and a change pass over the scenario's containers), beside finding
// the unit and changing its hit points in place each time.
constexpr int kHpChanges = 20000;

// Both ways make the same changes to the same unit, the attacker's first. HealAll leaves it
// healed, and each run takes a point and gives it back in turn.
void MeasureHitPointChanges(Field* field)
{
  field->HealAll();
  const CKelmoraID unit = field->Units().front();
  bool applied = true;
  const double ours = bench::BestMicros(
      [&]
      {
        for (int i = 0; i < kHpChanges; ++i)
        {
          // Even steps take a point and odd ones return it, so the even kHpChanges leaves the
          // total where it began. The call stands before "&& applied" so that one refusal does not
          // skip the remaining work.
          applied = ApplyChangeUnitHP(unit, (i & 1) != 0 ? 1 : -1, &field->objects, 1) && applied;
        }
      });
  CScenarioVisitor visitor(&field->objects);
  const double theirs = bench::BestMicros(
      [&]
      {
        for (int i = 0; i < kHpChanges; ++i)
        {
          CKelUnit* found = FindCreatedUnit(&field->objects, unit);
          applied = found != nullptr && found->ChangeHp(&visitor, (i & 1) != 0 ? 1 : -1) && applied;
        }
      });
  std::printf("%d hit-point changes of one unit%s\n", kHpChanges, applied ? "" : " (some refused)");
  bench::PrintRatio("hit-point changes through the scenario's containers",
                    "the unit found and changed in place", ours, theirs);
}
}

int main(int argc, char** argv)
{
  Field field;
  // The order matters: the field is loaded only once the game data is there.
  if (!LoadBenchGameData() || !field.Load())
  {
    std::fprintf(stderr, "battle_logic: the sample data or scenario did not load\n");
    return 1;
  }
  // Copied out before the clock starts, so the plain side is timed on the fighting alone.
  const std::vector<PlainUnit> plain = PlainUnits(field);
  long actions = 0;
  long plainActions = 0;
  const double ours = bench::BestMicros(
      [&]
      {
        for (int i = 0; i < kBattles; ++i)
        {
          // Added up over all five runs, 1000 battles in total, while the time kept is that of the
          // best single run.
          actions += field.Fight();
        }
      },
      5);
  const double theirs = bench::BestMicros(
      [&]
      {
        for (int i = 0; i < kBattles; ++i)
        {
          plainActions += PlainFight(plain);
        }
      },
      5);
  // Microseconds become seconds first: 200 battles in 50000 us are 200 / 0.05 = 4000 a second.
  std::printf("battles per second: ours %.0f, plain %.0f (%ld and %ld actions in all runs)\n",
              kBattles / (ours / 1e6), kBattles / (theirs / 1e6), actions, plainActions);
  // The text spells out the value of kBattles and has to change with it.
  bench::PrintRatio("200 battles of six against six", "plain", ours, theirs);
  MeasureHitPointChanges(&field);
  return bench::RunBenchmarks(argc, argv);
}
