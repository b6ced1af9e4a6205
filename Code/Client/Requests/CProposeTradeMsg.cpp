/*
 * Streams a trade offer as the CNetMsg part followed by player, object, holder and price, an order
 * both ends must share.
 */
#include "Client/Requests/CProposeTradeMsg.h"

#include "Client/Messages/MsgFields.h"

CProposeTradeMsg::CProposeTradeMsg(CKelmoraID player, CKelmoraID object, CKelmoraID holder, int32_t price)
    : m_player(player), m_object(object), m_holder(holder), m_price(price)
{
}

const char* CProposeTradeMsg::GetMsgName() const
{
  return kMsgName;
}

void CProposeTradeMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_player, m_object, m_holder, m_price);
}
