#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class IKelmoraObjectMap;
class IUsUnit;

// Which units a player may hire: leaders for new stacks and soldiers for
// the groups of its cities. Read-only questions over the object map and the
// game data.

// The race's leaders in their order, then its noble, each when
// AddIfHireableLeader takes it. False, the list empty, when the player or
// its race is missing.
bool GetHireableLeaders(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                        std::vector<CKelmoraID>* list);
// The race's soldier of each branch, fighter, archer, mage, special, then
// the sideshow. False when the identifier is not a fortification's, or when
// the player or its race is missing.
bool GetHireableUnits(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                      const CKelmoraID& fortificationId, std::vector<CKelmoraID>* list);

// A leader of level 1; a noble only when the player has a guild.
bool AddIfHireableLeader(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& typeId,
                         std::vector<CKelmoraID>* list);
// A racial soldier of level 1 that cannot lead a stack and whose enrolment
// building, when it names one, the player holds.
bool AddIfHireableSoldier(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& typeId,
                          std::vector<CKelmoraID>* list);
// The same tests but the leader one.
bool AddIfHireableSideshow(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& typeId,
                           std::vector<CKelmoraID>* list);
