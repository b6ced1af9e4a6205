/*
 * Streams the CNetMsg part, then the giving group, the receiving group and the item, in an order
 * both ends must share.
 */
#include "Client/Requests/CStackExchangeItemMsg.h"

#include "Client/Messages/MsgFields.h"

CStackExchangeItemMsg::CStackExchangeItemMsg(CKelmoraID giving, CKelmoraID receiving, CKelmoraID item)
    : m_giving(giving), m_receiving(receiving), m_item(item)
{
}

const char* CStackExchangeItemMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackExchangeItemMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_giving, m_receiving, m_item);
}
