// The unit table: every unit type of "GUnits.dbf" with its side tables.

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/RecordTableLoader.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsGlobal.h"
#include "Data/Units/TUsGuardian.h"
#include "Data/Units/TUsIllusion.h"
#include "Data/Units/TUsNeutralLeader.h"
#include "Data/Units/TUsNeutralSoldier.h"
#include "Data/Units/TUsRacialLeader.h"
#include "Data/Units/TUsRacialNoble.h"
#include "Data/Units/TUsRacialSoldier.h"
#include "Data/Units/TUsSummon.h"
#include "Data/Units/UnitCasts.h"
#include "Data/Units/UnitRow.h"
#include "Data/Units/UnitSideTables.h"

#include <cstdio>

namespace
{
// The unit type class of the row's category.
IUsUnit* MakeUnitType(const UnitRow& row)
{
  // The category is read ahead of the constructor call because it alone decides which class is
  // created; the chosen constructor then receives the same row and reads its own columns from it.
  LUnitCategory category;
  ReadEnumField(category, row.table, "UNIT_CAT", row.registry.GetUnitCategories());
  if (category == LUnitCategory::L_NEUTRAL_SOLDIER)
  {
    return new TUsNeutralSoldier(row);
  }
  if (category == LUnitCategory::L_SOLDIER)
  {
    return new TUsRacialSoldier(row);
  }
  if (category == LUnitCategory::L_NEUTRAL_LEADER)
  {
    return new TUsNeutralLeader(row);
  }
  if (category == LUnitCategory::L_LEADER)
  {
    return new TUsRacialLeader(row);
  }
  if (category == LUnitCategory::L_NOBLE)
  {
    return new TUsRacialNoble(row);
  }
  if (category == LUnitCategory::L_SUMMON)
  {
    return new TUsSummon(row);
  }
  if (category == LUnitCategory::L_ILLUSION)
  {
    return new TUsIllusion(row);
  }
  if (category == LUnitCategory::L_GUARDIAN)
  {
    return new TUsGuardian(row);
  }
  // Reached only when the category equals none of the eight tested above. Twelve bytes are enough
  // for the longest 32-bit number, -2147483648, which takes eleven characters and the terminator.
  char text[12];
  std::snprintf(text, sizeof text, "%d", category.GetId());
  ThrowDbInvalidValue(text, "UNIT_CAT", row.table);
}
}

OwnerPtr<TGlobalTable> TGlobalTable::LoadUnitTypes(const char* folder, IDBenvironment* environment,
                                                   const CGlobalData& registry)
{
  // The side tables are read once, before the first unit row, and the lambda hands the same object
  // to each row. It is a local that ends with this function, so a unit type has to take its lists
  // out while it is being constructed.
  const UnitSideTables sides(folder, environment, registry);
  return LoadRecordTable(folder, environment, kUnitTableFile,
                         [&](CDBTable& row) {
                           return MakeUnitType(UnitRow{row, registry, sides});
                         });
}

// A second pass over the finished table, so it must follow LoadUnitTypes. Entries for which
// CastToGlobal yields null are passed over without an error.
void TGlobalTable::LinkUnitTypes(const CGlobalData& registry) const
{
  for (const Entry& entry : *m_items)
  {
    if (IUsGlobal* global = CastToGlobal(dynamic_cast<IUsUnit*>(entry.second)))
    {
      global->Link(registry);
    }
  }
}
