/*
 * Records m_named, the player to be spied on, with the noble's owner. The spying player is the one
 * that changes, so its identifier goes into the changed set, and only on success.
 */
#include "Server/Actions/Nobles/CNobleActionResultSpy.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultSpy::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                  const CKelmoraID& /*target*/, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelmoraID owner = NobleOwner(map, noble);
  if (!ApplyPlayerAddSpy(owner, m_named, map, 1))
  {
    return false;
  }
  changed->Insert(owner);
  return true;
}
