#pragma once

class CKelUnitGroup;
class CKelmoraID;
class IKelmoraObjectMap;
class IUsUnit;

// The places of a unit group: six positions in three columns of two (2k and
// 2k + 1). A small unit takes one place; a big one both places of a column
// and stands at the even one.

// 1, 3, 5 give 0, 2, 4; any other position the one after it.
int GetPartnerPosition(int position);
// A big unit may be anchored at any position but 1, 3 and 5.
bool CanHoldBigUnit(int position);
// A unit type (or modified unit) that is a soldier and not small.
bool IsBigUnitType(IUsUnit* type);
// The unit type of the game data of that identifier is big.
bool IsBigUnitTypeId(const CKelmoraID& typeId);
// The places a unit type takes: 0 for none or an unknown type, 1 small, 2 big.
int GetPlacesOfType(const CKelmoraID* typeId);
// The created unit of the map with that identifier is big.
bool IsBigUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId);
// The number of the group's units that are alive.
int CountLiveUnits(const IKelmoraObjectMap* map, const CKelUnitGroup* group);
