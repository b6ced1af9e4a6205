#pragma once

#include "Base/Containers/SmartPtr.h"
#include "ImgLib/City/CapitalLayerGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TGlobalTable;

// The capitals' picture layers of the four playable races, filled once at
// start-up from "capital.dat": per race a base group and one group per
// building. Groups added under another race go to the undead's list; no
// other race finds any.
class CapitalLayerData
{
public:
  // The program's instance, made on first use.
  static SmartPtr<CapitalLayerData> Get();
  // Drops the program's instance (program end, tests).
  static void Release();

  // race: the race constant's identifier.
  CapitalLayerGroup* FindGroup(std::int32_t race, const std::optional<CKelmoraID>& building) const;
  CapitalLayerGroup* AddGroup(std::int32_t race, const std::optional<CKelmoraID>& building);
  void GetGroups(std::int32_t race, std::vector<CapitalLayerGroup*>& groups) const;
  // True when the buildings of all groups, sorted, are exactly the building
  // types of the table, each once.
  bool CheckBuildings(const TGlobalTable* buildings) const;
  // The four races in the file's order: heretic, human, dwarf, undead.
  static std::vector<std::int32_t> Races();

private:
  using Groups = std::vector<std::unique_ptr<CapitalLayerGroup>>;
  const Groups* FindList(std::int32_t race) const;

  std::map<std::int32_t, Groups> m_races;
};
