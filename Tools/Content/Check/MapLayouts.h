#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

class CKelmoraScenarioMap;

// Whether the maps are laid out each its own way: no two share more than a
// third of their object positions (the cells of cities, sites, ruins,
// crystals, landmarks, bags and stacks, of the map with fewer of them).
// The skirmish maps, each laid out from one frame turned for every lord,
// are measured against the chapters but not yet against one another.
class MapLayouts
{
public:
  // skirmish: the map is played on its own.
  void AddScenario(const CKelmoraScenarioMap& map, bool skirmish);

  // One finding for each pair of maps that shares too many positions.
  std::vector<std::string> Findings() const;

private:
  struct Layout
  {
    std::string name;
    std::set<std::pair<int, int>> cells;
    bool skirmish = false;
  };
  std::vector<Layout> m_layouts;
};
