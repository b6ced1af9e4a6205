#include "Data/TUsUnitImpl.h"

#include "Data/CGlobalData.h"
#include "Data/DbReaders.h"
#include "Data/UnitRow.h"

TUsUnitImpl::TUsUnitImpl(const UnitRow& row)
{
  ReadIdField(m_id, row.table, "UNIT_ID");
  ReadEnumField(m_category, row.table, "UNIT_CAT", row.registry.GetUnitCategories());
}
