/*
 * Keeps the identifiers of the scenario's tombs in an ordered set. The cell is part of each
 * identifier, so the list can both build the identifier for a cell and recover the cell from a
 * listed one, without loading a tomb object.
 */
#include "Scenario/Features/CKelTombList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>
#include <vector>

CKelTombList::CKelTombList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelTombList::~CKelTombList() = default;

bool CKelTombList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitTombList(mode, this);
}

// Combines the list's own category index with the tomb type and the cell, so one cell gives the
// same identifier each time. The target must not be null.
void CKelTombList::MakeTombId(CKelmoraID* id, const MapPosition& position) const
{
  *id = CKelmoraID::FromMapPosition(m_id.GetCategoryIndex(), CKelTomb::kIdType, position.x, position.y);
}

CKelTombList::const_iterator CKelTombList::FindTombAt(const MapPosition& position) const
{
  // Walks the set in identifier order and decodes the cell of each tomb until one matches, so the
  // cost grows with the number of tombs.
  return std::find_if(m_tombs.begin(), m_tombs.end(),
                      [&](const CKelmoraID& tomb)
                      {
                        MapPosition cell;
                        tomb.GetMapPosition(cell.x, cell.y);
                        return cell == position;
                      });
}

bool CKelTombList::AddTomb(CScenarioVisitor* /*visitor*/, const CKelmoraID& tomb)
{
  return m_tombs.insert(tomb).second;
}

bool CKelTombList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::TOMBS, m_id, "TOMB_ID", m_tombs, [this] { m_tombs.clear(); },
      [this](const CKelmoraID& id) { return m_tombs.insert(id).second; }, "TombList", "tomb");
}

CKelTombList* GetTombList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelTombList>(objectMap, CKelmoraScenario::TOMBS);
}
