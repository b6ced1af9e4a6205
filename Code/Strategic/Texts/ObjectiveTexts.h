#pragma once

#include "Base/Strings/ky_string.h"

class CKelmoraID;
class IKelmoraObjectMap;

// The scenario's objective in words, and how far a player has turned the
// land into its race's terrain.

struct TerrainProgress
{
  int own = 0;      // cells of the player's race terrain
  int total = 0;    // all counted cells
  int required = 0; // the share the objective asks, in percent
  int percent = 0;  // own x 100 / total; 0 for a map without counted cells
};
// The percentage the begin-turn report shows: own x 100 / total, but never
// below the share asked once the player holds that share of the cells.
int ShownTerrainPercent(int own, int total, int required);
// False when the map cannot be counted.
bool GetTerrainProgress(const IKelmoraObjectMap* map, const CKelmoraID* playerId, int required,
                        TerrainProgress& progress);
// The objective as the briefing states it: the city to take, the stack to
// destroy, the ruin to loot, the share of land to turn (with the player's
// share now), or that there is none; empty for another objective.
ky_string& ObjectiveText(const IKelmoraObjectMap* map, const CKelmoraID* playerId, ky_string& out);
// The player's share of land when the objective is to turn the land; a
// player who holds the share asked is never shown less than it, whatever
// the rounding. False, with the text untouched, for another objective.
bool TerrainProgressText(const IKelmoraObjectMap* map, const CKelmoraID* playerId, ky_string& out);
