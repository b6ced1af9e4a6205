#pragma once

#include "Scenario/Map/MapGeometry.h"

// Whether a map cell can be chosen by the task that marks targets.
class ICanSelect
{
public:
  virtual ~ICanSelect() = default;
  virtual bool CanSelect(const MapPosition& cell) = 0;
};
