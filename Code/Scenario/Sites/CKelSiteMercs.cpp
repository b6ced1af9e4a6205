/*
 * Manages the units a mercenary camp offers, each with a flag that marks it as unique. Additions
 * go to the end, and removal takes out the first matching entry and then sorts the rest by name
 * and level. The sort looks names and levels up in the loaded unit types, as the offer holds only
 * identifiers. Streaming handles the count in the site's record and then the entries in their own
 * table, refusing unknown unit types.
 */
#include "Scenario/Sites/CKelSiteMercs.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"

#include <algorithm>
#include <cstring>

namespace
{
IUsUnit* FindUnitType(const CKelmoraID& id)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), id);
}

// Byte-wise by name (a shorter name first on a common prefix), then by
// level; a pair in which either is no unit type does not order.
bool OrdersBefore(const CKelSiteMercs::Offer& a, const CKelSiteMercs::Offer& b)
{
  const IUsSoldier* first = CastToSoldier(FindUnitType(a.unit));
  const IUsSoldier* second = CastToSoldier(FindUnitType(b.unit));
  if (first == nullptr || second == nullptr)
  {
    return false;
  }
  const int names = std::strcmp(first->GetName(), second->GetName());
  // The level matters only between equal names. Two entries with the same name and level order
  // neither way, which keeps them in their present sequence.
  return names != 0 ? names < 0 : first->GetLevel() < second->GetLevel();
}
}

CKelSiteMercs::CKelSiteMercs(const CKelmoraID* id) : CKelSite(id) {}

CKelSiteMercs::~CKelSiteMercs() = default;

CKelSiteMercs::const_iterator CKelSiteMercs::FindUnit(const CKelmoraID& unitType) const
{
  return std::find_if(m_units.begin(), m_units.end(),
                      [&](const Offer& offer) { return offer.unit == unitType; });
}

bool CKelSiteMercs::AddUnit(CScenarioVisitor* /*visitor*/, const CKelmoraID& unitType, bool unique)
{
  if (FindUnitType(unitType) == nullptr)
  {
    return false;
  }
  // The same unit type may be added more than once, and the offer is not sorted here.
  m_units.push_back({unitType, unique});
  return true;
}

bool CKelSiteMercs::RemoveUnit(CScenarioVisitor* /*visitor*/, const CKelmoraID& unitType)
{
  const auto found = FindUnit(unitType);
  if (found == m_units.end())
  {
    return false;
  }
  m_units.erase(found);
  SortByName();
  return true;
}

void CKelSiteMercs::SortByName()
{
  // A stable insertion sort: the order need not be a strict weak one (an
  // entry of no unit type orders with nothing), and it never leaves the range.
  for (std::size_t i = 1; i < m_units.size(); ++i)
  {
    // Each entry moves forward while it orders before its neighbour. From B level 1, A level 2, A
    // level 1 the result is A level 1, A level 2, B level 1. An entry that orders with nothing
    // stops the move, so others do not pass it.
    for (std::size_t j = i; j > 0 && OrdersBefore(m_units[j], m_units[j - 1]); --j)
    {
      std::swap(m_units[j], m_units[j - 1]);
    }
  }
}

bool CKelSiteMercs::StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId)
{
  int count = 0;
  if (!StreamRecordCount(stream, "QTY_UNIT", static_cast<int>(m_units.size()), &count))
  {
    return false;
  }
  CStreamKey key;
  key.AddId("SITE_ID", &siteId);
  IKelmoraStreamEnv* env = stream->GetEnv();
  const auto fields = [](IKelmoraStream* records, Offer* offer)
  { return records->StreamId("UNIT_ID", &offer->unit) && records->StreamBool("UNIT_UNIQ", &offer->unique); };
  const auto accept = [env](const Offer& offer)
  {
    // An unloaded unit table gives null too, so the unit types must be loaded before an offer can
    // pass this check.
    if (FindUnitType(offer.unit) == nullptr)
    {
      char text[11];
      RecordStreamError(env, "SiteMerc: Error streaming unit '%s'", offer.unit.ToString(text));
      return false;
    }
    return true;
  };
  return StreamKeyedEntries(env, kUnitStreamName, key, &m_units, count, fields, accept);
}
