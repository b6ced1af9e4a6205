#include "Scenario/Visitors/Spells/CVisitorAddWandCast.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorAddWandCast::CVisitorAddWandCast(const CKelmoraID& playerId, const CKelmoraID& itemId,
                                         const CTurnNumber& stopTurn, IKelmoraObjectMap* objectMap)
    : CCastVisitor(playerId, stopTurn, objectMap), m_itemId(itemId)
{
}

bool CVisitorAddWandCast::Check(const CKelSpellCast& /*casts*/) const
{
  return FindObjectAs<CKelItem>(GetObjectMap(), &m_itemId) != nullptr && GetTurn().IsValid();
}

bool CVisitorAddWandCast::Change(CKelSpellCast* casts)
{
  return casts->AddWandCast(this, GetPlayerId(), m_itemId, GetTurn());
}

bool ApplyAddWandCast(const CKelmoraID& playerId, const CKelmoraID& item, const CTurnNumber& stopTurn,
                      IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAddWandCast visitor(playerId, item, stopTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
