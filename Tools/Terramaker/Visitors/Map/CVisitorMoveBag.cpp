/*
 * Moves a bag to another cell. In check mode the visits to map, plan and bag list test the ground,
 * what stands on the target, and that the bag is placed and listed. In change mode the plan visit
 * does the whole move, and the other two just pass.
 */
#include "Terramaker/Visitors/Map/CVisitorMoveBag.h"

#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <vector>

namespace terramaker
{
// No count is given to the base class, as this visitor gathers nothing and has no Change of its
// own.
CVisitorMoveBag::CVisitorMoveBag(const CKelmoraID& bagId, const MapPosition& cell,
                                 IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_bag(bagId), m_cell(cell)
{
}

bool CVisitorMoveBag::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return FindObjectAs<CKelBag>(GetObjectMap(), &m_bag) != nullptr &&
         HasGround(*map, GetObjectMap(), m_cell,
                   {LGroundCategory::L_PLAIN, LGroundCategory::L_WATER, LGroundCategory::L_FOREST});
}

// Decides from the ids that the plan reports for the target cell. None passes, and so does a
// single id if it is the bag or a road; two or more fail, whatever they are.
bool CVisitorMoveBag::MayStandThere(const CKelmoraPlan& plan) const
{
  std::vector<CKelmoraID> standing;
  if (!plan.GetObjectsAt(&standing, m_cell))
  {
    return false;
  }
  return standing.empty() ||
         (standing.size() == 1 && (standing[0] == m_bag || standing[0].GetType() == CKelRoad::kIdType));
}

bool CVisitorMoveBag::VisitPlan(int mode, CKelmoraPlan* plan)
{
  CKelBag* bag = FindObjectAs<CKelBag>(GetObjectMap(), &m_bag);
  if (IsCheck(mode))
  {
    // IsInPlan makes sure that the plan really holds the bag, which the removal in change mode
    // relies on.
    return bag != nullptr && bag->IsPlaced() && plan->IsInside(m_cell) && IsInPlan(plan, *bag, m_bag) &&
           MayStandThere(*plan);
  }
  // The bag leaves the plan while it still has its old cell and returns once it has the new one;
  // moving it first would leave the plan out of step.
  return IsChange(mode) && bag != nullptr && plan->RemoveElement(bag) && bag->Move(GetObjectMap(), m_cell) &&
         plan->AddElement(bag);
}

bool CVisitorMoveBag::VisitBagList(int mode, CKelBagList* bags)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return FindObjectAs<CKelBag>(GetObjectMap(), &m_bag) != nullptr && bags->Find(m_bag) != bags->End();
}

bool ApplyMoveBag(const CKelmoraID& bagId, const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMoveBag visitor(bagId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
