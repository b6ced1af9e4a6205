/*
 * Finds the cells a path search starts and ends on and marks what other stacks mean for it in two
 * cell masks. Both ends use the far corner of a city, and the goal also that of a ruin or site,
 * when the stack or the target lies within one. MarkStackCells walks the stack list, lets
 * ClassifyStackForPlayer sort out the stacks that matter, and only sets bits, so the masks must be
 * ready before the call.
 */
#include "Server/Rules/StackPathCells.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/CellMask.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Server/Rules/StackEncounters.h"

namespace
{
// The element of that type covering the cell, as a map element; null when none.
const IMapElement* ElementAt(const IKelmoraObjectMap* map, const CKelmoraPlan* plan, const MapPosition& cell,
                             int type)
{
  return plan != nullptr ? FindObjectAs<IMapElement>(map, plan->FindObjectAt(cell, type)) : nullptr;
}

// The city of a stack standing on the cell inside it.
const IMapElement* CityOfStackAt(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                                 const MapPosition& cell)
{
  const CKelStack* stack =
      plan != nullptr ? FindObjectAs<CKelStack>(map, plan->FindObjectAt(cell, CKelStack::kIdType)) : nullptr;
  return stack != nullptr ? FindObjectAs<IMapElement>(map, stack->GetInsideId()) : nullptr;
}

// Closes a three by three square: a stack at {5, 5} closes {4, 4} to {6, 6}.
void MarkZone(uint8_t* blocked, const MapPosition& cell)
{
  SetCellMaskBit(blocked, cell, true);
  for (const MapPosition& offset : kStepNeighbourOffsets)
  {
    SetCellMaskBit(blocked, Offset(cell, offset), true);
  }
}
}

MapPosition GetFarCorner(const IMapElement& element)
{
  const MapPosition& position = *element.GetPosition();
  const MapSize& size = *element.GetSize();
  // The position is itself the first cell, hence the minus one: a 4 by 4 element at {10, 4} ends
  // at {13, 7}.
  return {position.x + size.width - 1, position.y + size.height - 1};
}

MapPosition GetPathStartCell(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const IMapElement* city = FindObjectAs<IMapElement>(map, stack.GetInsideId());
  return city != nullptr ? GetFarCorner(*city) : *stack.GetPosition();
}

MapPosition GetPathGoalCell(const IKelmoraObjectMap* map, const MapPosition& target)
{
  if (IsCellEnterable(map, nullptr, target))
  {
    return target;
  }
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  // The order is the precedence: the first entry that is not null gives the goal.
  const IMapElement* covering[] = {
      ElementAt(map, plan, target, CFortification::kIdType),
      CityOfStackAt(map, plan, target),
      ElementAt(map, plan, target, CKelRuin::kIdType),
      ElementAt(map, plan, target, CKelSite::kIdType),
  };
  for (const IMapElement* element : covering)
  {
    if (element != nullptr)
    {
      return GetFarCorner(*element);
    }
  }
  return target;
}

void MarkStackCells(const IKelmoraObjectMap* map, const StackPathMarking& marking, uint8_t* blocked,
                    uint8_t* passable)
{
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
  {
    return;
  }
  for (const CKelmoraID& stackId : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
    // Leaving out the mover matters for the city test below: the city it stands in is not closed
    // on its own account.
    if (stack == nullptr || (marking.mover != nullptr && stackId == *marking.mover))
    {
      continue;
    }
    const MapPosition& cell = *stack->GetPosition();
    if (stack->GetInsideId() != nullptr)
    {
      // A city holding a stack cannot be the end of a walk that may not end.
      const IMapElement* city = FindObjectAs<IMapElement>(map, stack->GetInsideId());
      // The owner plays no part here, so a stack of the player's own closes the corner too. Stacks
      // inside cities lay no zone.
      if (marking.avoidGoal && city != nullptr && GetFarCorner(*city) == marking.goal)
      {
        SetCellMaskBit(blocked, marking.goal, true);
      }
      continue;
    }
    // Asked with true whatever the mover knows, because otherwise hidden stacks would come back
    // with an empty standing and never reach the passable mask.
    const StackStanding standing = ClassifyStackForPlayer(map, marking.player, stackId, true);
    if (!standing.blocking && !standing.allied)
    {
      continue;
    }
    if (stack->IsInvisible() && !marking.seesInvisible)
    {
      SetCellMaskBit(passable, cell, true);
      continue;
    }
    // A stack on the goal keeps its zone open, or the mover could not reach the target it was sent
    // to.
    const bool zoneCloses = !(cell == marking.goal) || marking.avoidGoal;
    // An invisible stack the mover knows of, like a visible ally, leaves both masks as they are.
    if (!standing.allied && marking.closeZones && zoneCloses && !stack->IsInvisible())
    {
      MarkZone(blocked, cell);
    }
  }
}
