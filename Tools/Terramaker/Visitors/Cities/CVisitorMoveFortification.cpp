/*
 * Moves a city and its visiting stack together. In mode 0 the list visit tests the city and its
 * stack, the map visit the ground and the plan visit the room at the new cell. In mode 1 the map
 * and plan are stored, and the second of them starts Change, which looks the city up again by its
 * id.
 */
#include "Terramaker/Visitors/Cities/CVisitorMoveFortification.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/FortificationEdits.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
// The 2 stands for the map and the plan; the fortification list is only tested, since the city
// stays in it.
CVisitorMoveFortification::CVisitorMoveFortification(const CKelmoraID& fortificationId,
                                                     const MapPosition& cell, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_city(fortificationId), m_cell(cell)
{
}

CFortification* CVisitorMoveFortification::City() const
{
  return FindObjectAs<CFortification>(GetObjectMap(), &m_city);
}

bool CVisitorMoveFortification::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  const CFortification* city = FindFortification(m_city, forts, GetObjectMap());
  if (city == nullptr || !city->IsSetUp())
  {
    return false;
  }
  const CKelmoraID* stackId = city->GetStackId();
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), stackId);
  // A city without a stack passes. Otherwise the stack must exist and share the city's position,
  // because Change puts both on the same cell.
  return stackId == nullptr || (stack != nullptr && *stack->GetPosition() == *city->GetPosition());
}

bool CVisitorMoveFortification::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_map, map);
  }
  const CFortification* city = City();
  // Only the width is passed on, so the footprint is tested as a square.
  return city != nullptr && IsFortificationSite(*map, GetObjectMap(), m_cell, city->GetSize()->width);
}

bool CVisitorMoveFortification::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const CFortification* city = City();
  if (city == nullptr || !IsInPlan(plan, *city, m_city))
  {
    return false;
  }
  const CKelmoraID* stack = city->GetStackId();
  const auto* standing = FindObjectAs<CKelStack>(GetObjectMap(), stack);
  // The city's own id and its stack's id are handed over so that they do not block the move. A
  // village of 4 x 4 shifted by one cell along one axis still covers 12 of its 16 old cells, and
  // would otherwise be refused by itself.
  return (stack == nullptr || (standing != nullptr && IsInPlan(plan, *standing, *stack))) &&
         IsFortificationPlace(*plan, m_cell, city->GetSize()->width, &m_city, stack);
}

bool CVisitorMoveFortification::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CFortification* city = City();
  // RemoveElement is given no cell, only the city, so the city leaves the plan while it still has
  // its old position and returns with the new one.
  if (city == nullptr || !m_plan->RemoveElement(city) || !city->SetPosition(map, m_cell) ||
      !m_plan->AddElement(city))
  {
    return false;
  }
  if (CKelStack* stack = FindObjectAs<CKelStack>(map, city->GetStackId()))
  {
    // The stack follows in the same order: out of the plan, moved, back in.
    if (!m_plan->RemoveElement(stack) || !stack->SetPosition(map, this, m_cell) || !m_plan->AddElement(stack))
    {
      return false;
    }
  }
  // Painting comes last, as it takes the footprint from the city, which must already stand on its
  // new cell.
  return PaintFortificationLand(*m_map, map, *city);
}

bool ApplyMoveFortification(const CKelmoraID& fortificationId, const MapPosition& cell,
                            IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMoveFortification visitor(fortificationId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
