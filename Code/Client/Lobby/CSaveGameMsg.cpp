/*
 * Carries the file name as text after the base part; nothing here checks or completes it.
 */
#include "Client/Lobby/CSaveGameMsg.h"

#include "Client/Messages/MsgFields.h"

CSaveGameMsg::CSaveGameMsg(const char* fileName) : m_fileName(fileName) {}

const char* CSaveGameMsg::GetMsgName() const
{
  return kMsgName;
}

void CSaveGameMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_fileName);
}
