// The building table: every building type of "GBuild.dbf".

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/RecordTableLoader.h"
#include "Data/World/TBuildingUnitUpgType.h"

OwnerPtr<TGlobalTable> TGlobalTable::LoadBuildings(const char* folder, IDBenvironment* environment,
                                                   const CGlobalData& registry)
{
  // The lambda names its return type because its two branches return different pointer types, from
  // which the compiler could not deduce a common one.
  return LoadRecordTable(folder, environment, "GBuild.dbf",
                         [&](CDBTable& row) -> TBuildingType*
                         {
                           LBuildingCategory category;
                           ReadEnumField(category, row, "CATEGORY", registry.GetBuildingCategories());
                           // Only the unit category has a class of its own. Every other category
                           // the field reader accepts becomes a plain TBuildingType, so a new
                           // category needs no change here unless it needs a new class.
                           if (category == LBuildingCategory::L_UNIT)
                           {
                             return new TBuildingUnitUpgType(row, registry);
                           }
                           return new TBuildingType(row, registry);
                         });
}
