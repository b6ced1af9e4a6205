/*
 * Builds the record of one battle action: the constructor sets who acted and how, and the public
 * Add methods pass their flags to the private Add, which appends one entry per call, in call
 * order.
 */
#include "Server/Rules/CBattleResultList.h"

CBattleResultList::CBattleResultList(const CKelmoraID& unitId, bool isAttacker, int action)
{
  m_record.actingUnitId = unitId;
  m_record.actingIsAttacker = isAttacker ? 1 : 0;
  m_record.action = action;
}

void CBattleResultList::GetEntries(std::vector<BattleResultEntry>* list) const
{
  list->assign(m_record.entries.begin(), m_record.entries.end());
}

void CBattleResultList::AddMiss(const CKelmoraID& unitId)
{
  Add(unitId, true, false, 0);
}

void CBattleResultList::AddImmune(const CKelmoraID& unitId, bool missed)
{
  Add(unitId, missed, true, 0);
}

void CBattleResultList::AddEffect(const CKelmoraID& unitId, int amount)
{
  Add(unitId, false, false, amount);
}

// A unit added twice gets two entries; nothing is merged.
void CBattleResultList::Add(const CKelmoraID& unitId, bool missed, bool immune, int amount)
{
  BattleResultEntry entry;
  entry.unitId = unitId;
  entry.missed = missed ? 1 : 0;
  entry.immune = immune ? 1 : 0;
  entry.amount = amount;
  m_record.entries.push_back(entry);
}
