#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

class CFortificationList;
class CKelPlayerList;
class CKelmoraPlan;
class CScenarioInfo;
class TLordType;
class TRaceType;

namespace terramaker
{
// The capital of a new player covers 5 x 5 cells from its cell.
inline constexpr int kCapitalSide = 5;
// The items every new capital holds.
inline constexpr const char* kCapitalItemType = "G000IG0006";
inline constexpr int kCapitalItemCount = 3;

// The lord type of that identifier and its race, when both are in the game
// data and the race is one of the four playable ones whose guardian and
// first leader are unit types; false otherwise.
bool FindPlayableLord(const CKelmoraID& lordTypeId, const TLordType** lord, const TRaceType** race);

// The containers a new player goes into.
struct PlayerContainers
{
  CScenarioInfo* info = nullptr;
  CKelPlayerList* players = nullptr;
  CFortificationList* forts = nullptr;
  CKelmoraPlan* plan = nullptr;
};

// Adds a player of the lord type with a complete starting position: the
// player drawn from its race's names, descriptions and faces, its race in
// the race order, its capital at the cell on its race's land with the
// race's guardian, a stack led by the race's first leader, three capital
// items, diplomacy with every earlier player and 100 gold. The first step
// that fails answers false and leaves what was done.
bool AddNewPlayer(IKelmoraObjectMap* map, const PlayerContainers& into, const CKelmoraID& lordTypeId,
                  const MapPosition& cell);
}
