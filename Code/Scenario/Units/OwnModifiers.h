#pragma once

#include "Scenario/Units/CKelUnit.h"

class IKelmoraObjectMap;

// The modifiers of a unit's chain that are its own, bottom first: the chain
// without what the scenario lays on the unit from outside, the equipment of
// the stack that holds it and its spell effects (each taken off once, the
// topmost first). A unit that the map does not hold is taken as it is: its
// whole chain. False when the holding stack cannot tell its equipment.
bool GetOwnModifierIds(const IKelmoraObjectMap* map, const CKelUnit& unit, CKelUnit::ModifierIds* list);
