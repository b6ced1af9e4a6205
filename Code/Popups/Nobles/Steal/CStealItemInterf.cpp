/*
 * Opens the shared steal grid on the item cells built for the target.
 */
#include "Popups/Nobles/Steal/CStealItemInterf.h"

#include "Client/Session/CPhase.h"
#include "Strategic/Texts/GameTextIds.h"

// Without a phase, the cell builder is given a null map.
CStealItemInterf::CStealItemInterf(ITask* openingTask, CStealAnswerHandler* handler, CPhase* phase,
                                   const CKelmoraID& target)
    : CStealGridInterf("DLG_STEAL_ITEM", openingTask, phase, handler, TextId::kChooseItemToSteal,
                       Cells::kItems,
                       BuildStealItemCells(phase != nullptr ? phase->GetObjectMap() : nullptr, target))
{
}
