#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CKelUnit;
class CPlayerBuildings;
class IKelmoraObjectMap;
class IUsUnit;

// How units rise: the upgrade lines of the game data's unit types and what
// blocks a unit of the scenario from its next step.

// The unit types, in table order, whose racial soldier grows from the type.
// False for an unknown type or a stack leader; an empty list for a type
// without an upgrade line.
bool GetUnitUpgradeTargets(std::vector<CKelmoraID>* list, const CKelmoraID& typeId);
// The unit types, in table order, whose leader grows from the type. False
// for an unknown type or one that leads no stack.
bool GetLeaderUpgradeTargets(std::vector<CKelmoraID>* list, const CKelmoraID& typeId);

// Whether the new type is the next level of the current one: both of one
// unit category, and the new type a racial soldier that grows from the
// current type or, failing that, a leader that does.
bool IsNextLevelType(IUsUnit* current, const CKelmoraID& newTypeId);

struct SoldierUpgrade
{
  IUsUnit* type = nullptr;
  // Set when the unit has no upgrade line at all, clear when its next step
  // waits for a building.
  bool noLine = true;
};
// The first upgrade target of the unit whose upgrade building the player holds.
SoldierUpgrade GetSoldierUpgradeType(const IKelmoraObjectMap* map, const CKelmoraID& unitId,
                                     const CPlayerBuildings* buildings);
// The first leader upgrade target of a stack leader when the scenario's
// MAX_LEADER allows its level; null otherwise.
IUsUnit* GetLeaderUpgradeType(const IKelmoraObjectMap* map, const CKelmoraID& unitId);
// The type the unit rises to once its experience is full; null before.
IUsUnit* GetUnitUpgradeType(const IKelmoraObjectMap* map, const CPlayerBuildings* buildings,
                            const CKelUnit* unit);
// True when the unit cannot rise further (also without a player, and for
// summons, nobles and guardians).
bool IsUnitUpgradeBlocked(const IKelmoraObjectMap* map, const CKelmoraID* playerId, const CKelmoraID& unitId);
// The leader upgrades (modifier identifiers) that the player's lord offers
// the leader now: of its level and not yet carried.
bool GetLeaderUpgradeChoices(std::vector<CKelmoraID>* list, const CKelmoraID& unitId,
                             const CKelmoraID& playerId, const IKelmoraObjectMap* map);
// The gifts the player is offered for the leader: the choices above, less
// those that would give him nothing he has not already (banners to a
// leader who carries them). The server and the computer players keep the
// whole choice.
bool GetOfferedLeaderUpgrades(std::vector<CKelmoraID>* list, const CKelmoraID& unitId,
                              const CKelmoraID& playerId, const IKelmoraObjectMap* map);
