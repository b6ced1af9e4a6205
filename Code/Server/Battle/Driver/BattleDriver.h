#pragma once

#include "Base/CKelmoraID.h"

#include <functional>

class CBatLogic;
class CBattleResultList;
class CBattleState;
class CBattleStateBlock;
class CCommandMsg;
class CKelServerLogic;
struct OpenBattle;

// A battle on the server from its start to its end: the server keeps each
// open battle's record, announces it, asks the owner of the acting side for
// each choice (the battle AI chooses for ownerless sides, at once), applies
// the answer to its own record, reports every result and, at the end, hands
// out experience and lets the participants resolve the outcome.

// Opens, prepares, announces and runs the battle; false, nothing sent, when
// either group already fights.
bool StartBattle(CKelServerLogic* logic, const CBattleState& state);
// Runs the battle until a player must choose or the battle ends.
void RunBattleRounds(CKelServerLogic* logic, OpenBattle* battle);
// Applies one action of the acting unit, then goes on.
void ApplyBattleAction(CKelServerLogic* logic, OpenBattle* battle, int action, const CKelmoraID& target);
// Sends the result; at the end awards experience, closes the battle and
// resolves it. True when the battle has ended (the battle is gone then).
bool ContinueOrEndBattle(CKelServerLogic* logic, CBatLogic& rules, OpenBattle* battle,
                         const CBattleResultList* result);
// A player's answer to the choice asked of it. Taken only from the player
// asked, for the record asked on, with an offered action and, for an
// attack, a unit at an offered position; false otherwise, nothing changed.
bool StackBattleAction(CKelServerLogic* logic, const CKelmoraID& player, const CBattleStateBlock& record,
                       int action, const CKelmoraID& target);
// Whether the stack, city or ruin fights in an open battle of the server.
bool IsInOpenBattle(CKelServerLogic* logic, const CKelmoraID& groupId);
// Shows every open battle to a player who takes a side over, a computer
// player or a client joining again: for each battle its start, as it stands
// now, then the question it waits on; `use` gets each command in turn.
void ForEachOpenBattleCommand(CKelServerLogic* logic, const std::function<void(CCommandMsg&)>& use);
