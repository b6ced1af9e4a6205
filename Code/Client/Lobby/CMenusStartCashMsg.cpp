/*
 * Serializes gold before mana; both are 32-bit numbers, so a swapped order would exchange them
 * without an error.
 */
#include "Client/Lobby/CMenusStartCashMsg.h"

#include "Client/Messages/MsgFields.h"

CMenusStartCashMsg::CMenusStartCashMsg(int32_t gold, int32_t mana) : m_gold(gold), m_mana(mana) {}

const char* CMenusStartCashMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusStartCashMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_gold, m_mana);
}
