/*
 * Holds the set of unit identifiers of a scenario, hands itself to visitors and streams its
 * contents. Because it is a set, adding reports a unit that is already listed instead of storing
 * it twice. The list does not touch the unit objects themselves.
 */
#include "Scenario/Units/CKelUnitList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <vector>

CKelUnitList::CKelUnitList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelUnitList::~CKelUnitList() = default;

bool CKelUnitList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitUnitList(mode, this);
}

bool CKelUnitList::Add(IKelmoraObjectMap* /*map*/, const CKelmoraID& unitId)
{
  return m_units.Insert(unitId).second;
}

bool CKelUnitList::Remove(const CKelmoraID& unitId)
{
  auto found = m_units.Find(unitId);
  if (found == m_units.End())
  {
    return false;
  }
  m_units.Erase(found);
  return true;
}

CKelmoraID CKelUnitList::MakeNewUnitId() const
{
  return MakeNewListedId(m_id, CKelUnit::kIdType, m_units);
}

bool CKelUnitList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // The records are streamed through a vector, filled from the set for writing and emptied for
  // reading, so one call below serves both directions.
  std::vector<CKelmoraID> ids(m_units.begin(), m_units.end());
  int count = static_cast<int>(ids.size());
  if (env->IsReading())
  {
    m_units.Clear();
    ids.clear();
  }
  // The count goes first because the record call takes it as its length; when reading, it has just
  // been replaced by the stored number.
  if (!StreamElementCount(env, StreamCountTypes::UNITS, m_id, &count) ||
      !StreamIdRecords(env, kStreamName, nullptr, "UNIT_ID", &ids, count))
  {
    return false;
  }
  if (env->IsReading())
  {
    for (const CKelmoraID& id : ids)
    {
      // On a duplicate the set keeps the identifiers inserted so far, so a caller must not go on
      // using the list after a failed read.
      if (!m_units.Insert(id).second)
      {
        char text[11];
        RecordStreamError(env, "Duplicate unit '%s', field 'UNIT_ID'", id.ToString(text));
        return false;
      }
    }
  }
  return true;
}

CKelUnitList* GetUnitList(const IKelmoraObjectMap* map)
{
  return FindScenarioContainer<CKelUnitList>(map, CKelmoraScenario::UNITS);
}
