#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Lasting effects on units: modifiers of the game data laid on one unit or
// on every unit of a stack's, city's or ruin's group, and taken off again.
// A unit takes a modifier only when the modifier applies to its type.

// False when the unit is missing or does not take the modifier.
bool AddUnitModifier(IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& modifierId);
// Lays the modifier on every unit of the group that takes it; false when
// the identifier names no group.
bool AddGroupModifier(IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId, const CKelmoraID& modifierId);
// Takes the modifier (its topmost one) off every unit of the group that
// carries it; false when the identifier names no group.
bool RemoveGroupModifier(IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId,
                         const CKelmoraID& modifierId);
bool UnitHasModifier(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& modifierId);
