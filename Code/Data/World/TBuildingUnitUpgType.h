#pragma once

#include <cstdint>

#include "Data/World/TBuildingType.h"

class LUnitBranch;

// A building of the unit kind: it lets soldiers of one branch rise to a level.
class TBuildingUnitUpgType : public TBuildingType
{
public:
  TBuildingUnitUpgType(CDBTable& row, const CGlobalData& registry);
  ~TBuildingUnitUpgType() override;

  const LUnitBranch& GetBranch() const;
  int32_t GetLevel() const;

private:
  struct Record;
  OwnerPtr<Record> m_unit;
};
