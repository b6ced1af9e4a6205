/*
 * Keeps the ids of the scenario's crystals; the crystal objects themselves are neither created nor
 * destroyed here. Add and Stream both go through Insert, whose second result is false for an id
 * already present, and Remove takes an id out again. GetCrystalList finds the list by its place in
 * the scenario.
 */
#include "Scenario/Features/CKelCrystalList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CKelCrystalList::CKelCrystalList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelCrystalList::~CKelCrystalList() = default;

bool CKelCrystalList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitCrystalList(mode, this);
}

bool CKelCrystalList::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& crystal)
{
  return m_ids.Insert(crystal).second;
}

bool CKelCrystalList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The first lambda empties the list, the second adds one id and reports a repeated one by
  // returning false.
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::CRYSTALS, m_id, "CRYSTAL_ID", m_ids, [this] { m_ids.Clear(); },
      [this](const CKelmoraID& id) { return m_ids.Insert(id).second; }, "CrystalList", "crystal");
}

CKelCrystalList* GetCrystalList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelCrystalList>(objectMap, CKelmoraScenario::CRYSTALS);
}

bool CKelCrystalList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& id)
{
  const auto it = m_ids.Find(id);
  if (it == m_ids.end())
  {
    return false;
  }
  m_ids.Erase(it);
  return true;
}
