#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// What a map offers between its objects. The ground of every map, the
// skirmish maps' and the campaign chapters', is not mostly open plain
// (forests, water and mountains shape the ways), and a road leads from
// beside every one of its cities to beside another; every village bears a
// name of its own in German and French as well as in English. One finding
// per fault; needs the game data loaded.
std::vector<std::string> FindMapVarietyFaults(const CKelmoraScenarioMap& map);

// The share of a map's cells, in percent, that may be plain ground (a
// lord's own land counts by its ground), but for open land (MapGround.h).
inline constexpr int kMapVarietyPlainPercent = 70;
