/*
 * Puts the two players of a caught spy on the wire after the base fields, the spying one first.
 */
#include "Client/Commands/CCmdDiscoverSpyMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdDiscoverSpyMsg::CCmdDiscoverSpyMsg(CKelmoraID spying, CKelmoraID spied) : m_spying(spying), m_spied(spied)
{
}

void CCmdDiscoverSpyMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_spying, m_spied);
}
