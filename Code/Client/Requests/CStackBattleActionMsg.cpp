/*
 * Streams the CNetMsg part, then the battle record, the action and the target, so the record comes
 * before the choice made on it.
 */
#include "Client/Requests/CStackBattleActionMsg.h"

#include "Client/Messages/MsgFields.h"

CStackBattleActionMsg::CStackBattleActionMsg(const CBattleStateBlock& record, int32_t action,
                                             CKelmoraID target)
    : m_record(record), m_action(action), m_target(target)
{
}

const char* CStackBattleActionMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackBattleActionMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_record, m_action, m_target);
}
