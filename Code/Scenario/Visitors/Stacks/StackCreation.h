#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

class CKelStack;
class CKelUnit;
class CKelStackList;
class CKelUnitList;
class CKelmoraPlan;
class CScenarioVisitor;
class CTurnNumber;
class IKelmoraObjectMap;

// The making of a new stack around a new leader unit, shared by the visitors
// that create stacks.

// Whether CreateListedUnit would succeed: a unit type of the game data, a
// valid creation turn and a free identifier for the new unit.
bool CanCreateListedUnit(const IKelmoraObjectMap* map, const CKelUnitList* units, const CKelmoraID& typeId,
                         const CTurnNumber& creationTurn);
// A new unit of the type under the unit list's next identifier, in the map
// and the list; null at the first step that refuses (the steps before stay
// done).
CKelUnit* CreateListedUnit(IKelmoraObjectMap* map, CKelUnitList* units, const CKelmoraID& typeId,
                           const CTurnNumber& creationTurn);

// The unit type when it is a unit type of the game data that leads stacks;
// the invalid identifier otherwise.
CKelmoraID FindStackLeaderType(const CKelmoraID& typeId);

// Whether CreateStack would succeed with the scenario's unit list, stack list
// and plan: a leader type (valid), a valid creation turn, new unit and stack
// identifiers that are free, the stack's cell inside the map with no stack
// in the plan there, and an owner that is none or a player of the map.
bool CanCreateStack(const IKelmoraObjectMap* map, const CKelmoraID& leaderType,
                    const CTurnNumber& creationTurn, const CKelmoraID* ownerId, const MapPosition& position);

// Creates the leader unit and the stack, lists both and enters the stack in
// the plan; the new stack, or null at the first step that refuses (the steps
// before stay done).
CKelStack* CreateStack(IKelmoraObjectMap* map, CKelUnitList* units, CKelStackList* stacks, CKelmoraPlan* plan,
                       const CKelmoraID& leaderType, const CTurnNumber& creationTurn,
                       const CKelmoraID* ownerId, const MapPosition& position);
