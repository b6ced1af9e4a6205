#pragma once

#include "Data/Units/IUsUnitExtension.h"

// A summoned creature.
class IUsSummon : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Summon;

  // 1 for a small creature, 2 for a big one.
  virtual int GetLeadership() const = 0;
  // Turns the creature lives.
  virtual int GetLifeTime() const = 0;
};
