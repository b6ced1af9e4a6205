#pragma once

#include "Data/Units/IUsUnitExtension.h"

// Marks a unit type as an illusion.
class IUsIllusion : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Illusion;
};
