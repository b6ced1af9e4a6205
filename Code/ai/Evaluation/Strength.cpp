/*
 * Rates units and groups on one scale, as the product of what they can take and what they deal.
 * HalvesOf works out both halves for a living unit: hit points raised by immunities and armour,
 * and the attack's value from its class, accuracy, reach and initiative. GroupStrength multiplies
 * the halves within each unit and adds the products, whereas FightingStrength adds the halves over
 * the group and multiplies once. Both look up the city protection once and give it to every unit.
 * The attack table's means are cached in function statics, so the first call that finds a value
 * fixes it.
 */
#include "ai/Evaluation/Strength.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
// The cap keeps the division in HalvesOf away from zero: at 90 a unit is worth ten times its hit
// points, at 100 there would be no finite value.
constexpr int kMaxArmour = 90;

bool IsClass(const IAttack* attack, const LAttackClass& attackClass)
{
  return attack->GetAttackClass() != nullptr && *attack->GetAttackClass() == attackClass;
}

bool IsReach(const IAttack* attack, const LAttackReach& reach)
{
  return attack->GetAttackReach() != nullptr && *attack->GetAttackReach() == reach;
}

// The mean of the values the attacks give; 0 for none.
template <class Value> double MeanOverAttacks(Value value)
{
  const TGlobalTable* attacks = LoadedTable(&CGlobalData::GetAttacks);
  if (attacks == nullptr)
  {
    return 0.0;
  }
  double sum = 0.0;
  int count = 0;
  for (const auto& [id, object] : *attacks)
  {
    const auto* attack = dynamic_cast<const IAttack*>(object);
    if (attack != nullptr)
    {
      if (const auto taken = value(attack))
      {
        sum += *taken;
        ++count;
      }
    }
  }
  return count > 0 ? sum / count : 0.0;
}

// The defaults are the rating of an attack whose class ValueByClass does not list: 1 * 100% * 1, a
// worth of 1 before initiative.
struct ClassValue
{
  double base = 1.0;
  double accuracy = 100.0;
  double reach = 1.0;
};

ClassValue ValueByClass(const IAttack* attack, double multiplier)
{
  // The factor stands for targets reached: 2 for any, the caller's multiplier for all, 1
  // otherwise.
  const double reach = IsReach(attack, LAttackReach::L_ANY)   ? 2.0
                       : IsReach(attack, LAttackReach::L_ALL) ? multiplier
                                                              : 1.0;
  const double power = attack->GetPower().Get();
  if (IsClass(attack, LAttackClass::L_DAMAGE))
  {
    return {static_cast<double>(attack->GetQtyDamage()), power, reach};
  }
  if (IsClass(attack, LAttackClass::L_DRAIN))
  {
    return {1.5 * attack->GetQtyDamage(), power, reach};
  }
  if (IsClass(attack, LAttackClass::L_PARALYZE) || IsClass(attack, LAttackClass::L_PETRIFY))
  {
    // Reach counts twice here: an attack on all units has the higher base of 120 and is still
    // multiplied by the reach factor.
    return {IsReach(attack, LAttackReach::L_ALL) ? 120.0 : 40.0, power, reach};
  }
  if (IsClass(attack, LAttackClass::L_FEAR))
  {
    return {40.0, power, reach};
  }
  if (IsClass(attack, LAttackClass::L_HEAL))
  {
    // Healing ignores the attack's own power and reach and uses a fixed 100% and 3.5.
    return {static_cast<double>(attack->GetQtyHeal()), 100.0, 3.5};
  }
  if (IsClass(attack, LAttackClass::L_BOOST_DAMAGE))
  {
    const int level = attack->GetLevel();
    return {level == 3 ? 80.0 : level == 2 ? 55.0 : 30.0, 100.0, 1.0};
  }
  return {};
}
}

double AverageAttackDamage()
{
  static double cached = 0.0;
  // Zero doubles as the mark for not yet computed, so while the attack table is not loaded the
  // call returns 0 and the next one tries again.
  if (cached == 0.0)
  {
    cached = MeanOverAttacks(
        [](const IAttack* attack) -> std::optional<double>
        {
          if (IsClass(attack, LAttackClass::L_DAMAGE) || IsClass(attack, LAttackClass::L_DRAIN))
          {
            return attack->GetQtyDamage();
          }
          return std::nullopt;
        });
  }
  return cached;
}

double AverageInitiative()
{
  static double cached = 0.0;
  if (cached == 0.0)
  {
    cached = MeanOverAttacks([](const IAttack* attack) -> std::optional<double>
                             { return attack->GetInitiative(); });
  }
  return cached;
}

double AttackValue(const IUsSoldier* soldier, double multiplier)
{
  const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
  if (attack == nullptr)
  {
    return 0.0;
  }
  const ClassValue value = ValueByClass(attack, multiplier);
  const double worth = value.base * (value.accuracy * 0.01) * value.reach;
  const double initiative = attack->GetInitiative();
  const double average = AverageInitiative();
  // Damage 50 at 80% accuracy with reach 2 is worth 80; an initiative 10 above the mean raises it
  // to 88. An initiative below the mean takes nothing off.
  return average < initiative ? worth * ((initiative - average) * 0.01 + 1.0) : worth;
}

