/*
 * Takes a spell from a mage site and teaches it to the noble's owner.
 */
#include "Server/Actions/Nobles/CNobleActionResultStealMage.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultStealMage::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                        const CKelmoraID& target, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelmoraID owner = NobleOwner(map, noble);
  // Each step runs only if the one before it succeeded: the visit is recorded, the spell leaves
  // the offer, and LearnSpell comes last and fills the changed set.
  return ApplyChangeSiteVisitState(target, &owner, map, 1) && ApplyMageDelSpell(target, m_named, map, 1) &&
         LearnSpell(map, owner, m_named, changed);
}
