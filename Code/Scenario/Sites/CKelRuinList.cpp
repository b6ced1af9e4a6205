/*
 * Keeps the scenario's ruin identifiers in a set and moves them to or from their table. Add,
 * Remove and Stream all work on that one set, and both ways of filling it go through its Insert,
 * so a ruin cannot be held twice. GetRuinList looks the list up in an object map.
 */
#include "Scenario/Sites/CKelRuinList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CKelRuinList::CKelRuinList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelRuinList::~CKelRuinList() = default;

bool CKelRuinList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitRuinList(mode, this);
}

bool CKelRuinList::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& ruin)
{
  return m_ids.Insert(ruin).second;
}

bool CKelRuinList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The second callback returns false when Insert meets an identifier already present, which is
  // how a duplicate record shows up.
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::RUINS, m_id, "RUIN_ID", m_ids, [this] { m_ids.Clear(); },
      [this](const CKelmoraID& id) { return m_ids.Insert(id).second; }, "RuinList", "ruin");
}

CKelRuinList* GetRuinList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelRuinList>(objectMap, CKelmoraScenario::RUINS);
}

bool CKelRuinList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& id)
{
  const auto it = m_ids.Find(id);
  if (it == m_ids.end())
  {
    return false;
  }
  m_ids.Erase(it);
  return true;
}
