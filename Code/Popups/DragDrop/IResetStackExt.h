#pragma once

#include "Base/CKelmoraID.h"
#include "Platform/Os/Rect.h"

#include <cstdint>
#include <vector>

// What the unit groups of a drag-and-drop screen ask of the screen that
// shows them: hiring into a place, the loss of the left-hand stack, the
// dismissal of a stack's last unit and the unit types offered for hire.
class IResetStackExt
{
public:
  virtual ~IResetStackExt() = default;
  // The unit type chosen in the enrol dialog for the group's position.
  virtual bool EnrollUnit(const CKelmoraID& unitType, int32_t position, const RECT& rect, int32_t value) = 0;
  virtual bool ResetStack(int32_t first, int32_t second) = 0;
  virtual bool CanTakeLastUnit() = 0;
  // Mode 1 the leaders, mode 2 the soldiers.
  virtual void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) = 0;
};
