/*
 * Streams the CNetMsg part, then the attacking stack and its target, in an order both ends must
 * share.
 */
#include "Client/Requests/CStackBattleMsg.h"

#include "Client/Messages/MsgFields.h"

CStackBattleMsg::CStackBattleMsg(CKelmoraID stack, CKelmoraID target) : m_stack(stack), m_target(target) {}

const char* CStackBattleMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackBattleMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_target);
}
