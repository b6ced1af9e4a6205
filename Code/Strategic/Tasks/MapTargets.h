#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <functional>
#include <optional>

class CKelStack;
class IKelmoraObjectMap;

// What the player's selected stack may aim at on the map, as the map tasks
// decide it: the object a cell offers, the cursor it shows, what the
// target marker accepts.
struct MapTargetView
{
  IKelmoraObjectMap* map = nullptr;
  // The local player.
  const CKelmoraID* player = nullptr;
  // Objects with commands still to come are passed over.
  std::function<bool(const CKelmoraID&)> isBusy;
};

// The leader of a stack as the targets see it.
struct MapTargetLeader
{
  bool alive = false;
  bool noble = false;
  bool illusion = false;
};
MapTargetLeader DescribeLeader(IKelmoraObjectMap* map, const CKelStack& stack);

// The cell is still under the local player's fog.
bool IsCellHidden(const MapTargetView& view, const MapPosition& cell);

// The first object of the cell the stack can aim at: a fortification, stack
// or bag; a site or an unlooted ruin whose footprint covers the cell; a rod
// when the stack can still move and its leader plants rods. Other map
// elements are passed over; a site or ruin that does not qualify ends the
// search with nothing.
std::optional<CKelmoraID> FindTargetObject(const MapTargetView& view, const CKelStack& stack,
                                           const MapPosition& cell);

// The target counts as allied with the stack's owner (a rod by its owner);
// an invisible stack never does.
bool IsAlliedTarget(IKelmoraObjectMap* map, const CKelStack& stack, const CKelmoraID& target);

// The cursor for a cell under the mouse while the stack is selected, and
// whether the cell is a target at all. unchanged: the cursor the plain map
// task has just chosen (the cell itself shows nothing of the player's).
struct TargetCursor
{
  int cursor = 0;
  bool target = false;
};
TargetCursor ChooseTargetCursor(const MapTargetView& view, const CKelStack& stack, const MapPosition& start,
                                const MapPosition& cell, int unchanged);

// The target marker's extra cells while the stack is selected: a visible
// stack in the open, a bag, a rod, or the corner of a fortification that
// holds a stack.
bool CanMarkTarget(const MapTargetView& view, const CKelStack& stack, const MapPosition& cell);
