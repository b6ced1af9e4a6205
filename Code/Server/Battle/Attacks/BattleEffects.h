#pragma once

#include "Base/CKelmoraID.h"

class CBattleState;
class IAttack;
class IKelmoraObjectMap;
class LAttackClass;

// What battle actions do to the units: resistance, damage, hit point
// changes, falling and fleeing.

bool IsAttackClass(const IAttack* attack, const LAttackClass& attackClass);
// By the target type's immunity to the attack's source: always immune,
// never, or once (until the ward against that source is used up).
bool IsTargetImmune(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& unitId,
                    const IAttack& attack);
// Whether the target's immunity to the attack's source holds only once.
bool IsImmuneOnce(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const IAttack& attack);
// The attack's damage plus the random spread, less the target's armour; at
// least 1.
int ComputeAttackDamage(const IKelmoraObjectMap* map, const IAttack& attack, const CKelmoraID& targetUnitId);
// Changes the unit's hit points (kept within its range by the scenario),
// writes the new value into the battle state and answers the change the
// unit really took.
int ChangeBattleUnitHp(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId, int delta);
// A unit without hit points falls and loses its boosts and its retreat.
void MarkUnitIfKilled(const IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId);
// The unit's group is a stack with an owner outside any city.
bool TargetCanFlee(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& unitId);
// Whether a group (by its holder) may leave a battle: a stack with an owner
// outside any city.
bool GroupCanFlee(const IKelmoraObjectMap* map, const CKelmoraID& groupId);
