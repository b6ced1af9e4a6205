#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CBattleState;
class IAttack;
class IBatAttack;
class IKelmoraObjectMap;
struct BattleUnitEntry;

// Who a battle action can reach: the battle grid of two groups facing each
// other, the distance between positions and the target lists by reach.

// A cell of the battle grid: 4 columns (the acting side's back and front
// line, then the other side's front and back line) by 3 lanes.
struct BattleCell
{
  int column = 0;
  int lane = 0;
};

// The unit's own (modified) type's attack; null when the unit or its attack
// is missing.
const IAttack* GetUnitAttack(const IKelmoraObjectMap* map, const CKelmoraID& unitId);
// Counts for its side: not fallen, not fled and taking part.
bool IsActiveBattleEntry(const BattleUnitEntry& entry);
// A unit of the battle that is active and not yet counted dead, and that
// the kind accepts. Units absent from the battle are never targets.
bool CanTargetUnit(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                   const CKelmoraID& unitId);
// The acting unit's own group (ownSide) or the opposing one.
CKelmoraID GetActionTargetGroupId(const CBattleState* state, const CKelmoraID& actingUnitId, bool ownSide);
// The positions of the target group the acting unit's reach allows.
void CollectAttackTargets(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                          const CKelmoraID& actingUnitId, std::vector<int>* positions, bool ownSide);
void CollectAllTargets(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                       const CKelmoraID& targetGroupId, std::vector<int>* positions);
void CollectNearestTargets(const IKelmoraObjectMap* map, const CBattleState* state, const IBatAttack& attack,
                           const CKelmoraID& actingUnitId, const CKelmoraID& targetGroupId,
                           std::vector<int>* positions);
// A unit in the back line reaches out only while its own front line is
// empty; any unit reaches its own side.
bool CanReachFromLine(const IKelmoraObjectMap* map, const CBattleState* state, const CKelmoraID& actingUnitId,
                      bool aimsOwnSide);
BattleCell FindBattleCell(int position, bool ownSide);
int BattleDistance(int from, int to, bool ownSide);
