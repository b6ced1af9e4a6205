/*
 * Streams nothing beyond the CNetMsg part: ending a turn has no fields.
 */
#include "Client/Requests/CReqEndTurnMsg.h"

const char* CReqEndTurnMsg::GetMsgName() const
{
  return kMsgName;
}

void CReqEndTurnMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
}
