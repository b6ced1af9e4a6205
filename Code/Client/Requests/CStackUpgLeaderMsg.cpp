/*
 * Streams the CNetMsg part, then the stack and the upgrade, in an order both ends must share.
 */
#include "Client/Requests/CStackUpgLeaderMsg.h"

#include "Client/Messages/MsgFields.h"

CStackUpgLeaderMsg::CStackUpgLeaderMsg(CKelmoraID stack, CKelmoraID upgrade)
    : m_stack(stack), m_upgrade(upgrade)
{
}

const char* CStackUpgLeaderMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackUpgLeaderMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_upgrade);
}
