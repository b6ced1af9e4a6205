#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

class CKelmoraScenarioMap;

// Whether the maps are laid out each its own way: no two share more than a
// third of their object positions (the cells of cities, sites, ruins,
// crystals, landmarks, bags and stacks, of the map with fewer of them),
// campaign chapters and skirmish maps alike.
class MapLayouts
{
public:
  void AddScenario(const CKelmoraScenarioMap& map);

  // One finding for each pair of maps that shares too many positions.
  std::vector<std::string> Findings() const;

private:
  struct Layout
  {
    std::string name;
    std::set<std::pair<int, int>> cells;
  };
  std::vector<Layout> m_layouts;
};
