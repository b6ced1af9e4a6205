/*
 * Puts one signed 32-bit version number on the stream, directly after the base message's part.
 */
#include "Client/Lobby/CGameVersionMsg.h"

#include "Client/Messages/MsgFields.h"

CGameVersionMsg::CGameVersionMsg(int32_t version) : m_version(version) {}

const char* CGameVersionMsg::GetMsgName() const
{
  return kMsgName;
}

void CGameVersionMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_version);
}