// The weights are percentages added to the hit points, halved for an immunity that works once.
// With 100 hit points, lasting immunity to fire (15) and a single one to mind (10 / 2) give 120. A
// null soldier leaves the hit points as they are.
double ImmunityFactor(const IUsSoldier* soldier, double hp)
{
  const std::pair<const LAttackSource*, double> weights[] = {
      {&LAttackSource::L_WEAPON, 100}, {&LAttackSource::L_MIND, 10},  {&LAttackSource::L_LIFE, 5},
      {&LAttackSource::L_DEATH, 10},   {&LAttackSource::L_FIRE, 15},  {&LAttackSource::L_WATER, 5},
      {&LAttackSource::L_AIR, 15},     {&LAttackSource::L_EARTH, 10},
  };
  double sum = 0.0;
  for (const auto& [source, weight] : weights)
  {
    const LImmuneCat* immunity = soldier != nullptr ? soldier->GetImmunity(source) : nullptr;
    if (immunity != nullptr && *immunity == LImmuneCat::L_ALWAYS)
    {
      sum += weight;
    }
    else if (immunity != nullptr && *immunity == LImmuneCat::L_ONCE)
    {
      sum += weight / 2.0;
    }
  }
  return hp * (1.0 + 0.01 * sum);
}

namespace
{
// A living unit's two halves of its strength: what it takes (its hit points
// weighed by its armour with the protection, and by its immunities) and
// what it deals (its attack's worth).
struct UnitHalves
{
  double takes = 0.0;
  double deals = 0.0;
};

UnitHalves HalvesOf(const CKelUnit* unit, int protection, double multiplier)
{
  const IUsSoldier* soldier = unit != nullptr && unit->IsAlive() ? GetUnitSoldier(unit) : nullptr;
  if (soldier == nullptr)
  {
    return {};
  }
  const int armour = std::min(kMaxArmour, soldier->GetArmor().Get() + protection);
  // Armour 30 with protection 20 lets half the damage through, so the hit points count double. A
  // total of zero or less changes nothing.
  const double toughness = armour > 0 ? 1.0 / (1.0 - armour * 0.01) : 1.0;
  return {toughness * ImmunityFactor(soldier, unit->GetHp()), AttackValue(soldier, multiplier)};
}
}

// A missing or dead unit has both halves at 0 and so adds nothing to a group.
double UnitStrength(const CKelUnit* unit, int protection, double multiplier)
{
  const UnitHalves halves = HalvesOf(unit, protection, multiplier);
  return halves.takes * halves.deals * 0.01;
}

// The id may name a city or a stack; for a stack the city it stands in is used, and a stack in the
// field gets 0.
int ProtectionOf(const IKelmoraObjectMap* map, const CKelmoraID& containerId)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, &containerId);
  if (fortification == nullptr)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &containerId);
    fortification = stack != nullptr ? FindObjectAs<CFortification>(map, stack->GetInsideId()) : nullptr;
  }
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  if (fortification == nullptr || variables == nullptr)
  {
    return 0;
  }
  // This test must come before the tier lookup, because a capital has a protection value of its
  // own.
  if (dynamic_cast<const CCapital*>(fortification) != nullptr)
  {
    return variables->GetProtectionCapital();
  }
  return variables->GetProtection(fortification->GetTier(map));
}

double GroupStrength(const IKelmoraObjectMap* map, const CKelmoraID& containerId, const CKelUnitGroup* group,
                     double multiplier, bool ignoreProtection)
{
  if (group == nullptr)
  {
    return 0.0;
  }
  const int protection = ignoreProtection ? 0 : ProtectionOf(map, containerId);
  double sum = 0.0;
  for (int index = 0; index < group->GetUnitCount(map); ++index)
  {
    sum += UnitStrength(FindObjectAs<CKelUnit>(map, group->GetUnitId(index)), protection, multiplier);
  }
  return sum;
}

// Two equal units that each take 100 and deal 50 have a strength of 50 apiece: GroupStrength gives
// 100, but here it is 200 * 100 * 0.01 = 200. A group whose attacks are worth nothing has strength
// 0, however much it can take.
double FightingStrength(const IKelmoraObjectMap* map, const CKelmoraID& containerId,
                        const CKelUnitGroup* group, double multiplier, bool ignoreProtection)
{
  if (group == nullptr)
  {
    return 0.0;
  }
  const int protection = ignoreProtection ? 0 : ProtectionOf(map, containerId);
  UnitHalves sum;
  for (int index = 0; index < group->GetUnitCount(map); ++index)
  {
    const UnitHalves halves =
        HalvesOf(FindObjectAs<CKelUnit>(map, group->GetUnitId(index)), protection, multiplier);
    sum.takes += halves.takes;
    sum.deals += halves.deals;
  }
  return sum.takes * sum.deals * 0.01;
}

// Drain attacks give 0 here, although AverageAttackDamage counts them.
int DamageOf(const IUsSoldier* soldier)
{
  const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
  return attack != nullptr && IsClass(attack, LAttackClass::L_DAMAGE) ? attack->GetQtyDamage() : 0;
}
