#pragma once

#include "Base/Strings/ky_string.h"

#include <vector>

class CKelmoraID;
class IKelmoraObjectMap;
class TBuildingType;

// The capital buildings that let soldiers rise a level.

// Appends every building type of the game data whose upgraded unit is a
// racial soldier growing from the given unit type.
void CollectUpgradeBuildings(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                             const CKelmoraID& typeId, std::vector<const TBuildingType*>& list);
// True when the player's buildings hold one of the listed types.
bool OwnsAnyBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                     const std::vector<const TBuildingType*>& list);
// Appends the names of the buildings with the separator text (" or ") and
// one blank at least between two.
ky_string& BuildingNamesText(const std::vector<const TBuildingType*>& list, ky_string& out);
// True when the player's soldier could rise into a level the scenario
// allows, but the player has none of the buildings that let its type rise,
// however much experience it holds.
bool IsUnitRiseBlockedByBuilding(const CKelmoraID& unitId, const CKelmoraID& playerId,
                                 const IKelmoraObjectMap* map);
// The same for a soldier that has the experience to rise already (one point
// short counts).
bool IsUnitWaitingForBuilding(const CKelmoraID& unitId, const CKelmoraID& playerId,
                              const IKelmoraObjectMap* map);
