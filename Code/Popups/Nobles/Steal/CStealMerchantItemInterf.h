#pragma once

#include "Popups/Nobles/Steal/CStealGridInterf.h"

// A merchant's goods, by item type.
class CStealMerchantItemInterf : public CStealGridInterf
{
public:
  CStealMerchantItemInterf(ITask* openingTask, CStealAnswerHandler* handler, CPhase* phase,
                           const CKelmoraID& target);
};
