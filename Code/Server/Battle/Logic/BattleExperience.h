#pragma once

class CBattleState;
class IKelmoraObjectMap;

// Experience earned during a battle, shared out at the end of each round
// and when one side has fallen.

// The share of each present unit of the side (true: attacker) for the
// enemies fallen since the last distribution: 0 when the side has no
// present or no standing unit, else at least 1.
int ComputeExperienceShare(const IKelmoraObjectMap* map, const CBattleState& state, bool attacker);
// Adds each side's share to its present units; fallen units and every unit
// after a surrender keep 0. Then the fallen are counted.
void DistributeExperience(const IKelmoraObjectMap* map, CBattleState* state);
// Every fallen unit is marked counted, so it gives no experience again.
void MarkFallenDead(CBattleState* state);
