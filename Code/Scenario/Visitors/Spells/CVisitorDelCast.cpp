#include "Scenario/Visitors/Spells/CVisitorDelCast.h"

#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorDelCast::CVisitorDelCast(const CKelmoraID& playerId, const CTurnNumber& turn,
                                 IKelmoraObjectMap* objectMap)
    : CCastVisitor(playerId, turn, objectMap)
{
}

bool CVisitorDelCast::Check(const CKelSpellCast& /*casts*/) const
{
  return true;
}

bool CVisitorDelCast::Change(CKelSpellCast* casts)
{
  return casts->RemoveExpiredCasts(this, GetPlayerId(), GetTurn());
}

bool ApplyDelCast(const CKelmoraID& playerId, const CTurnNumber& turn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDelCast visitor(playerId, turn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
