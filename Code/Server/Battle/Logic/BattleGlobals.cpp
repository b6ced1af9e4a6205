/*
 * Reads the battle constants from the loaded tables at each call, with a fallback for when the
 * tables are missing.
 */
#include "Server/Battle/Logic/BattleGlobals.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/World/CGlobalVariables.h"

#include <algorithm>

namespace
{
const CGlobalVariables* Variables()
{
  return LoadedTable(&CGlobalData::GetGlobalVariables);
}
}

int BattleInitiativeSpread()
{
  const CGlobalVariables* variables = Variables();
  // A negative spread becomes 0 before the turn order hands it to Random.
  return variables != nullptr ? std::max(0, variables->GetBattleInitiative()) : 0;
}

int BattleDamageSpread()
{
  const CGlobalVariables* variables = Variables();
  return variables != nullptr ? std::max(0, variables->GetBattleDamage()) : 0;
}

int BattleRoundLimit()
{
  const CGlobalVariables* variables = Variables();
  return variables != nullptr ? std::max(1, variables->GetBattleRound()) : 1;
}

int BattleBoostPercent(int level)
{
  const CGlobalVariables* variables = Variables();
  const CPercent* boost = variables != nullptr ? variables->GetBattleBoost(level) : nullptr;
  // The loaded percentage is passed on without bounds; a level without an entry gives 0.
  return boost != nullptr ? boost->Get() : 0;
}
