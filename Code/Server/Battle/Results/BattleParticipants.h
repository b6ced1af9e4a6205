#pragma once

#include "Base/CKelmoraID.h"

#include <memory>
#include <vector>

class CBatLogic;
class CBattleState;
class CKelServerLogic;
class IBattleResult;
class IKelmoraObjectMap;

// The participants' side of a battle: made by the participant's kind,
// prepared at the start, finished and resolved at the end.

// The result object for a stack, a city or a ruin; null for anything else.
std::unique_ptr<IBattleResult> CreateBattleResult(const CKelmoraID& participantId);
// The attacker's preparation, then, when it holds, the defender's.
bool PrepareBattleParticipants(CKelServerLogic* logic, CBattleState* state);
// The winner's and the loser's end of the battle, then their outcomes while
// the game goes on.
bool FinishBattleParticipants(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state);
// The protection a city gives its defenders, laid on every unit of the
// group and kept in the battle record; and taken off again at the end.
void ApplyCityProtection(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& fortificationId,
                         const CKelmoraID& groupId);
void RemoveCityProtection(IKelmoraObjectMap* map, const CBattleState& state, const CKelmoraID& groupId);
