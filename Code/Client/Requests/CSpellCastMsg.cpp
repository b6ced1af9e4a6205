/*
 * Streams the CNetMsg part, then the spell id and the target cell, in an order both ends must
 * share.
 */
#include "Client/Requests/CSpellCastMsg.h"

#include "Client/Messages/MsgFields.h"

CSpellCastMsg::CSpellCastMsg(CKelmoraID spell, const POINT& target) : m_spell(spell), m_target(target) {}

const char* CSpellCastMsg::GetMsgName() const
{
  return kMsgName;
}

void CSpellCastMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_spell, m_target);
}
