#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerAddKnownSpell::CVisitorPlayerAddKnownSpell(const CKelmoraID& playerId,
                                                         const CKelmoraID& spellId,
                                                         const CTurnNumber& researchTurn,
                                                         IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_spellId(spellId), m_researchTurn(researchTurn)
{
}

bool CVisitorPlayerAddKnownSpell::Check(const CKelPlayer& player, const CKelPlayerList& /*players*/) const
{
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(&player, GetObjectMap());
  return FindRecord<IKelObject>(LoadedTable(&CGlobalData::GetSpells), m_spellId) != nullptr &&
         known != nullptr && !known->Contains(m_spellId) && m_researchTurn.IsValid();
}

bool CVisitorPlayerAddKnownSpell::Change(CKelPlayer* player)
{
  CPlayerKnownSpells* known = GetPlayerKnownSpells(player, GetObjectMap());
  return known != nullptr && known->Add(this, m_spellId) && player->SetResearchTurn(this, m_researchTurn);
}

bool ApplyPlayerAddKnownSpell(const CKelmoraID& playerId, const CKelmoraID& spellId,
                              const CTurnNumber& researchTurn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerAddKnownSpell visitor(playerId, spellId, researchTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
