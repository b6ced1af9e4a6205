#include "Scenario/CKelRoadList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioVisitor.h"
#include "Scenario/IKelmoraStreamEnv.h"
#include "Scenario/StreamCountTypes.h"
#include "Scenario/StreamLists.h"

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
  std::vector<CKelmoraID> ids(m_roads.begin(), m_roads.end());
  if (!StreamIdList(env, kStreamName, StreamCountTypes::ROADS, m_id, "ROAD_ID", &ids))
  {
    return false;
  }
  if (env->IsReading())
  {
    m_roads.Clear();
    for (const CKelmoraID& id : ids)
    {
      if (!m_roads.Insert(id).second)
      {
        return RefuseDuplicateId(env, "RoadList", "road", id);
      }
    }
  }
  return true;
}

CKelRoadList* GetRoadList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelRoadList>(objectMap, CKelmoraScenario::ROADS);
}
