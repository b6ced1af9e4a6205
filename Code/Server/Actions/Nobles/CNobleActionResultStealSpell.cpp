/*
 * Teaches the noble's owner a spell of the target's owner, who keeps it, as nothing is removed
 * here.
 */
#include "Server/Actions/Nobles/CNobleActionResultStealSpell.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/SpellChoices.h"

#include <set>

bool CNobleActionResultStealSpell::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                         const CKelmoraID& target, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelmoraID* victim = GetObjectOwner(map, &target);
  const CKelmoraID owner = NobleOwner(map, noble);
  std::set<CKelmoraID> spells;
  // The same test was made when the result was created; repeating it refuses a spell that has
  // stopped being transferable by the time the action is applied.
  if (victim == nullptr || !GetTransferableSpells(map, *victim, &owner, &spells) ||
      spells.count(m_named) == 0)
  {
    return false;
  }
  return LearnSpell(map, owner, m_named, changed);
}
