/*
 * Puts a number on attacks, units, modifiers, spells and nobles by one common scale, and turns
 * such a number into a gold price. A unit's worth is its toughened hit points times the worth of
 * its attack, for which ClassValues supplies base, accuracy and reach. Spells with a lasting
 * effect are weighed as a list of modifier lines, the others by their own figures. The mean
 * initiative given at construction is the only state, and it reaches the result through
 * AttackWorth alone.
 */
#include "Content/Check/BalanceModel.h"

#include "Data/Enums/Enumerations.h"
#include "Data/World/SpellTraits.h"

#include <cmath>

namespace
{
// Weight of an immunity against each attack source (LAttS 1..8), in percent
// of the unit's hit points: weapons are what most attacks are.
constexpr double kImmunityWeight[] = {0, 100, 10, 5, 10, 15, 5, 15, 10};

enum AttackClass
{
  kParalyse = 1,
  kPetrify,
  kDamage,
  kDrain,
  kHeal,
  kFear,
  kBoost
};

enum Reach
{
  kAll = 1,
  kAny,
  kAdjacent
};

// The numbers must match the element values of the modifier lines; since they run on from 2, a new
// entry in the middle would shift every one after it.
enum ModifierElement
{
  kQtyDamage = 2,
  kArmour,
  kPower,
  kInitiative,
  kHitPoints,
  kImmunity,
  kMoveAllowance,
  kScouting,
  kRegeneration,
  kLeaderAbility,
  kMoveAbility,
  kLeadership
};

double ReachFactor(int reach)
{
  if (reach == kAny)
    return 2.0;
  return reach == kAll ? BalanceModel::kAllReachTargets : 1.0;
}

// Base value, accuracy in percent and reach factor of an attack class.
void ClassValues(const AttackStats& attack, double& base, double& accuracy, double& reach)
{
  accuracy = attack.power;
  reach = ReachFactor(attack.reach);
  switch (attack.attackClass)
  {
  case kDamage:
    base = attack.damage;
    break;
  case kDrain:
    base = 1.5 * attack.damage;
    break;
  case kParalyse:
  case kPetrify:
    // The all-targets case is raised twice, here and by the reach factor: at 50 percent accuracy
    // it comes to 120 * 0.5 * 6 = 360, against 20 for an adjacent target.
    base = attack.reach == kAll ? 120 : 40;
    break;
  case kFear:
    base = 40;
    break;
  case kHeal:
    base = attack.heal;
    accuracy = 100;
    reach = attack.reach == kAll ? 3.5 * BalanceModel::kHealAllFactor : 3.5;
    break;
  case kBoost:
    base = attack.level == 3 ? 80 : attack.level == 2 ? 55 : 30;
    accuracy = 100;
    reach = 1;
    break;
  default:
    base = 1;
    accuracy = 100;
    reach = 1;
  }
}
}

// For example, 50 damage at 80 percent on any one target gives 50 * 0.8 * 2 = 80; with initiative
// 60 against an average of 50 that becomes 88.
double BalanceModel::AttackWorth(const AttackStats& attack) const
{
  double base = 0, accuracy = 0, reach = 0;
  ClassValues(attack, base, accuracy, reach);
  double worth = base * accuracy * 0.01 * reach;
  // A blow struck before the average one is worth more, one struck after it
  // less; a heal or a boost does its work whenever it comes.
  if (attack.attackClass != kHeal && attack.attackClass != kBoost)
    worth *= (attack.initiative - m_averageInitiative) * 0.01 + 1;
  return worth;
}

double BalanceModel::UnitWorth(const UnitStats& unit) const
{
  // Armour is the percentage of a blow held off, so 50 doubles the hit points. It must stay below
  // 100, where the divisor reaches zero.
  double toughness = unit.armour > 0 ? 1 / (1 - unit.armour * 0.01) : 1;
  double immunity = 0;
  for (const ImmunityStats& entry : unit.immunities)
  {
    // Keeps the index inside the weight table, whose entry 0 is only a filler.
    if (entry.source < 1 || entry.source > 8)
      continue;
    if (entry.category == 3)
      immunity += kImmunityWeight[entry.source];
    else if (entry.category == 2)
      immunity += kImmunityWeight[entry.source] / 2;
  }
  double regeneration = 1 + kRegenerationWorth * unit.regeneration * 0.01;
  return toughness * unit.hitPoints * (1 + immunity * 0.01) * regeneration * AttackWorth(unit.attack) * 0.01;
}

double BalanceModel::ModifierWorth(const std::vector<ModifierLine>& lines)
{
  double worth = 0;
  for (const ModifierLine& line : lines)
  {
    switch (line.element)
    {
    case kHitPoints:
    case kQtyDamage:
    case kPower:
      worth += 1.6 * std::abs(line.percent);
      break;
    case kInitiative:
    case kRegeneration:
    case kMoveAllowance:
      worth += 0.8 * std::abs(line.percent);
      break;
    case kArmour:
      worth += 2.0 * std::abs(line.number);
      break;
    case kScouting:
      worth += 10.0 * std::abs(line.number);
      break;
    case kLeadership:
      worth += 40.0 * std::abs(line.number);
      break;
    case kImmunity:
      worth += line.immuneCategory == 3 ? 60 : line.immuneCategory == 2 ? 30 : 0;
      break;
    case kMoveAbility:
    case kLeaderAbility:
      worth += 30;
      break;
    default:
      break;
    }
  }
  return worth;
}

double BalanceModel::SignedModifierWorth(const std::vector<ModifierLine>& lines)
{
  double worth = 0;
  for (const ModifierLine& line : lines)
  {
    // Weighing one line at a time keeps the weights in a single place and lets each line carry its
    // own sign, which ModifierWorth drops.
    double part = ModifierWorth({line});
    worth += line.percent < 0 || line.number < 0 ? -part : part;
  }
  return worth;
}

double BalanceModel::SpellWorth(const SpellStats& spell) const
{
  const SpellTraits* traits = FindSpellTraits(spell.category);
  if (traits == nullptr)
    return 0;
  const LSpellCategory* category = traits->category;
  // A summoned unit counts in full at a life time of 6 and by half at 3. This test comes first, so
  // a summoning spell never gets as far as its modifier lines.
  if (traits->summons)
    return spell.summonWorth * spell.summonLifeTime / 6.0;
  if (traits->lasting)
    return ModifierWorth(spell.modifier);
  // Categories are told apart by address, so the traits must point at these same static objects.
  if (category == &LSpellCategory::L_ATTACK)
    return spell.damage;
  if (category == &LSpellCategory::L_HEAL)
    return 0.8 * spell.heal;
  if (category == &LSpellCategory::L_RESTORE_MOVE)
    return 0.8 * spell.restore;
  if (category == &LSpellCategory::L_INVISIBILITY)
    return 100;
  // Fog and unfog: worth their area.
  return 10.0 * spell.area;
}

double BalanceModel::NobleWorth(const NobleStats& noble)
{
  return 0.5 * noble.hitPoints + noble.negotiation + 4.0 * noble.movement + 10.0 * noble.scouting;
}

int BalanceModel::PriceFor(double worth)
{
  // Rounds to the nearest step of 5: a worth of 57 asks 114 gold and gives 115. Anything that
  // would round to zero or below costs 5.
  int price = static_cast<int>(std::lround(worth * 100 / kWorthPer100Gold / 5)) * 5;
  return price < 5 ? 5 : price;
}

double BalanceModel::DeviationPercent(double actual, double target)
{
  // A target of zero or less yields 0, which a caller cannot tell from an exact match.
  return target > 0 ? (actual - target) * 100 / target : 0;
}
