/*
 * Keeps which landmarks belong to the scenario, by id only. Insert is the one way in, for Add and
 * for the ids Stream reads, so no id is held twice; Remove takes an id out and leaves the landmark
 * object alone. Accept hands the list to the visitor.
 */
#include "Scenario/Features/CKelLandmarkList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <vector>

CKelLandmarkList::CKelLandmarkList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CKelLandmarkList::~CKelLandmarkList() = default;

bool CKelLandmarkList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitLandmarkList(mode, this);
}

bool CKelLandmarkList::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& landmark)
{
  return m_landmarks.Insert(landmark).second;
}

bool CKelLandmarkList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // StreamUniqueIds does the streaming; through the lambdas it can empty the list and learn from a
  // false result that an id is repeated.
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::LANDMARKS, m_id, "LMARK_ID", m_landmarks,
      [this] { m_landmarks.Clear(); }, [this](const CKelmoraID& id) { return m_landmarks.Insert(id).second; },
      "LandmarkList", "landmark");
}

CKelLandmarkList* GetLandmarkList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelLandmarkList>(objectMap, CKelmoraScenario::LMARKS);
}

bool CKelLandmarkList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& id)
{
  const auto it = m_landmarks.Find(id);
  // Erase needs an iterator to a listed id, so the end is turned away first.
  if (it == m_landmarks.end())
  {
    return false;
  }
  m_landmarks.Erase(it);
  return true;
}
