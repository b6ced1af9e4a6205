/*
 * Moves a ruin by taking it out of the plan and entering it again at the new cell. The three
 * visits share the tests of the check pass, while the change happens wholly in VisitPlan, so no
 * pointer is kept for a later step. The ruin list is only read, since a move keeps the identifier.
 */
#include "Terramaker/Visitors/Ruins/CVisitorMoveRuin.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
CVisitorMoveRuin::CVisitorMoveRuin(const CKelmoraID& ruinId, const MapPosition& cell,
                                   IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_ruin(ruinId), m_cell(cell)
{
}

bool CVisitorMoveRuin::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return IsSiteOrRuinSite(*map, GetObjectMap(), m_cell);
}

bool CVisitorMoveRuin::VisitPlan(int mode, CKelmoraPlan* plan)
{
  CKelRuin* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin);
  if (IsCheck(mode))
  {
    // Passing m_ruin exempts the ruin's own cells: a 3 x 3 ruin going from (10, 10) to (11, 10)
    // overlaps its old place and would otherwise block itself.
    return ruin != nullptr && ruin->IsSetUp() && IsInPlan(plan, *ruin, m_ruin) &&
           IsSiteOrRuinPlace(*plan, m_cell, ElementType::kRuin, &m_ruin);
  }
  // The ruin leaves the plan while it still has its old position and returns once it has the new
  // one.
  return IsChange(mode) && ruin != nullptr && plan->RemoveElement(ruin) && ruin->SetPosition(m_cell) &&
         plan->AddElement(ruin);
}

bool CVisitorMoveRuin::VisitRuinList(int mode, CKelRuinList* ruins)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin) != nullptr && ruins->Find(m_ruin) != ruins->End();
}

bool ApplyMoveRuin(const CKelmoraID& ruinId, const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMoveRuin visitor(ruinId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
