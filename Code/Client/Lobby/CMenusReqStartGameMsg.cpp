/*
 * The request has no fields, so the base part suffices.
 */
#include "Client/Lobby/CMenusReqStartGameMsg.h"

const char* CMenusReqStartGameMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusReqStartGameMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
}
