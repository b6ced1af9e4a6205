/*
 * Collects the cells that hold objects on each map and then compares the maps pair by pair.
 * AddScenario stores one layout per call, and Findings works only on the layouts stored so far, so
 * all maps have to be added before it is asked. The cells are kept in sorted sets, which the
 * comparison depends on.
 */
#include "Content/Check/MapLayouts.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <algorithm>
#include <iterator>

namespace
{
// The lists yield either a plain identifier or a pair that starts with one. The two overloads let
// AddElementCells walk both with the same loop.
const CKelmoraID* LayoutId(const CKelmoraID& id)
{
  return &id;
}

// Lists that keep a flag beside each identifier.
template <class Flag> const CKelmoraID* LayoutId(const std::pair<const CKelmoraID, Flag>& entry)
{
  return &entry.first;
}

template <class List>
void AddElementCells(const CKelmoraScenarioMap& map, const List* list, std::set<std::pair<int, int>>& cells)
{
  // A map without this list simply adds no cells.
  if (list == nullptr)
  {
    return;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    // An identifier that leads to no map element, or to one without a position, is skipped.
    const IMapElement* element = FindObjectAs<IMapElement>(&map, LayoutId(*it));
    const MapPosition* at = element != nullptr ? element->GetPosition() : nullptr;
    if (at != nullptr)
    {
      // Two objects on the same cell are stored once, so the later counts are of cells rather than
      // of objects.
      cells.insert({at->x, at->y});
    }
  }
}
}

void MapLayouts::AddScenario(const CKelmoraScenarioMap& map)
{
  Layout layout;
  const CScenarioInfo* info = GetScenarioInfo(&map);
  // A map without info is still stored and compared, under an empty name.
  layout.name = info != nullptr ? info->GetNameText().English().c_str() : "";
  AddElementCells(map, GetFortificationList(&map), layout.cells);
  AddElementCells(map, GetSiteList(&map), layout.cells);
  AddElementCells(map, GetRuinList(&map), layout.cells);
  AddElementCells(map, GetCrystalList(&map), layout.cells);
  AddElementCells(map, GetLandmarkList(&map), layout.cells);
  AddElementCells(map, GetBagList(&map), layout.cells);
  AddElementCells(map, GetStackList(&map), layout.cells);
  m_layouts.push_back(std::move(layout));
}

std::vector<std::string> MapLayouts::Findings() const
{
  std::vector<std::string> findings;
  for (std::size_t a = 0; a < m_layouts.size(); ++a)
  {
    for (std::size_t b = a + 1; b < m_layouts.size(); ++b)
    {
      const Layout& first = m_layouts[a];
      const Layout& second = m_layouts[b];
      std::vector<std::pair<int, int>> shared;
      // set_intersection needs both ranges sorted in the same order, which the two sets of pairs
      // provide.
      std::set_intersection(first.cells.begin(), first.cells.end(), second.cells.begin(), second.cells.end(),
                            std::back_inserter(shared));
      const std::size_t fewer = std::min(first.cells.size(), second.cells.size());
      // Multiplying avoids the rounding of a division by three. With 12 cells on the smaller map,
      // 4 shared ones pass, as 12 > 12 is false, and 5 are reported, as 15 > 12.
      if (fewer > 0 && shared.size() * 3 > fewer)
      {
        findings.push_back("the maps " + first.name + " and " + second.name + " share " +
                           std::to_string(shared.size()) + " of " + std::to_string(fewer) +
                           " object positions");
      }
    }
  }
  return findings;
}
