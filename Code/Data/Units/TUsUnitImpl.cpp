/*
 * Reads a unit's id and category from the current row, the category against the registry's table
 * of them.
 */
#include "Data/Units/TUsUnitImpl.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Units/UnitRow.h"

TUsUnitImpl::TUsUnitImpl(const UnitRow& row)
{
  ReadIdField(m_id, row.table, "UNIT_ID");
  ReadEnumField(m_category, row.table, "UNIT_CAT", row.registry.GetUnitCategories());
}
