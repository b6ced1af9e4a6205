#pragma once

#include "Data/Units/IUsUnitExtension.h"

class CGlobalData;

// A unit type of the global data: checks its references once every table is read.
class IUsGlobal : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Global;

  // Throws KyDbException on the first broken reference.
  virtual void Link(const CGlobalData& registry) = 0;
};
