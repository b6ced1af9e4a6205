#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace
{
constexpr int kDispatchOrder[CKelmoraScenario::kContainerCount] = {
    CKelmoraScenario::INFO,   CKelmoraScenario::MISSION,  CKelmoraScenario::PLAYERS,
    CKelmoraScenario::FORTS,  CKelmoraScenario::MAP,      CKelmoraScenario::PLAN,
    CKelmoraScenario::ROADS,  CKelmoraScenario::STACKS,   CKelmoraScenario::UNITS,
    CKelmoraScenario::LMARKS, CKelmoraScenario::ITEMS,    CKelmoraScenario::BAGS,
    CKelmoraScenario::SITES,  CKelmoraScenario::RUINS,    CKelmoraScenario::TOMBS,
    CKelmoraScenario::RODS,   CKelmoraScenario::CRYSTALS, CKelmoraScenario::SPELLS,
    CKelmoraScenario::CASTS,  CKelmoraScenario::DIPLO,    CKelmoraScenario::HINTS,
};

// The container of a slot: an observer under an identifier of the slot's
// kind, else null.
IKelScenarioObserver* FindContainer(const IKelmoraObjectMap* objectMap, const CKelmoraScenario& root,
                                    int slot)
{
  const CKelmoraID* id = root.GetContainerId(slot);
  if (id == nullptr || !id->IsValid() || id->GetType() != CKelmoraScenario::GetContainerIdType(slot))
  {
    return nullptr;
  }
  return FindObjectAs<IKelScenarioObserver>(objectMap, id);
}

// The root and the containers in dispatch order as one dispatch found them,
// with the map's stamp then and the identifiers the root gave.
struct SFoundContainers
{
  const IKelmoraObjectMap* map = nullptr;
  std::uint64_t stamp = 0;
  const CKelmoraScenario* root = nullptr;
  std::array<CKelmoraID, CKelmoraScenario::kContainerCount> ids{};
  std::array<IKelScenarioObserver*, CKelmoraScenario::kContainerCount> containers{};
};

// Whether the root still names the container of the dispatch slot i.
bool RootStillNames(const SFoundContainers& found, std::size_t i)
{
  const CKelmoraID* id = found.root->GetContainerId(kDispatchOrder[i]);
  return id != nullptr && *id == found.ids[i];
}

// The containers of the map. They are found again unless the last dispatch
// on this thread was over the same map, no object has entered or left it
// since, and the root names the same containers; false when the map has no
// root or lacks one of its containers.
bool FindContainers(const IKelmoraObjectMap* objectMap, SFoundContainers* found)
{
  thread_local SFoundContainers last;
  const std::uint64_t stamp = objectMap->GetMembershipStamp();
  bool same = last.map == objectMap && last.stamp == stamp;
  for (std::size_t i = 0; same && i < last.ids.size(); ++i)
  {
    same = RootStillNames(last, i);
  }
  if (!same)
  {
    last.map = nullptr;
    const CKelmoraScenario* root = GetScenarioRoot(objectMap);
    if (root == nullptr)
    {
      return false;
    }
    for (std::size_t i = 0; i < last.containers.size(); ++i)
    {
      last.containers[i] = FindContainer(objectMap, *root, kDispatchOrder[i]);
      if (last.containers[i] == nullptr)
      {
        return false;
      }
      last.ids[i] = *root->GetContainerId(kDispatchOrder[i]);
    }
    last.map = objectMap;
    last.stamp = stamp;
    last.root = root;
  }
  *found = last;
  return true;
}
}

bool VisitScenarioContainers(CScenarioVisitor* visitor, IKelmoraObjectMap* objectMap, int mode)
{
  if (visitor == nullptr || objectMap == nullptr)
  {
    return false;
  }
  // A scenario that lacks a container is refused before any is visited. The
  // containers are kept aside: a visitor may start a dispatch of its own.
  SFoundContainers found;
  if (!FindContainers(objectMap, &found))
  {
    return false;
  }
  // A visitor may replace objects of the map, even a container: once one
  // has, each container is found again when its turn comes, and a pass
  // whose next container has gone stops there.
  for (std::size_t i = 0; i < found.containers.size(); ++i)
  {
    IKelScenarioObserver* container = found.containers[i];
    if (objectMap->GetMembershipStamp() != found.stamp)
    {
      const CKelmoraScenario* root = GetScenarioRoot(objectMap);
      container = root != nullptr ? FindContainer(objectMap, *root, kDispatchOrder[i]) : nullptr;
    }
    if (container == nullptr || !container->Accept(visitor, mode))
    {
      return false;
    }
  }
  return true;
}

bool ApplyScenarioVisitor(CScenarioVisitor* visitor, IKelmoraObjectMap* objectMap, int mode)
{
  if (!VisitScenarioContainers(visitor, objectMap, CScenarioVisitor::kCheck))
  {
    return false;
  }
  if (mode == CScenarioVisitor::kCheck)
  {
    return true;
  }
  if (mode == CScenarioVisitor::kChange)
  {
    return VisitScenarioContainers(visitor, objectMap, CScenarioVisitor::kChange);
  }
  return false;
}
