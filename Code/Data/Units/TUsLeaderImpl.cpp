/*
 * Reads the hiring and upgrade part of a leader from its unit row and checks the previous leader
 * in a separate link step. That step searches the registry's unit types, so it must run once the
 * previous leader is among them.
 */
#include "Data/Units/TUsLeaderImpl.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/Units/UnitRow.h"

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
  // A missing record comes back null, and both casts answer null for it, so it fails the same test
  // as a unit of the wrong kind.
  auto* previous = FindRecord<IUsUnit>(registry.GetUnitTypes(), *m_prevId);
  if (CastToLeader(previous) == nullptr || CastToStackLeader(previous) == nullptr)
  {
    ThrowLinkError(m_id, *m_prevId, kUnitTableFile);
  }
}
