/*
 * Collects complaints about a map as sentences: too much plain ground, cities that no road joins
 * to another city, and villages whose German or French name equals the English one. The road check
 * turns each city into the set of cells around its footprint, then floods over road cells until it
 * meets another city's set. The three checks are independent and append to one shared list, so an
 * empty result means that none complained. A missing city list or terrain ends its check without a
 * finding.
 */
#include "Content/Check/MapVariety.h"

#include "Content/Check/MapGround.h"
#include "Scenario/CScenarioInfo.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/IMapElement.h"

#include <deque>
#include <set>
#include <utility>

namespace
{
std::string VarietyIdText(const CKelmoraID* id)
{
  char text[16];
  return id != nullptr ? id->ToString(text) : "";
}

using VarietyCell = std::pair<int, int>;

// The cells beside a footprint, on its four sides.
std::set<VarietyCell> FootprintBorder(const IMapElement& element)
{
  // A 2 by 2 footprint at 5,5 gives eight cells, such as 5,4 and 7,6, but not the corner cell 4,4.
  // Cells may fall outside the map, which does no harm because they are only compared with road
  // cells.
  std::set<VarietyCell> cells;
  const MapPosition* at = element.GetPosition();
  const MapSize* size = element.GetSize();
  if (at == nullptr || size == nullptr)
  {
    return cells;
  }
  for (int i = 0; i < size->width; ++i)
  {
    cells.insert({at->x + i, at->y - 1});
    cells.insert({at->x + i, at->y + size->height});
  }
  for (int i = 0; i < size->height; ++i)
  {
    cells.insert({at->x - 1, at->y + i});
    cells.insert({at->x + size->width, at->y + i});
  }
  return cells;
}

std::set<VarietyCell> RoadCells(const CKelmoraScenarioMap& map)
{
  std::set<VarietyCell> cells;
  const CKelRoadList* roads = GetRoadList(&map);
  if (roads == nullptr)
  {
    return cells;
  }
  for (auto it = roads->Begin(); it != roads->End(); ++it)
  {
    const CKelRoad* road = FindObjectAs<CKelRoad>(&map, &*it);
    if (road != nullptr && road->GetPosition() != nullptr)
    {
      cells.insert({road->GetPosition()->x, road->GetPosition()->y});
    }
  }
  return cells;
}

// Whether the roads beside the first border lead to a cell beside another.
bool JoinedByRoad(const std::set<VarietyCell>& roads, const std::set<VarietyCell>& own,
                  const std::vector<std::set<VarietyCell>>& others)
{
  // Breadth-first flood. A cell enters seen in the same test that queues it, so it is queued once
  // and a ring of roads cannot keep the search running.
  std::deque<VarietyCell> open;
  std::set<VarietyCell> seen;
  for (const VarietyCell& cell : own)
  {
    if (roads.count(cell) != 0 && seen.insert(cell).second)
    {
      open.push_back(cell);
    }
  }
  while (!open.empty())
  {
    const VarietyCell cell = open.front();
    open.pop_front();
    for (const std::set<VarietyCell>& other : others)
    {
      // The first border is told apart by address, so it must be an element of others and not a
      // copy, which would match itself at once. A road cell that touches two cities joins them
      // without a step.
      if (&other != &own && other.count(cell) != 0)
      {
        return true;
      }
    }
    for (const VarietyCell& step :
         {VarietyCell{1, 0}, VarietyCell{-1, 0}, VarietyCell{0, 1}, VarietyCell{0, -1}})
    {
      const VarietyCell next{cell.first + step.first, cell.second + step.second};
      if (roads.count(next) != 0 && seen.insert(next).second)
      {
        open.push_back(next);
      }
    }
  }
  return false;
}

void FindCitiesOffRoads(const CKelmoraScenarioMap& map, std::vector<std::string>& findings)
{
  const CFortificationList* cities = GetFortificationList(&map);
  if (cities == nullptr)
  {
    return;
  }
  std::vector<std::set<VarietyCell>> borders;
  // ids[i] names the city of borders[i]. Both grow together, and a city that is not found is left
  // out of both.
  std::vector<CKelmoraID> ids;
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CFortification* city = FindObjectAs<CFortification>(&map, &*it);
    if (city != nullptr)
    {
      borders.push_back(FootprintBorder(*city));
      ids.push_back(*it);
    }
  }
  const std::set<VarietyCell> roads = RoadCells(map);
  // A lone city has no other to reach and is passed over. With two or more, a map without roads
  // gives a finding for each.
  for (std::size_t i = 0; i < borders.size() && borders.size() > 1; ++i)
  {
    if (!JoinedByRoad(roads, borders[i], borders))
    {
      findings.push_back("the city " + VarietyIdText(&ids[i]) + " is joined by no road to another city");
    }
  }
}

void FindPlainMaps(const CKelmoraScenarioMap& map, std::vector<std::string>& findings)
{
  const CKelmoraMap* terrain = GetKelmoraMap(&map);
  if (terrain == nullptr)
  {
    return;
  }
  int plain = 0;
  int cells = 0;
  for (int y = 0; y < terrain->GetSide(); ++y)
  {
    for (int x = 0; x < terrain->GetSide(); ++x)
    {
      LGroundCategory ground;
      // Cells whose ground cannot be read count neither as plain nor in the total.
      if (terrain->GetGround(&ground, {x, y}, &map))
      {
        ++cells;
        plain += ground == LGroundCategory::L_PLAIN ? 1 : 0;
      }
    }
  }
  const CScenarioInfo* info = GetScenarioInfo(&map);
  // The English map name selects the limit, so renaming a map can change its result.
  const int most = info != nullptr
                       ? PlainPercentOfKind(GroundKindOfMap(info->GetNameText().English().c_str()))
                       : kMapVarietyPlainPercent;
  // Multiplying instead of dividing keeps the test exact: with a limit of 70, 70 plain cells of
  // 100 pass (7000 > 7000 is false) and 71 do not.
  if (cells > 0 && plain * 100 > cells * most)
  {
    findings.push_back(std::to_string(plain * 100 / cells) + " % of the cells are plain (at most " +
                       std::to_string(most) + " %)");
  }
}

void FindEnglishOnlyVillages(const CKelmoraScenarioMap& map, std::vector<std::string>& findings)
{
  const CFortificationList* cities = GetFortificationList(&map);
  if (cities == nullptr)
  {
    return;
  }
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CKelmoraID& id = *it;
    const CKelVillage* village = FindObjectAs<CKelVillage>(&map, &id);
    const CScenarioText* name = village != nullptr ? village->GetNameText() : nullptr;
    // One match is enough: a village with its own German name is still reported when its French
    // name equals the English.
    if (name != nullptr && (name->German() == name->English() || name->French() == name->English()))
    {
      findings.push_back("the village " + VarietyIdText(&id) + " is named \"" + name->English().c_str() +
                         "\" in English only");
    }
  }
}
}

std::vector<std::string> FindMapVarietyFaults(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  FindPlainMaps(map, findings);
  FindCitiesOffRoads(map, findings);
  FindEnglishOnlyVillages(map, findings);
  return findings;
}
