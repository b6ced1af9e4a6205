#pragma once

#include "Client/Session/UnitUpgrade.h"

class CBattleState;
class CKelmoraID;
class IKelmoraObjectMap;

// The experience a finished battle gives the units of both sides, and the
// levels they rise where their owner's buildings allow it. Each unit's
// battle entry ends with the experience it really received.

// The attacker's side, then the defender's; a weapon master leading a stack
// adds its bonus percentage.
void AwardBattleExperience(IKelmoraObjectMap* map, CBattleState* state, UnitUpgradeList* upgrades);
// One side: nothing for a group without owner or a stack led by a summon or
// a noble.
void AwardGroupExperience(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& groupId,
                          bool attacker, int bonusPercent, UnitUpgradeList* upgrades);
