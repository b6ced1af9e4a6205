/*
 * Opens the steal grid in its spell mode, with cells built for the target and the local player.
 */
#include "Popups/Nobles/Steal/CStealSpellInterf.h"

#include "Client/Session/CPhase.h"

namespace
{
std::vector<StealCell> StealSpellCells(CPhase* phase, const CKelmoraID& target)
{
  // The builder takes the player's id by reference, so without one the grid gets no cells.
  if (phase == nullptr || phase->GetPlayerId() == nullptr)
    return {};
  return BuildStealSpellCells(phase->GetObjectMap(), target, *phase->GetPlayerId());
}
}

CStealSpellInterf::CStealSpellInterf(ITask* openingTask, CStealAnswerHandler* handler, CPhase* phase,
                                     const CKelmoraID& target)
    : CStealGridInterf("DLG_STEAL_SPELL", openingTask, phase, handler, "X005TA0540", Cells::kSpells,
                       StealSpellCells(phase, target))
{
}
