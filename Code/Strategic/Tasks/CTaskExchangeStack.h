#pragma once

#include "Strategic/Tasks/CTaskStackOrder.h"

#include <optional>

// The exchange button's task: the player picks one of its own stacks next
// to the selected one; the exchange screen opens for the two.
class CTaskExchangeStack : public CTaskStackOrder
{
public:
  CTaskExchangeStack(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection);

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  // The player's stack on the cell next to the selected one, when neither
  // has commands to come.
  std::optional<CKelmoraID> FindPartner(const MapPosition& cell) const;
};
