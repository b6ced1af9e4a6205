#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// The ground a map's name calls for: a pass or a mine among mountains, a
// ford or a lake by water, a desert or fields in the open, graves or a
// night under trees; a name that calls for nothing is mixed ground.
enum class MapGroundKind
{
  Mixed,
  Mountain,
  Water,
  Open,
  Forest
};

// The kind of ground of the map of that English name.
MapGroundKind GroundKindOfMap(const std::string& englishName);

// The share of a map's cells, in percent, that may be plain ground (a
// lord's own land counts by its ground): open land may be plainer than the
// rest.
int PlainPercentOfKind(MapGroundKind kind);

// The map's ground against its name's kind: mountains, water or forest
// that fall short of the share the name calls for, or woods and water on
// open land. One finding per share; needs the game data loaded.
std::vector<std::string> FindMapGroundFaults(const CKelmoraScenarioMap& map);
