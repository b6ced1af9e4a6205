/*
 * Serializes the requested player maximum as one 32-bit number after the base part, without
 * checking its range.
 */
#include "Client/Lobby/CMenusMaxPlayerMsg.h"

#include "Client/Messages/MsgFields.h"

CMenusMaxPlayerMsg::CMenusMaxPlayerMsg(int32_t maxPlayers) : m_maxPlayers(maxPlayers) {}

const char* CMenusMaxPlayerMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusMaxPlayerMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_maxPlayers);
}
