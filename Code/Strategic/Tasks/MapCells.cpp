/*
 * Translates a screen point to a map cell and a cell to the stack or fortification on it, using
 * the engine for the first step and the map's plan for the rest. Ids are returned by value, and a
 * missing engine, plan or object gives an empty result.
 */
#include "Strategic/Tasks/MapCells.h"

#include "Engine/Map/CIsoEngine.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"

std::optional<MapPosition> CellUnderPoint(const POINT& point)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  SIsoCell cell;
  if (!engine || !engine->ScreenToCell(cell, point))
    return std::nullopt;
  return MapPosition{cell.x, cell.y};
}

std::optional<CKelmoraID> GetStackAtCell(const IKelmoraObjectMap* objectMap, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(objectMap);
  if (plan == nullptr)
    return std::nullopt;
  if (const CKelmoraID* id = plan->FindObjectAt(cell, CKelStack::kIdType))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, id);
    // A stack inside a fortification is not accepted from its plan entry. The search falls through
    // to the corner test below, so such a stack is found on the corner cell and not on the
    // fortification's other cells.
    if (stack != nullptr && stack->GetInsideId() == nullptr)
      return *id;
  }
  const std::optional<CKelmoraID> fortification = GetFortificationAtCell(objectMap, cell);
  if (!fortification || !(GetFortificationCorner(*fortification, objectMap) == cell))
    return std::nullopt;
  const CFortification* object = FindObjectAs<CFortification>(objectMap, &*fortification);
  if (object == nullptr || object->GetStackId() == nullptr)
    return std::nullopt;
  return *object->GetStackId();
}

std::optional<CKelmoraID> GetFortificationAtCell(const IKelmoraObjectMap* objectMap, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(objectMap);
  const CKelmoraID* id = plan != nullptr ? plan->FindObjectAt(cell, CFortification::kIdType) : nullptr;
  return id != nullptr ? std::optional<CKelmoraID>(*id) : std::nullopt;
}
