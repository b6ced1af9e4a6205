/*
 * Moves a crystal to another cell. In check mode the map, plan and list visits test the ground,
 * the space around the target and the crystal's own entries. In change mode the plan visit alone
 * carries out the move.
 */
#include "Terramaker/Visitors/Map/CVisitorMoveCrystal.h"

#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
CVisitorMoveCrystal::CVisitorMoveCrystal(const CKelmoraID& crystalId, const MapPosition& cell,
                                         IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_crystal(crystalId), m_cell(cell)
{
}

bool CVisitorMoveCrystal::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  // The same ground test as for a new crystal, so moving cannot get round it.
  return IsCrystalGround(*map, GetObjectMap(), m_cell);
}

bool CVisitorMoveCrystal::VisitPlan(int mode, CKelmoraPlan* plan)
{
  CKelCrystal* crystal = FindObjectAs<CKelCrystal>(GetObjectMap(), &m_crystal);
  if (IsCheck(mode))
  {
    // The crystal's own id is passed so that a short move is not refused because of the crystal
    // itself, for instance to the cell right beside it.
    return crystal != nullptr && crystal->IsSetUp() && IsInPlan(plan, *crystal, m_crystal) &&
           IsCrystalPlace(*plan, m_cell, &m_crystal);
  }
  // Remove, move, add: the plan must let go of the old cell before the position changes.
  return IsChange(mode) && crystal != nullptr && plan->RemoveElement(crystal) &&
         crystal->Move(GetObjectMap(), m_cell) && plan->AddElement(crystal);
}

bool CVisitorMoveCrystal::VisitCrystalList(int mode, CKelCrystalList* crystals)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return FindObjectAs<CKelCrystal>(GetObjectMap(), &m_crystal) != nullptr &&
         crystals->Find(m_crystal) != crystals->End();
}

bool ApplyMoveCrystal(const CKelmoraID& crystalId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                      int mode)
{
  CVisitorMoveCrystal visitor(crystalId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
