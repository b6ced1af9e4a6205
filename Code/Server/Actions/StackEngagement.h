#pragma once

#include "Base/Containers/ky_vector.h"
#include "Platform/Os/WinTypes.h"

class CKelServerLogic;
class CKelmoraID;
class IKelmoraObjectMap;

// What happens when a stack meets another object on the map, and the steps
// of a walk that the stack rules share.

// The stack engages the target (a stack, a city or a ruin): an illusion
// vanishes at its touch, a noble chooses its action instead (unless
// skipNoble), relations change for the attack, and a battle begins against
// living units; an empty city is taken.
bool EngageTarget(CKelServerLogic* logic, const CKelmoraID& stack, const CKelmoraID& target, bool skipNoble);
// The target lies next to the stack: a stack outside cities within one cell
// on both axes; a city (or a stack inside one) or a ruin by its far corner.
bool IsTargetAdjacent(const IKelmoraObjectMap* map, const CKelmoraID& stack, const CKelmoraID& target);
// The target is adjacent and the stack has movement points left.
bool CanAttackTarget(const IKelmoraObjectMap* map, const CKelmoraID& stack, const CKelmoraID& target);
// The stack walks the points to the last one: the command of the walk goes
// to all, the owner's fog opens along the way, then the refresh.
bool MoveStackAlongPoints(CKelServerLogic* logic, const CKelmoraID& stack, const ky_vector<POINT>& points,
                          bool engagementFollows);
// An invisible stack shows itself to everyone; always true.
bool AppearIfInvisible(CKelServerLogic* logic, const CKelmoraID& stack);
// The stack spends half its leader's movement allowance, rounded up.
bool ChargeHalfMovement(IKelmoraObjectMap* map, const CKelmoraID& stack);
// The stack spends every movement point it has left.
bool SpendAllMovement(IKelmoraObjectMap* map, const CKelmoraID& stack);
