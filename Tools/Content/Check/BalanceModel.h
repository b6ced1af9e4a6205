#pragma once

#include <vector>

// The balance model of the sample game data (docs/content.md): what a unit,
// a modifier and a spell are worth on one scale, and what that worth should
// cost. The worth of a unit is the strength that the computer players weigh
// forces with (hit points made tougher by armour and immunities, times the
// value of its attack), so the designer's numbers and the computer players'
// judgement agree. Category values are the identifiers of the sample lookup
// tables (LAttC, LAttR, LModifE, LSpell, LImmune).

struct AttackStats
{
  int attackClass = 3; // LAttC: 1 paralyse .. 7 damage boost
  int reach = 3;       // LAttR: 1 all, 2 any, 3 adjacent
  int initiative = 50;
  int power = 80; // accuracy in percent
  int damage = 0;
  int heal = 0;
  int level = 0;  // of a damage boost
  int source = 1; // LAttS: 1 weapon .. 8 earth
};

struct ImmunityStats
{
  int source = 0;   // LAttS
  int category = 1; // LImmune: 1 not immune, 2 once, 3 always
};

struct UnitStats
{
  int hitPoints = 1;
  int armour = 0;
  AttackStats attack;
  std::vector<ImmunityStats> immunities;
  int regeneration = 0; // percent of the hit points a turn
};

// What a noble brings to its lord: it does not fight, so its worth is in
// reaching its targets, seeing them and surviving the way there.
struct NobleStats
{
  int hitPoints = 0;
  int movement = 0;
  int scouting = 0;
  int negotiation = 0; // taken off the chance of a noble action against its stack
};

struct ModifierLine
{
  int element = 0; // LModifE
  int percent = 0;
  int number = 0;
  int immuneCategory = 0;
};

struct SpellStats
{
  int category = 0; // LSpell
  int damage = 0;
  int heal = 0;
  int area = 0;
  int restore = 0;
  std::vector<ModifierLine> modifier;
  double summonWorth = 0; // worth of the summoned unit
  int summonLifeTime = 0;
};

class BalanceModel
{
public:
  // Strength per 100 gold that every soldier's price is set for.
  static constexpr double kWorthPer100Gold = 50.0;
  // Spell worth that one mana of a casting buys.
  static constexpr double kWorthPerMana = 2.0;
  // Gold that stands for one mana in the casting cost of a common spell.
  static constexpr double kGoldPerMana = 2.5;
  // The number of foes an attack on all targets is counted against: the six
  // places of a stack.
  static constexpr double kAllReachTargets = 6.0;
  // How much more a heal on all targets is worth than a heal on one: it
  // mends every wounded ally, but most heals go to one or two.
  static constexpr double kHealAllFactor = 1.5;
  // Worth a unit gains per percent of its hit points regenerated a turn (in
  // percent of its worth): regeneration mends between battles, not in one.
  static constexpr double kRegenerationWorth = 0.4;
  // Noble worth that 100 gold of a noble's hiring price buys.
  static constexpr double kNobleWorthPer100Gold = 100.0;
  // Tolerance of the content check, in percent of the model's value.
  static constexpr int kTolerancePercent = 20;
  // The narrower tolerance of a race's first-level soldiers, the first hires
  // of every game.
  static constexpr int kFirstHireTolerancePercent = 10;

  // `averageInitiative` is the mean initiative of all attacks of the data.
  explicit BalanceModel(double averageInitiative) : m_averageInitiative(averageInitiative) {}

  double AttackWorth(const AttackStats& attack) const;
  double UnitWorth(const UnitStats& unit) const;
  // What a modifier adds to (or, for a curse, takes from) one stack.
  static double ModifierWorth(const std::vector<ModifierLine>& lines);
  // What a modifier gives its bearer, a drawback (a negative line) counting
  // against it.
  static double SignedModifierWorth(const std::vector<ModifierLine>& lines);
  double SpellWorth(const SpellStats& spell) const;
  // Half a point per hit point, one per point of negotiation, four per
  // movement point and ten per scouting step.
  static double NobleWorth(const NobleStats& noble);

  // The gold price the model asks for a unit of that worth, in steps of 5.
  static int PriceFor(double worth);
  // How far `actual` lies from `target`, in percent of the target.
  static double DeviationPercent(double actual, double target);

private:
  double m_averageInitiative;
};
