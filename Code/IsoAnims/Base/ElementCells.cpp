/*
 * Looks up a map element by identifier and works out the cell where its animation happens.
 * FindElement accepts an element only if it has both a position and a size, so the callers
 * dereference both without checks of their own.
 */
#include "IsoAnims/Base/ElementCells.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
constexpr MapPosition kNowhere{-1, -1};

const IMapElement* FindElement(const IKelmoraObjectMap* objectMap, const CKelmoraID& id)
{
  const IMapElement* element = FindObjectAs<IMapElement>(objectMap, &id);
  return element != nullptr && element->GetPosition() != nullptr && element->GetSize() != nullptr ? element
                                                                                                  : nullptr;
}
}

MapPosition ElementCell(const IKelmoraObjectMap* objectMap, const CKelmoraID& id)
{
  const IMapElement* element = FindElement(objectMap, id);
  return element != nullptr ? *element->GetPosition() : kNowhere;
}

MapPosition ElementFarCorner(const IKelmoraObjectMap* objectMap, const CKelmoraID& id)
{
  const IMapElement* element = FindElement(objectMap, id);
  if (element == nullptr)
    return kNowhere;
  // The last cell still inside the element: position (10, 5) with size 4 x 4 gives (13, 8), and
  // size 1 x 1 gives the position itself.
  return MapPosition{element->GetPosition()->x + element->GetSize()->width - 1,
                     element->GetPosition()->y + element->GetSize()->height - 1};
}

MapPosition StackPlace(const IKelmoraObjectMap* objectMap, const CKelmoraID& stackId)
{
  // If the stack is inside something that cannot be found, the result is (-1, -1), not the stack's
  // own cell.
  const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, &stackId);
  if (stack != nullptr && stack->GetInsideId() != nullptr)
    return ElementFarCorner(objectMap, *stack->GetInsideId());
  return ElementCell(objectMap, stackId);
}
