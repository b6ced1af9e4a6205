/*
 * Keeps one ordered list of owned layer groups per race behind a shared instance that is made on
 * demand. AddGroup fills the lists; FindGroup, GetGroups and CheckBuildings read them through
 * FindList, which never creates an entry for an unknown race. Group pointers handed out stay owned
 * by the lists, so they must not be used after the instance is gone.
 */
#include "ImgLib/City/CapitalLayerData.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/IKelObject.h"
#include "Data/Loading/TGlobalTable.h"

#include <algorithm>

namespace
{
SmartPtr<CapitalLayerData>& Instance()
{
  // The holder itself is never deleted, so Release can empty it at program end whatever the order
  // in which static objects are destroyed.
  static auto* instance = new SmartPtr<CapitalLayerData>;
  return *instance;
}

bool IsPlayableRace(std::int32_t race)
{
  const std::vector<std::int32_t> races = CapitalLayerData::Races();
  return std::find(races.begin(), races.end(), race) != races.end();
}
}

SmartPtr<CapitalLayerData> CapitalLayerData::Get()
{
  SmartPtr<CapitalLayerData>& instance = Instance();
  if (!instance)
    instance.Reset(new CapitalLayerData);
  return instance;
}

void CapitalLayerData::Release()
{
  Instance().Reset();
}

std::vector<std::int32_t> CapitalLayerData::Races()
{
  return {LRaceCategory::L_HERETIC.GetId(), LRaceCategory::L_HUMAN.GetId(), LRaceCategory::L_DWARF.GetId(),
          LRaceCategory::L_UNDEAD.GetId()};
}

const CapitalLayerData::Groups* CapitalLayerData::FindList(std::int32_t race) const
{
  const auto found = m_races.find(race);
  return found == m_races.end() ? nullptr : &found->second;
}

CapitalLayerGroup* CapitalLayerData::FindGroup(std::int32_t race,
                                               const std::optional<CKelmoraID>& building) const
{
  const Groups* groups = FindList(race);
  if (!groups)
    return nullptr;
  // An empty optional equals only another empty one, so passing no building finds the base group.
  // If a building was added twice, the first group wins.
  for (const auto& group : *groups)
    if (group->GetBuilding() == building)
      return group.get();
  return nullptr;
}

CapitalLayerGroup* CapitalLayerData::AddGroup(std::int32_t race, const std::optional<CKelmoraID>& building)
{
  if (!IsPlayableRace(race))
    race = LRaceCategory::L_UNDEAD.GetId();
  Groups& groups = m_races[race];
  // The list holds pointers, so the returned group keeps its address when the vector grows.
  groups.push_back(std::make_unique<CapitalLayerGroup>(building));
  return groups.back().get();
}

void CapitalLayerData::GetGroups(std::int32_t race, std::vector<CapitalLayerGroup*>& groups) const
{
  if (const Groups* list = FindList(race))
    for (const auto& group : *list)
      groups.push_back(group.get());
}

bool CapitalLayerData::CheckBuildings(const TGlobalTable* buildings) const
{
  if (!buildings)
    return false;
  std::vector<CKelmoraID> grouped;
  for (const std::int32_t race : Races())
    if (const Groups* groups = FindList(race))
      for (const auto& group : *groups)
        if (group->GetBuilding())
          grouped.push_back(*group->GetBuilding());
  std::vector<CKelmoraID> types;
  for (const auto& entry : *buildings)
    types.push_back(entry.first);
  // Sorting removes the order but keeps duplicates: groups B, A match a table of A, B, while A, A,
  // B does not.
  std::sort(grouped.begin(), grouped.end());
  std::sort(types.begin(), types.end());
  return grouped == types;
}
