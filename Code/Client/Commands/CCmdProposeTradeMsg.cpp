/*
 * Carries a trade offer and opens a command group; CCmdTradeAcceptMsg has the closing role.
 */
#include "Client/Commands/CCmdProposeTradeMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdProposeTradeMsg::CCmdProposeTradeMsg(CKelmoraID seller, CKelmoraID object, CKelmoraID holder,
                                         int32_t price)
    : m_seller(seller), m_object(object), m_holder(holder), m_price(price)
{
}

void CCmdProposeTradeMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  // The three identifiers share one type, so only their order tells them apart.
  SerializeFields(stream, m_seller, m_object, m_holder, m_price);
}

int CCmdProposeTradeMsg::GetGroupRole() const
{
  return kGroupOpens;
}
