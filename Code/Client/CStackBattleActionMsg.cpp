/*
 * Carries a battle state, an action number and a target. Serialize moves the base message first,
 * then these three in an order both ends must share.
 */
#include "Client/CStackBattleActionMsg.h"

#include "Client/MsgFields.h"

CStackBattleActionMsg::CStackBattleActionMsg(const CBattleStateBlock& battle, int32_t action,
                                             CKelmoraID target)
    : m_battle(battle), m_action(action), m_target(target)
{
}

const char* CStackBattleActionMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackBattleActionMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_battle, m_action, m_target);
}
