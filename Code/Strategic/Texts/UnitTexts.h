#pragma once

#include "Base/Strings/ky_string.h"

#include <vector>

class CKelUnit;
class CKelUnitGroup;
class CKelmoraID;
class IKelmoraObjectMap;
class IUsUnit;

// The words for units and unit types, built from the interface text table.
// Each writes into the caller's string and answers it.

// The name a unit shows: a leader's own name, or its type's name when it
// has none (the leaders of neutral stacks and of scenarios' guards are
// given none); a soldier's type name. Never null.
const char* UnitShownName(const CKelUnit& unit);

// Name, level, experience (or the text for a unit that cannot rise) and,
// with hitPoints, its hit points out of its type's; the unit's own name with
// ownName, else its type's. Empty for an identifier that is no created unit.
ky_string& UnitDescriptionText(const CKelmoraID& unitId, const IKelmoraObjectMap* map, bool ownName,
                               bool hitPoints, ky_string& out);
// The level of the unit's type and its experience as the description gives it.
ky_string& UnitLevelText(const CKelmoraID& unitId, const IKelmoraObjectMap* map, ky_string& out);

// Which lines the text of a unit type holds.
struct UnitTypeLines
{
  bool name = true;
  bool level = true;
  bool experience = true;
  bool hitPoints = true;
  bool hiringCost = false;
  bool centred = false;
};
// The text of a unit type that no unit has yet: no experience, whole hit
// points, the gold of its hiring. Empty for an unknown type.
ky_string& UnitTypeInfoText(const CKelmoraID& typeId, const UnitTypeLines& lines, ky_string& out);

// The places the group uses beside its leader and those its leader's
// leadership gives beside itself ("%USED%", "%AVAIL%"), neither below 0.
ky_string& LeadershipText(const IKelmoraObjectMap* map, const CKelUnitGroup& group, ky_string& out);

// The owner of the stack or fortification that holds the unit; null when
// none holds it or the holder has no owner.
const CKelmoraID* GetUnitContainerOwner(const CKelmoraID& unitId, const IKelmoraObjectMap* map);
