#include "Popups/Nobles/Steal/CStealItemInterf.h"

#include "Client/Session/CPhase.h"

CStealItemInterf::CStealItemInterf(ITask* openingTask, CStealAnswerHandler* handler, CPhase* phase,
                                   const CKelmoraID& target)
    : CStealGridInterf("DLG_STEAL_ITEM", openingTask, phase, handler, "X005TA0539", Cells::kItems,
                       BuildStealItemCells(phase != nullptr ? phase->GetObjectMap() : nullptr, target))
{
}
