#pragma once

#include "Data/Units/IUsUnitExtension.h"

// Marks a unit type as a capital guardian.
class IUsGuardian : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Guardian;
};
