#pragma once

#include "Popups/Nobles/Steal/CStealGridInterf.h"

// A city's or a stack's items.
class CStealItemInterf : public CStealGridInterf
{
public:
  CStealItemInterf(ITask* openingTask, CStealAnswerHandler* handler, CPhase* phase, const CKelmoraID& target);
};
