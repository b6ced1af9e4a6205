#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class IKelmoraObjectMap;

// What the hire screen offers a player: the unit types the screen is given,
// completed and filtered as the screen shows them, and whether each may be
// hired now (which decides only how it looks: the refusal is the hiring
// group's).
enum class HireMode
{
  Leaders,
  Soldiers
};

// Leaders: the race's noble joins the list, once, when the race names a
// leader and that unit type is a noble. Soldiers: the race's sideshow
// soldier joins, once, when it cannot lead a stack and is a racial soldier
// of level 1; then every racial soldier above level 1, or whose enrolment
// building is a unit building of a level above the scenario's highest unit
// level, leaves the list.
void CompleteHireList(std::vector<CKelmoraID>& list, HireMode mode, const IKelmoraObjectMap* map,
                      const CKelmoraID& playerId);

// A leader of level 1, a noble only while the player holds a guild; any
// other unit type when it is no racial soldier, or is one of level 1 whose
// enrolment building, if it names one, the player holds.
bool IsHireAvailable(const CKelmoraID& unitType, const IKelmoraObjectMap* map, const CKelmoraID& playerId);
