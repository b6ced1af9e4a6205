/*
 * Removes one spell from a player's known spells. Each pass goes from the player id to the player
 * and on to its spell collection; the check then asks whether the spell is there, and the change
 * removes it and reports the outcome.
 */
#include "Terramaker/Visitors/Players/CVisitorPlayerDelKnownSpell.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorPlayerDelKnownSpell::CVisitorPlayerDelKnownSpell(const CKelmoraID& playerId,
                                                         const CKelmoraID& spellId,
                                                         IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_player(playerId), m_spell(spellId)
{
}

bool CVisitorPlayerDelKnownSpell::VisitPlayerList(int mode, CKelPlayerList* players)
{
  const CKelPlayer* player = FindPlayer(m_player, players, GetObjectMap());
  // Null stands for a missing player as well as for missing spells, so one test below covers both.
  CPlayerKnownSpells* known = player != nullptr ? GetPlayerKnownSpells(player, GetObjectMap()) : nullptr;
  if (IsCheck(mode))
  {
    // A spell the player does not know fails the check, so this is no silent no-op.
    return known != nullptr && known->Contains(m_spell);
  }
  return IsChange(mode) && known != nullptr && known->RemoveSpell(this, m_spell);
}

bool ApplyPlayerDelKnownSpell(const CKelmoraID& playerId, const CKelmoraID& spellId,
                              IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerDelKnownSpell visitor(playerId, spellId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
