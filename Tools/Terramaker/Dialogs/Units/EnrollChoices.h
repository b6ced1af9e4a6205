#pragma once

#include "Base/CKelmoraID.h"

#include <functional>
#include <string>
#include <vector>

class IKelmoraObjectMap;
class IUsSoldier;
class CTurnNumber;
class LRaceCategory;

namespace terramaker
{
// The unit types the editor's dialogs offer for enrolment, walked in the
// game's unit table order.

// The soldier of the game's unit type, or null.
IUsSoldier* FindSoldierType(const CKelmoraID& typeId);
// The race category of the type's race, null without race.
const LRaceCategory* SoldierRaceCategory(const CKelmoraID& typeId);
// The race id of the type, null without race.
const CKelmoraID* SoldierRaceId(const CKelmoraID& typeId);

enum class EnrollKind
{
  // Soldiers that lead stacks, no guardians.
  Leaders,
  // Soldiers that lead no stack and guard nothing, of any race.
  Soldiers,
  // Every soldier that guards nothing, leaders too.
  AllSoldiers,
};

// The types of the kind that the filter keeps (none: all), in table order.
std::vector<CKelmoraID> ListEnrollTypes(EnrollKind kind,
                                        const std::function<bool(const CKelmoraID&)>& keep = nullptr);

// Whether the type's race is that race id; a null id asks for types
// without race.
bool IsOfRace(const CKelmoraID& typeId, const CKelmoraID* raceId);

// The first player of the scenario whose race is the type's race; invalid
// when the type has no race or no player has it.
CKelmoraID FindPlayerOfRace(const IKelmoraObjectMap* map, const CKelmoraID& typeId);

// The turn new units of the scenario are made in: its current turn.
CTurnNumber EditorCreationTurn(const IKelmoraObjectMap* map);

// A leader's name for a new leader of the type: one of its race's names, or
// the fallback for a type without race.
std::string ProposeEditorLeaderName(const CKelmoraID& typeId, const char* fallback);
}
