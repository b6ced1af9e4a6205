#include "Scenario/Visitors/Spells/CVisitorAddSpellCast.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorAddSpellCast::CVisitorAddSpellCast(const CKelmoraID& playerId, const CKelmoraID& spellId,
                                           const CTurnNumber& stopTurn, IKelmoraObjectMap* objectMap)
    : CCastVisitor(playerId, stopTurn, objectMap), m_spellId(spellId)
{
}

bool CVisitorAddSpellCast::Check(const CKelSpellCast& /*casts*/) const
{
  return FindRecord<IKelObject>(LoadedTable(&CGlobalData::GetSpells), m_spellId) != nullptr &&
         GetTurn().IsValid();
}

bool CVisitorAddSpellCast::Change(CKelSpellCast* casts)
{
  return casts->AddSpellCast(this, GetPlayerId(), m_spellId, GetTurn());
}

bool ApplyAddSpellCast(const CKelmoraID& playerId, const CKelmoraID& spellId, const CTurnNumber& stopTurn,
                       IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAddSpellCast visitor(playerId, spellId, stopTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
