#pragma once

class CKelServerLogic;
class CKelmoraID;

// Where a battle begins: the attacking stack against the defending stack,
// city or ruin, whose units live. False when the battle cannot begin.
bool BeginBattle(CKelServerLogic* logic, const CKelmoraID& attacker, const CKelmoraID& defender);
