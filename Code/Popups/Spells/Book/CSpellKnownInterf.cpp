/*
 * Opens the casting book with Book::kKnown as its kind.
 */
#include "Popups/Spells/Book/CSpellKnownInterf.h"

CSpellKnownInterf::CSpellKnownInterf(ITask* openingTask, CPhaseGame* phase)
    : CSpellCastInterf(openingTask, phase, Book::kKnown)
{
}
