#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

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
}

bool VisitScenarioContainers(CScenarioVisitor* visitor, IKelmoraObjectMap* objectMap, int mode)
{
  if (visitor == nullptr || objectMap == nullptr)
  {
    return false;
  }
  // A scenario that lacks a container is refused before any is visited.
  const CKelmoraScenario* root = GetScenarioRoot(objectMap);
  if (root == nullptr)
  {
    return false;
  }
  for (int slot : kDispatchOrder)
  {
    if (FindContainer(objectMap, *root, slot) == nullptr)
    {
      return false;
    }
  }
  // A visitor may replace objects of the map, even a container: each one is
  // found again when its turn comes, and a pass whose next container has
  // gone stops there.
  for (int slot : kDispatchOrder)
  {
    root = GetScenarioRoot(objectMap);
    IKelScenarioObserver* container = root != nullptr ? FindContainer(objectMap, *root, slot) : nullptr;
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
