/*
 * Adds no fields; the message name alone carries the meaning.
 */
#include "Client/Lobby/CLoadScenarioFailureMsg.h"

const char* CLoadScenarioFailureMsg::GetMsgName() const
{
  return kMsgName;
}

void CLoadScenarioFailureMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
}
