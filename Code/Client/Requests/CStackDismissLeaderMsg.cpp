/*
 * Streams the stack id alone after the CNetMsg part; the leader itself is not named in the
 * request.
 */
#include "Client/Requests/CStackDismissLeaderMsg.h"

#include "Client/Messages/MsgFields.h"

CStackDismissLeaderMsg::CStackDismissLeaderMsg(CKelmoraID stack) : m_stack(stack) {}

const char* CStackDismissLeaderMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackDismissLeaderMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack);
}
