#pragma once

#include "Popups/Spells/Book/CSpellCastInterf.h"

// The casting book without its cast button, to look at the spells the
// player knows: its icons are never dimmed and it keeps a page of its own.
class CSpellKnownInterf : public CSpellCastInterf
{
public:
  CSpellKnownInterf(ITask* openingTask, CPhaseGame* phase);
};
