/*
 * Reduces the lord to its identifier, then serializes it with the portrait number and the name, in
 * that order.
 */
#include "Client/Lobby/CMenusReqLordMsg.h"

#include "Client/Messages/MsgFields.h"

CMenusReqLordMsg::CMenusReqLordMsg(const LLordCategory& lord, int32_t portrait, const char* name)
    : m_lord(lord.GetId()), m_portrait(portrait), m_name(name)
{
}

const char* CMenusReqLordMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusReqLordMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_lord, m_portrait, m_name);
}
