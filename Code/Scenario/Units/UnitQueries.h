#pragma once

class CKelUnit;
class CKelmoraID;
class IKelmoraObjectMap;

// Read-only questions about units and unit types.

// The created unit of that identifier in the map, or null.
CKelUnit* FindCreatedUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId);
// The identifier of the unit's type as the top of its modifier chain answers
// it; null for a null identifier or one that is not a created unit.
const CKelmoraID* GetUnitTypeId(const CKelmoraID* unitId, const IKelmoraObjectMap* map);

// Which kinds of temporary effect lie on a live unit: a boosting or a
// lowering spell's modifier, or a boost potion's. All false for a dead unit;
// false when the identifier is not a unit.
bool GetUnitEffectFlags(const CKelmoraID& unitId, bool* boost, bool* lower, bool* potion,
                        const IKelmoraObjectMap* map);
// The listing order of unit types: by name (bytes), then by level. False
// when either type is unknown.
bool CompareUnitTypes(const CKelmoraID& a, const CKelmoraID& b);
