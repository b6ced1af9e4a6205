#pragma once

#include "Strategic/Tasks/CTaskStackOrder.h"

// The pick-up and drop button's task: the player picks a bag next to the
// selected stack (or under it), or, when the stack carries items, an empty
// cell there where it drops a new bag.
class CTaskPickupDrop : public CTaskStackOrder
{
public:
  CTaskPickupDrop(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection);

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  // A bag without commands to come, or (roads aside) an empty cell where a
  // bag may be made, within one cell of the stack.
  bool FindBagSpot(const MapPosition& cell) const;

private:
  bool m_hasItems = false;
};
