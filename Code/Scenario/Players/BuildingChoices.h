#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class IKelmoraObjectMap;
class LBuildingCategory;
class TBuildingType;

// What a player may build in its capital. A player holds at most one
// building of each set of alternatives: one per category, and of the unit
// category one per branch and level.

// The building type of the game data, or null.
const TBuildingType* FindBuildingType(const CKelmoraID& buildingId);
// True when the building type is of that category.
bool IsBuildingOfCategory(const CKelmoraID& buildingId, const LBuildingCategory& category);
// Two different buildings are alternatives when either is no building type,
// both are of one category other than the unit category, or both are unit
// buildings of the same branch and level.
bool AreAlternativeBuildings(const CKelmoraID& a, const CKelmoraID& b);
// Whether two buildings exclude each other in one capital: unit buildings of
// different levels are compared at the lower level along the higher one's
// line of required buildings, so a building and its own predecessor do not
// exclude each other while two lines of one branch do.
bool AreExclusiveBuildings(const CKelmoraID& a, const CKelmoraID& b);
// The buildings of the player's lord that it may build now, in identifier
// order: not held, their required building held, no alternative held, and
// unit buildings within the scenario's MAX_UNIT. False when the scenario
// information, the player, its buildings or its lord is missing, or the
// lord lists an unknown building.
bool GetBuildableBuildings(std::vector<CKelmoraID>* list, const IKelmoraObjectMap* map,
                           const CKelmoraID& playerId);
// The player holds a building of the magic category.
bool HasMagicBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId);
