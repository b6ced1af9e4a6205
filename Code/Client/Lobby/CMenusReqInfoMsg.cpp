/*
 * Only the base part is serialized, as the request has no parameters.
 */
#include "Client/Lobby/CMenusReqInfoMsg.h"

const char* CMenusReqInfoMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusReqInfoMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
}
