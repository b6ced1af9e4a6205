#pragma once

#include "Base/CKelmoraID.h"
#include "Server/Battle/Logic/BattleOffer.h"

class CBattleState;
class IKelmoraObjectMap;

// The battle AI the server asks for the units of ownerless sides. The
// computer players' library installs it before a server starts; without
// one such units skip.
using BattleAiFunction = BattleChoice (*)(const IKelmoraObjectMap* map, const CBattleState& state,
                                          const CKelmoraID& unitId, const BattleOffer& offer);

void SetBattleAi(BattleAiFunction function);
// The installed AI's choice, or a skip of the acting unit.
BattleChoice ChooseBattleActionFor(const IKelmoraObjectMap* map, const CBattleState& state,
                                   const CKelmoraID& unitId, const BattleOffer& offer);
