#pragma once

#include "Base/CKelmoraID.h"

class CKelStack;
class IKelmoraObjectMap;
class LRaceCategory;
class IUsUnit;

// What the animations read of a stack's leader: the unit type (chain top)
// and its id (invalid without a leader).
IUsUnit* LeaderType(const CKelStack* stack, const IKelmoraObjectMap* objectMap);
CKelmoraID LeaderTypeId(const CKelStack* stack, const IKelmoraObjectMap* objectMap);
// The race category of the stack's owner; null without an owner or race.
const LRaceCategory* OwnerRace(const CKelStack* stack, const IKelmoraObjectMap* objectMap);
