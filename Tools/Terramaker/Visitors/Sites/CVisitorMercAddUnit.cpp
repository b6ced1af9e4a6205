/*
 * Adds one unit type to the offer of a mercenary camp: CheckSite tests the type against the game
 * data and the present offer, and ChangeSite adds it and restores the order.
 */
#include "Terramaker/Visitors/Sites/CVisitorMercAddUnit.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorMercAddUnit::CVisitorMercAddUnit(const CKelmoraID& siteId, const CKelmoraID& unitTypeId, bool unique,
                                         IKelmoraObjectMap* objectMap)
    : CSiteEditVisitor(siteId, objectMap), m_unitType(unitTypeId), m_unique(unique)
{
}

bool CVisitorMercAddUnit::CheckSite(const CKelSiteMercs& site) const
{
  IUsUnit* unit = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), m_unitType);
  // The offer is searched by type alone, so a type already there as unique cannot be added again
  // as not unique.
  return unit != nullptr && CastToStackLeader(unit) == nullptr && site.FindUnit(m_unitType) == site.End();
}

bool CVisitorMercAddUnit::ChangeSite(CKelSiteMercs& site)
{
  if (!site.AddUnit(this, m_unitType, m_unique))
  {
    return false;
  }
  // An added unit need not land in its place by name, so the offer is sorted after each successful
  // add.
  site.SortByName();
  return true;
}

bool ApplyMercAddUnit(const CKelmoraID& siteId, const CKelmoraID& unitTypeId, bool unique,
                      IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMercAddUnit visitor(siteId, unitTypeId, unique, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
