#include "Client/CReqKickOutPlayerMsg.h"

#include "Client/MsgFields.h"

CReqKickOutPlayerMsg::CReqKickOutPlayerMsg(uint32_t client) : m_client(client) {}

const char* CReqKickOutPlayerMsg::GetMsgName() const
{
  return kMsgName;
}

void CReqKickOutPlayerMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_client);
}
