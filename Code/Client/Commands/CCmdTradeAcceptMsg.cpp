/*
 * Carries the answer to a trade offer and closes a command group, the counterpart of
 * CCmdProposeTradeMsg, which opens one.
 */
#include "Client/Commands/CCmdTradeAcceptMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdTradeAcceptMsg::CCmdTradeAcceptMsg(CKelmoraID buyer, CKelmoraID object, int32_t price, uint8_t accepted)
    : m_buyer(buyer), m_object(object), m_price(price), m_accepted(accepted)
{
}

void CCmdTradeAcceptMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  // The accepted flag travels last as one byte.
  SerializeFields(stream, m_buyer, m_object, m_price, m_accepted);
}

int CCmdTradeAcceptMsg::GetGroupRole() const
{
  return kGroupCloses;
}
