#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorChangePlayerBank::CVisitorChangePlayerBank(const CKelmoraID& playerId, const CCurrency& bank,
                                                   IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_bank(bank)
{
}

bool CVisitorChangePlayerBank::Check(const CKelPlayer& /*player*/, const CKelPlayerList& /*players*/) const
{
  return m_bank.IsValid();
}

bool CVisitorChangePlayerBank::Change(CKelPlayer* player)
{
  return player->SetBank(this, m_bank);
}

bool ApplyChangePlayerBank(const CKelmoraID& playerId, const CCurrency& bank, IKelmoraObjectMap* objectMap,
                           int mode)
{
  CVisitorChangePlayerBank visitor(playerId, bank, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
