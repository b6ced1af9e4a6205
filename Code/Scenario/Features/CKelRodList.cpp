/*
 * Keeps the identifiers of the planted rods in an ordered set, while the rod objects themselves
 * live in the scenario's object map. Adding and removing both ask that map for the rod first, so a
 * rod enters the map before the list and leaves the list before the map.
 */
#include "Scenario/Features/CKelRodList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CKelRodList::CKelRodList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelRodList::~CKelRodList() = default;

bool CKelRodList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitRodList(mode, this);
}

bool CKelRodList::AddRod(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/, const CKelmoraID& rod)
{
  if (map == nullptr || map->FindObject(&rod) == nullptr || rod.GetType() != CKelRod::kIdType)
  {
    return false;
  }
  return m_ids.insert(rod).second;
}

bool CKelRodList::RemoveRod(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/,
                            const CKelmoraID& rod)
{
  // The erase comes last in the chain, so the set stays untouched when the map does not know the
  // rod; erase answers 1 for a listed rod and 0 otherwise.
  return map != nullptr && map->FindObject(&rod) != nullptr && m_ids.erase(rod) == 1;
}

// Only computes the identifier, from the list's own category index, the rod type and the cell;
// nothing is listed. The target must not be null.
void CKelRodList::MakeRodId(CKelmoraID* id, const MapPosition& position) const
{
  *id = CKelmoraID::FromMapPosition(m_id.GetCategoryIndex(), CKelRod::kIdType, position.x, position.y);
}

bool CKelRodList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::RODS, m_id, "ROD_ID", m_ids, [this] { m_ids.clear(); },
      [this](const CKelmoraID& id) { return m_ids.insert(id).second; }, "RodList", "rod");
}

CKelRodList* GetRodList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelRodList>(objectMap, CKelmoraScenario::RODS);
}
