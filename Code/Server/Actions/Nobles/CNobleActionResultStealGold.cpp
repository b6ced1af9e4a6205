/*
 * Credits the noble's owner first and charges the target's owner only if that worked. A target
 * without an owning player still succeeds.
 */
#include "Server/Actions/Nobles/CNobleActionResultStealGold.h"

#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultStealGold::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                        const CKelmoraID& target, ChangedIds* changed)
{
  IKelmoraObjectMap* map = logic->GetScenarioMap();
  return ChangePlayerGold(map, noble, m_value, changed) && ChangePlayerGold(map, target, -m_value, changed);
}
