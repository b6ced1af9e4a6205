#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <vector>

class CFortification;
class CKelUnitGroup;
class IKelmoraObjectMap;

// The computer player's estimates of how a fight would go, on the strength
// scale, and how it stands towards another owner. The player is the
// computer player the estimate is made for.

// The chance (0..1) that the attacker beats the target; with neighbours,
// the enemy stacks around the target cell count too.
double BattleChance(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& attackerId,
                    const CKelUnitGroup* attackerGroup, const CKelmoraID& targetId,
                    const CKelUnitGroup* targetGroup, const MapPosition& cell, bool withNeighbours);
// The chance (0..1) of an attack of that strength against the defence and
// the strength of the defenders' neighbours; 0 when the defenders are
// immune to every attack of the attackers (hopeless).
double CombineChance(double attack, double defence, double neighbours, bool hopeless);
// The chance (0..1) that the stack takes the city, its owner's field
// stacks near it counted when the stack is still far away.
double CityAttackChance(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                        const CKelmoraID& fortificationId);
// What defends the city against a stack of that many units, on the
// strength scale: its garrison and the stack inside; the number of units
// the attackers meet in front.
double CityDefence(const IKelmoraObjectMap* map, const CFortification& city, int attackers,
                   int* defenderCount);
// What a siege of a city sets against it: the city's defence and the
// strengths of the besieging player's fighting stacks, the stack that
// leads first, each with its distance from the city.
struct SiegeForces
{
  struct Attack
  {
    double strength = 0.0;
    int distance = 0;
  };
  double defence = 0.0;
  std::vector<Attack> attacks;
};
// The stack and its owner's other fighting stacks within reach cells of the
// city, against the city's defence.
SiegeForces GatherSiege(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                        const CKelmoraID& fortificationId, int reach);
// The chance (0..1) that the forces take the city, one attack after
// another: the strengths combine by their squares (a strong company counts
// for more than weak ones of the same sum); 0 without a stack.
double SiegeForcesChance(const SiegeForces& forces);
// The chance (0..1) that the stack and its owner's other fighting stacks
// within reach cells of the city take it, one attack after another.
double SiegeChance(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& fortificationId,
                   int reach);
// Some unit of the first group is immune to every attack source of the
// second group's units.
bool HasUnitImmuneToAllSources(const IKelmoraObjectMap* map, const CKelUnitGroup* immuneGroup,
                               const CKelUnitGroup* attackingGroup);
// The strength of the foreign players' stacks in the 20 x 20 square around
// the cell; 0 when the strongest of them is the target itself.
double NearbyEnemyStrength(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& targetId,
                           const MapPosition& cell, double multiplier);
// A living unit of the stack deals damage or drains.
bool HasDamageDealer(const IKelmoraObjectMap* map, const CKelmoraID& stackId);
// 0 for an owner allied with the player, else 1.
int HostilityFactor(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID* ownerId);
// Where a stack is measured from: the far corner of the city it stands in,
// else its own cell.
MapPosition StackCellForDistance(const IKelmoraObjectMap* map, const CKelmoraID& stackId);
// The larger of the distances along the two axes.
int CellDistance(const MapPosition& a, const MapPosition& b);
