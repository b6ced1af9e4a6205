#pragma once

#include "Scenario/Units/UnitQueries.h" // FindCreatedUnit

class CKelUnit;
class CKelmoraID;
class IKelmoraObjectMap;
class IUsSoldier;
class IUsUnit;

// Units of the scenario and unit types of the game data as the rules look
// them up.

// The unit type of the loaded game data, or null.
IUsUnit* FindGameUnitType(const CKelmoraID& typeId);
// The unit's modified type as a soldier; null for a null unit.
IUsSoldier* GetUnitSoldier(const CKelUnit* unit);
