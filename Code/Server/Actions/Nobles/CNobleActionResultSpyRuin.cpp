/*
 * Adds the noble's owner to the ruin's visitors and returns that call's result as its own. The
 * changed set is left as it was.
 */
#include "Server/Actions/Nobles/CNobleActionResultSpyRuin.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Visitors/Sites/CVisitorRuinAddVisiter.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultSpyRuin::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                      const CKelmoraID& target, ChangedIds* /*changed*/)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  return ApplyRuinAddVisiter(target, NobleOwner(map, noble), map, 1);
}
