#pragma once

#include "Popups/Nobles/Steal/CStealGridInterf.h"

// The spells of a city's owner or of a mage tower that the player lacks.
class CStealSpellInterf : public CStealGridInterf
{
public:
  CStealSpellInterf(ITask* openingTask, CStealAnswerHandler* handler, CPhase* phase,
                    const CKelmoraID& target);
};
