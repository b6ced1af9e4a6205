#include "Data/TBuildingUnitUpgType.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/Enumerations.h"
#include "Data/IdString.h"

struct TBuildingUnitUpgType::Record
{
  LUnitBranch branch;
  int32_t level = 0;
};

TBuildingUnitUpgType::TBuildingUnitUpgType(CDBTable& row, const CGlobalData& registry)
    : TBuildingType(row, registry), m_unit(new Record)
{
  if (!(GetCategory() == LBuildingCategory::L_UNIT))
  {
    ThrowDbInvalidSubclass(row, *GetId());
  }
  ReadEnumField(m_unit->branch, row, "BRANCH", registry.GetUnitBranches());
  m_unit->level = ReadValidInt(row, "LEVEL", 1, 4);
}

TBuildingUnitUpgType::~TBuildingUnitUpgType() = default;

const LUnitBranch& TBuildingUnitUpgType::GetBranch() const
{
  return m_unit->branch;
}

int32_t TBuildingUnitUpgType::GetLevel() const
{
  return m_unit->level;
}
