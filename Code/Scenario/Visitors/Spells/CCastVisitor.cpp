#include "Scenario/Visitors/Spells/CCastVisitor.h"

#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"

CCastVisitor::CCastVisitor(const CKelmoraID& playerId, const CTurnNumber& turn, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_playerId(playerId), m_turn(turn)
{
}

bool CCastVisitor::VisitPlayerList(int mode, CKelPlayerList* players)
{
  return mode != kCheck || FindPlayer(m_playerId, players, GetObjectMap()) != nullptr;
}

bool CCastVisitor::VisitSpellCast(int mode, CKelSpellCast* casts)
{
  return mode == kCheck ? Check(*casts) : Change(casts);
}
