#pragma once

#include "Base/CKelmoraID.h"
#include "Server/Battle/Logic/BattleOffer.h"

class CBattleState;
class IKelmoraObjectMap;

// The battle AI: the action and target of a unit whose side no person
// plays. A pure decision over the battle state and the scenario; the battle
// logic carries the action out.

// 0 attack (a unit of the offered targets), 1 skip or 2 retreat (both with
// the acting unit as target).
BattleChoice ChooseAiBattleAction(const IKelmoraObjectMap* map, const CBattleState& state,
                                  const CKelmoraID& unitId, const BattleOffer& offer);

// A ruin, or a stack or city without owner.
bool IsNeutralContainer(const IKelmoraObjectMap* map, const CKelmoraID& containerId);
// Whether a stack of a player should leave the battle; always false when
// retreat is not offered or the unit is a summon or a noble.
bool AiShouldRetreat(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& ownContainerId,
                     const BattleOffer& offer);
// The target of the unit's attack by its kind; false when undecided.
bool ChooseAiAttackTarget(const IKelmoraObjectMap* map, const CBattleState& state, const CKelmoraID& unitId,
                          const BattleOffer& offer, CKelmoraID* target);
// Whether the unit, were it to act now, could attack.
bool IsTargetAccepted(const IKelmoraObjectMap* map, const CBattleState& state, const CKelmoraID& unitId);

// Makes this AI the one the server asks for ownerless sides.
void InstallBattleAi();
