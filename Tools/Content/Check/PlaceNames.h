#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct ScenarioDescription;

// The names of the places of the maps (villages, ruins and sites, by their
// English names): every map's places are its own, so no two maps share a
// name and no map holds two places of one name. A place a story names is
// then found on the one map whose story it is.
class PlaceNames
{
public:
  // Notes the map's places; answers the names it holds more than once.
  std::vector<std::string> AddScenario(const ScenarioDescription& description);

  // Every two maps that share place names, with the names.
  std::vector<std::string> Findings() const;

private:
  // The maps in the order they were added, and the names of each.
  std::vector<std::string> m_maps;
  std::map<std::string, std::set<std::string>> m_mapsByName;
};
