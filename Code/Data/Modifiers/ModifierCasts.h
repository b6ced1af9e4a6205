#pragma once

class CUmModifier;
class IUsUnit;

// The modifier view of a link of a unit's chain: null for a null unit and for
// the unit type at the bottom of the chain.
CUmModifier* CastToModifier(IUsUnit* unit);
