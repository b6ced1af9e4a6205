/*
 * Hands the whole work to PoisonGroup, which spares guardians, kills no unit and reports success
 * even when nothing was hurt.
 */
#include "Server/Actions/Nobles/CNobleActionResultPoisonStack.h"

#include "Data/Modifiers/CPercent.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultPoisonStack::Apply(CKelServerLogic* logic, const CKelmoraID& /*noble*/,
                                          const CKelmoraID& target, ChangedIds* changed)
{
  return PoisonGroup(logic->GetScenarioMap(), target, CPercent(m_value), changed);
}
