#pragma once

#include "Base/CKelmoraID.h"

class CKelUnit;
class CKelUnitGroup;
class IKelmoraObjectMap;
class IUsSoldier;

// The one scale on which the computer players compare forces: the strength
// of a unit and of a group, from its attack, its hit points, its armour and
// its immunities.

// Means over the game's attack table, computed once per run: the damage of
// damage and drain attacks, and the initiative of all attacks.
double AverageAttackDamage();
double AverageInitiative();
// The worth of the soldier's attack: its base value by class, times its
// accuracy and its reach factor (the multiplier stands for the number of
// units an attack on all of them reaches), raised for an initiative above
// the mean.
double AttackValue(const IUsSoldier* soldier, double multiplier);
// The hit points weighed by the soldier's immunities.
double ImmunityFactor(const IUsSoldier* soldier, double hp);
// 0 for a dead unit.
double UnitStrength(const CKelUnit* unit, int protection, double multiplier);
// The protection of the city a stack stands in, or of the city itself; 0
// otherwise.
int ProtectionOf(const IKelmoraObjectMap* map, const CKelmoraID& containerId);
// The sum over the group's living units; 0 without a group.
double GroupStrength(const IKelmoraObjectMap* map, const CKelmoraID& containerId, const CKelUnitGroup* group,
                     double multiplier, bool ignoreProtection);
// A group's strength in a fight: all that its living units take times all
// that they deal, so that units fighting together count for more than each
// alone (six equal units six times their sum, a lone unit its strength).
// The chances of a fight compare these; 0 without a group.
double FightingStrength(const IKelmoraObjectMap* map, const CKelmoraID& containerId,
                        const CKelUnitGroup* group, double multiplier, bool ignoreProtection);
// The damage of a damage attack, else 0.
int DamageOf(const IUsSoldier* soldier);
