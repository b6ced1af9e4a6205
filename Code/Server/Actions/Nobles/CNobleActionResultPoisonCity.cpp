/*
 * Poisons the garrison and then the stack inside, if there is one, with the same percentage
 * through PoisonGroup. It fails only when the target is not a city.
 */
#include "Server/Actions/Nobles/CNobleActionResultPoisonCity.h"

#include "Data/Modifiers/CPercent.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultPoisonCity::Apply(CKelServerLogic* logic, const CKelmoraID& /*noble*/,
                                         const CKelmoraID& target, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CFortification* city = FindObjectAs<CFortification>(map, &target);
  if (city == nullptr)
  {
    return false;
  }
  PoisonGroup(map, target, CPercent(m_value), changed);
  if (city->GetStackId() != nullptr)
  {
    const CKelmoraID inside = *city->GetStackId();
    PoisonGroup(map, inside, CPercent(m_value), changed);
    // PoisonGroup reports just the units that lost hit points, so the stack itself is added here.
    changed->Insert(inside);
  }
  return true;
}
