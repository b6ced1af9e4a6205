/*
 * Keeps the identifiers of the scenario's roads, not the road objects, in one sorted container
 * that adding, removing and streaming all work on. The object map is not consulted when the list
 * changes, so whether an identifier names an existing road is for the caller to know.
 */
#include "Scenario/Features/CKelRoadList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <vector>

CKelRoadList::CKelRoadList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelRoadList::~CKelRoadList() = default;

bool CKelRoadList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitRoadList(mode, this);
}

bool CKelRoadList::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& road)
{
  return m_roads.Insert(road).second;
}

bool CKelRoadList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The two callbacks let the shared routine empty and refill the container; the second answers
  // false for an identifier already present, which is how a repeated road shows up.
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::ROADS, m_id, "ROAD_ID", m_roads, [this] { m_roads.Clear(); },
      [this](const CKelmoraID& id) { return m_roads.Insert(id).second; }, "RoadList", "road");
}

CKelRoadList* GetRoadList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelRoadList>(objectMap, CKelmoraScenario::ROADS);
}

bool CKelRoadList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& id)
{
  const auto it = m_roads.Find(id);
  if (it == m_roads.end())
  {
    return false;
  }
  m_roads.Erase(it);
  return true;
}
