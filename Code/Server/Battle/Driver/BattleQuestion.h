#pragma once

struct BattleOffer;
class CBattleState;
class CCmdBattleChooseActionMsg;

// The battle's state and the acting unit's offer that the server's question
// to a side carries; false when the state does not read.
bool ReadBattleQuestion(const CCmdBattleChooseActionMsg& question, CBattleState& state, BattleOffer& offer);
