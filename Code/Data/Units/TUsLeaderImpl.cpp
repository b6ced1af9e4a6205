#include "Data/TUsLeaderImpl.h"

#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/IUsUnit.h"
#include "Data/TGlobalTable.h"
#include "Data/UnitCasts.h"
#include "Data/UnitRow.h"

TUsLeaderImpl::TUsLeaderImpl(const UnitRow& row)
{
  ReadIdField(m_id, row.table, "UNIT_ID");
  ReadCurrencyField(m_enrollCost, row.table, "ENROLL_C");
  ReadOptionalIdField(m_prevId, row.table, "PREV_ID");
  ReadEnumField(m_category, row.table, "LEADER_CAT", row.registry.GetLeaderCategories());
}

void TUsLeaderImpl::LinkLeader(const CGlobalData& registry) const
{
  if (!m_prevId)
  {
    return;
  }
  auto* previous = FindRecord<IUsUnit>(registry.GetUnitTypes(), *m_prevId);
  if (CastToLeader(previous) == nullptr || CastToStackLeader(previous) == nullptr)
  {
    ThrowLinkError(m_id, *m_prevId, kUnitTableFile);
  }
}
