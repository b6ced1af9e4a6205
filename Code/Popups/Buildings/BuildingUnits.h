#pragma once

class CKelmoraID;
class IUsUnit;
class TBuildingType;
class TRaceType;

// The unit types a capital building is tied to.

// The race's soldier of the sideshow branch when this building enrols it,
// else null.
IUsUnit* FindEnrolledSoldier(const TRaceType* race, const CKelmoraID& building);
// A unit building tied to a unit type (the upgrade building of one, or the
// enrolment building of the race's sideshow soldier) whose level lies above
// the scenario's unit level limit.
bool IsAboveLevelLimit(const TBuildingType& building, const TRaceType* race, int maxUnitLevel);
