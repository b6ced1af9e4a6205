/*
 * Nothing follows the base part; the name is the question.
 */
#include "Client/Lobby/CMenusReqVersionMsg.h"

const char* CMenusReqVersionMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusReqVersionMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
}
