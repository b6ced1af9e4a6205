#pragma once

#include "Data/Units/IUsUnitExtension.h"

class CKelmoraID;

// A soldier of a race with an upgrade line. Each answer is null when unset.
class IUsRacialSoldier : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::RacialSoldier;

  virtual const CKelmoraID* GetPrevId() const = 0;
  virtual const CKelmoraID* GetUpgradeBuildingId() const = 0;
  virtual const CKelmoraID* GetEnrollBuildingId() const = 0;
};
