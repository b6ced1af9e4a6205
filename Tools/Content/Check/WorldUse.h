#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class CKelmoraScenarioMap;

// What the sample scenarios together make of the world the game data
// offers: every neutral unit type, item type, landmark type and lord is
// placed or chosen somewhere (a neutral type standing in a stack, a city or
// a ruin, or hired at a camp; an item carried, lying, guarded or sold), each
// race's capitals bear one name of their own, and within a scenario no two
// mage towers sell the same spells and no two camps offer the same units.
class WorldUse
{
public:
  // Reads the unit, item, landmark and lord tables of the built data folder;
  // false with a reason when one cannot be read.
  bool Load(const std::string& folder, std::string& error);

  // Notes what the scenario places; answers the scenario's own findings.
  std::vector<std::string> AddScenario(const CKelmoraScenarioMap& map);

  // What no scenario added uses, and the capital names that a race shares
  // or varies.
  std::vector<std::string> Findings() const;

private:
  struct Unused
  {
    const char* what;
    std::set<std::string> offered;
  };

  void NoteUse(const std::string& id);

  std::vector<Unused> m_kinds;
  std::set<std::string> m_used;
  std::map<std::string, std::set<std::string>> m_capitalNamesByRace;
  std::map<std::string, std::set<std::string>> m_racesByCapitalName;
};
