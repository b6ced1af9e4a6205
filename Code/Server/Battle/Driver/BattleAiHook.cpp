/*
 * Holds one process-wide AI function in an atomic pointer, so it may be installed and read from
 * different threads.
 */
#include "Server/Battle/Driver/BattleAiHook.h"

#include <atomic>

namespace
{
std::atomic<BattleAiFunction> g_battleAi{nullptr};
}

void SetBattleAi(BattleAiFunction function)
{
  g_battleAi.store(function);
}

BattleChoice ChooseBattleActionFor(const IKelmoraObjectMap* map, const CBattleState& state,
                                   const CKelmoraID& unitId, const BattleOffer& offer)
{
  // Loaded once, so that the pointer tested is also the pointer called.
  const BattleAiFunction function = g_battleAi.load();
  if (function != nullptr)
  {
    return function(map, state, unitId, offer);
  }
  BattleChoice skip;
  skip.target = unitId;
  return skip;
}
