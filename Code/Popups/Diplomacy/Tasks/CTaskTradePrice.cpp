/*
 * Opens the price popup for an offer, with no command behind the task, and gives callers access to
 * that popup.
 */
#include "Popups/Diplomacy/Tasks/CTaskTradePrice.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Diplomacy/Trade/CTradePriceInterf.h"

CTaskTradePrice::CTaskTradePrice(CTaskManager* manager, CPhaseGame* phase, const std::string& question,
                                 const CKelmoraID& local, const CKelmoraID& receiver, const CKelmoraID& thing,
                                 const CKelmoraID& holder)
    : CTaskEventNotice(manager, phase, nullptr)
{
  Show(new CTradePriceInterf(this, phase, question.c_str(), local, receiver, thing, holder));
}

CTradePriceInterf* CTaskTradePrice::GetPriceScreen() const
{
  // Null when nothing is shown or when the shown popup is of another type.
  return dynamic_cast<CTradePriceInterf*>(GetShown());
}
