/*
 * Opens the steal grid with the item grid's dialog and prompt, but with cells built from a
 * merchant's goods.
 */
#include "Popups/Nobles/Steal/CStealMerchantItemInterf.h"

#include "Client/Session/CPhase.h"
#include "Strategic/Texts/GameTextIds.h"

// A null phase gives the builder a null map.
CStealMerchantItemInterf::CStealMerchantItemInterf(ITask* openingTask, CStealAnswerHandler* handler,
                                                   CPhase* phase, const CKelmoraID& target)
    : CStealGridInterf("DLG_STEAL_ITEM", openingTask, phase, handler, TextId::kChooseItemToSteal,
                       Cells::kItems,
                       BuildStealMerchantCells(phase != nullptr ? phase->GetObjectMap() : nullptr, target))
{
}
