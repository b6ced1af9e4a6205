#pragma once

#include "Base/CKelmoraID.h"
#include "Server/Battle/Logic/BattleOffer.h"

#include <vector>

class CBattleState;
class IKelmoraObjectMap;

// What a unit may do on its turn, and the counts the AI and the battle
// screen read.

// Skip always; surrender while the other side stands; retreat for a stack
// with an owner outside any city; attack when its attack finds a target
// (then targetGroupId and targets name them).
void GetPossibleBattleActions(const IKelmoraObjectMap* map, const CBattleState* state,
                              const CKelmoraID& unitId, std::vector<int>* actions, CKelmoraID* targetGroupId,
                              std::vector<int>* targets);
// Whether the unit's attack would find a target now.
bool HasAttackTargets(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& unitId);
// The units of the side (true: attacker) that still count.
int CountActiveBattleUnits(const CBattleState& state, bool attacker);
// The units held by paralysis or petrification.
int CountDisabledUnits(const CBattleState& state);
// Two draws of 0..99; the attack misses when their mean is above the
// accuracy.
bool RollAttackMiss(int accuracy);
// GetPossibleBattleActions as one offer.
BattleOffer OfferBattleActions(const IKelmoraObjectMap* map, const CBattleState* state,
                               const CKelmoraID& unitId);
