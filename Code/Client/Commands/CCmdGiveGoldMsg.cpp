/*
 * Puts a gift of gold on the wire as giver, receiver and amount, in that order, after the base
 * fields.
 */
#include "Client/Commands/CCmdGiveGoldMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdGiveGoldMsg::CCmdGiveGoldMsg(CKelmoraID giver, CKelmoraID receiver, int32_t amount)
    : m_giver(giver), m_receiver(receiver), m_amount(amount)
{
}

void CCmdGiveGoldMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_giver, m_receiver, m_amount);
}
