#pragma once

#include <utility>

class CKelmoraID;
class IKelmoraObjectMap;
class IUsUnit;

// How many units of a kind a player leads, for the screens that show what
// a unit-upgrade building would serve.

// The type a racial soldier grows from, or null.
IUsUnit* GetBaseUnitType(IUsUnit* unitType);
// The units of exactly that type in the player's stacks and cities.
int CountPlayerUnitsOfType(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                           const CKelmoraID& unitTypeId);
// Of those, the soldiers whose experience has reached the game's
// construction-urgency share of what their next level needs.
int CountPlayerUnitsNearLevel(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                              const CKelmoraID& unitTypeId);
// For the building that some unit type names as its upgrade building: the
// units of the type that unit grows from, and how many of them are near
// their next level; {0, 0} when no type grows through the building.
std::pair<int, int> CountPlayerUnits(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                                     const CKelmoraID& buildingId);
