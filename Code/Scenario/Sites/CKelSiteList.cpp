/*
 * Keeps the identifiers of the scenario's sites, not the sites themselves, and moves them to or
 * from their table. Editing and streaming share one set, whose Insert reports whether an
 * identifier was new. GetSiteList looks the list up in an object map.
 */
#include "Scenario/Sites/CKelSiteList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CKelSiteList::CKelSiteList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelSiteList::~CKelSiteList() = default;

bool CKelSiteList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitSiteList(mode, this);
}

bool CKelSiteList::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& site)
{
  return m_sites.Insert(site).second;
}

bool CKelSiteList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // Reading inserts directly into the set instead of calling Add, which needs a visitor argument;
  // the false result for a repeated identifier is the same.
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::SITES, m_id, "SITE_ID", m_sites, [this] { m_sites.Clear(); },
      [this](const CKelmoraID& id) { return m_sites.Insert(id).second; }, "SiteList", "site");
}

CKelSiteList* GetSiteList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelSiteList>(objectMap, CKelmoraScenario::SITES);
}

bool CKelSiteList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& id)
{
  const auto it = m_sites.Find(id);
  if (it == m_sites.end())
  {
    return false;
  }
  m_sites.Erase(it);
  return true;
}
