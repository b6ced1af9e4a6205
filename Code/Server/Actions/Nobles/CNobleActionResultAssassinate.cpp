/*
 * Kills the unit in m_named. A whole-stack result goes straight to DestroyStack and leaves the
 * changed set alone, while a single victim loses its hit points, is refreshed for the players, and
 * may leave its city open to capture.
 */
#include "Server/Actions/Nobles/CNobleActionResultAssassinate.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Actions/CityCapture.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Places.h"

bool CNobleActionResultAssassinate::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                          const CKelmoraID& target, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelmoraID owner = NobleOwner(map, noble);
  if (m_wholeStack)
  {
    return DestroyStack(logic, &noble, &owner, target);
  }
  const CKelUnit* victim = FindObjectAs<CKelUnit>(map, &m_named);
  // The loss is the unit's full current hit points: a unit with 35 gets a change of -35. A victim
  // that can no longer be found fails the action.
  if (victim == nullptr || !ApplyChangeUnitHP(m_named, -victim->GetHp(), map, 1))
  {
    return false;
  }
  changed->Insert(m_named);
  logic->SendRefreshObject(m_named, 0);
  // A city whose last defender fell is open to the noble's owner.
  if (FindObjectAs<CFortification>(map, &target) != nullptr && CountLivingUnits(map, target) == 0)
  {
    CaptureCity(logic, target, &noble, owner, false);
  }
  return true;
}
