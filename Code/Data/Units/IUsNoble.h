#pragma once

#include "Data/Units/IUsUnitExtension.h"

// Marks a unit type as a noble.
class IUsNoble : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Noble;
};
