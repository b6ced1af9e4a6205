#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <cstdint>

class CKelStack;
class CKelmoraID;
class IKelmoraObjectMap;
class IMapElement;

// The cells a stack's path starts and ends at, and the cell masks that the
// other stacks lay over the path search.

// The last cell of an element's footprint on both axes.
MapPosition GetFarCorner(const IMapElement& element);
// A stack leaves a city through the city's far corner; any other stack
// starts on its own cell.
MapPosition GetPathStartCell(const IKelmoraObjectMap* map, const CKelStack& stack);
// The target when a stack could enter it; else the far corner of the city
// covering it (or holding the stack that stands there), of the ruin or of
// the site covering it; else the target.
MapPosition GetPathGoalCell(const IKelmoraObjectMap* map, const MapPosition& target);

// What the other stacks mean for one search of the moving stack.
struct StackPathMarking
{
  const CKelmoraID* mover = nullptr;
  const CKelmoraID* player = nullptr;
  MapPosition goal;
  // The mover knows of invisible stacks.
  bool seesInvisible = false;
  // Foreign visible stacks close their cell and the cells around it.
  bool closeZones = false;
  // The mover may not end on the goal (an illusion, or a noble without
  // life): stacks on the goal close their zone too.
  bool avoidGoal = false;
};
// Invisible stacks that the mover does not know of go into the passable
// mask (the search walks through them); the zones of foreign stacks, and
// with avoidGoal a goal that is a city's corner holding a stack, go into
// the blocked mask. Both masks are added to, not cleared.
void MarkStackCells(const IKelmoraObjectMap* map, const StackPathMarking& marking, uint8_t* blocked,
                    uint8_t* passable);
