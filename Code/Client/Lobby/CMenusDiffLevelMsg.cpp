/*
 * Sends a difficulty as its bare identifier, so the receiver must look the constant up in its game
 * data.
 */
#include "Client/Lobby/CMenusDiffLevelMsg.h"

#include "Client/Messages/MsgFields.h"

CMenusDiffLevelMsg::CMenusDiffLevelMsg(const LDifficultyLevel& difficulty) : m_difficulty(difficulty.GetId())
{
}

const char* CMenusDiffLevelMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusDiffLevelMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_difficulty);
}
