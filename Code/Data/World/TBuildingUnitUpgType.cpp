/*
 * Extends a building with the soldier branch and the level, 1 to 4, read from the same table row.
 */
#include "Data/World/TBuildingUnitUpgType.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

struct TBuildingUnitUpgType::Record
{
  LUnitBranch branch;
  int32_t level = 0;
};

TBuildingUnitUpgType::TBuildingUnitUpgType(CDBTable& row, const CGlobalData& registry)
    : TBuildingType(row, registry), m_unit(new Record)
{
  // The base constructor has read the category by now, so a row of another kind is refused before
  // its branch and level are looked at.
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
