#pragma once

#include "Data/Units/IUsUnitExtension.h"

class CCurrency;
class CKelmoraID;
class LLeaderCategory;

// A leader that can be hired and upgraded.
class IUsLeader : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Leader;

  virtual const LLeaderCategory* GetCategory() const = 0;
  // The leader type this one grows from, or null.
  virtual const CKelmoraID* GetPrevId() const = 0;
  virtual const CCurrency* GetEnrollCost() const = 0;
};
