#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// The conditions under which the unit actions may be armed.

// The text identifier that refuses healing or reviving: the given one
// without a healing building, "X005TA0510" without gold; null when allowed.
const char* HealingRefusal(const IKelmoraObjectMap* map, const CKelmoraID* playerId,
                           const char* noBuildingText);
// Whether the player has gold and the bank pays the training of at least
// one unit of the stack (every currency counts).
bool CanTrainAnyUnit(const IKelmoraObjectMap* map, const CKelmoraID* playerId, const CKelmoraID& stackId);
