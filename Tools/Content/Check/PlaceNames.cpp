/*
 * Collects the English place names of the scenarios one by one and looks for repeats. AddScenario
 * answers for repeats within its own map at once, while Findings compares the maps and is complete
 * only after the last one has been added.
 */
#include "Content/Check/PlaceNames.h"

#include "Content/Check/PlaceGround.h"
#include "Content/Scenarios/ScenarioDescription.h"

#include <utility>

std::vector<std::string> PlaceNames::AddScenario(const ScenarioDescription& description)
{
  const std::string map = ScenarioEnglishName(description);
  m_maps.push_back(map);
  std::map<std::string, int> counts;
  for (const ScenarioDescription::Object& object : description.objects)
  {
    const std::string name = PlaceEnglishName(object);
    if (!name.empty())
    {
      // The local count is needed beside the member: m_mapsByName holds a set of maps, in which a
      // second place of the same name on one map leaves no trace.
      ++counts[name];
      m_mapsByName[name].insert(map);
    }
  }
  std::vector<std::string> findings;
  for (const auto& [name, count] : counts)
  {
    if (count > 1)
    {
      findings.push_back("the map holds " + std::to_string(count) + " places named " + name);
    }
  }
  return findings;
}

std::vector<std::string> PlaceNames::Findings() const
{
  std::map<std::pair<std::string, std::string>, std::string> shared;
  for (const auto& [name, maps] : m_mapsByName)
  {
    for (auto first = maps.begin(); first != maps.end(); ++first)
    {
      // Starting after the first map meets each pair once and never pairs a map with itself: A, B
      // and C give A-B, A-C and B-C.
      for (auto second = std::next(first); second != maps.end(); ++second)
      {
        std::string& names = shared[{*first, *second}];
        names += (names.empty() ? "" : ", ") + name;
      }
    }
  }
  std::vector<std::string> findings;
  for (const auto& [maps, names] : shared)
  {
    findings.push_back("the maps " + maps.first + " and " + maps.second + " share the place names " + names);
  }
  return findings;
}
