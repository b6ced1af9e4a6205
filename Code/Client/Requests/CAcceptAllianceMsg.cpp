/*
 * Builds and serialises the answer to an alliance proposal.
 */
#include "Client/Requests/CAcceptAllianceMsg.h"

#include "Client/Messages/MsgFields.h"

CAcceptAllianceMsg::CAcceptAllianceMsg(CKelmoraID player, uint8_t accepted)
    : CProposeAllianceMsg(player), m_accepted(accepted)
{
}

const char* CAcceptAllianceMsg::GetMsgName() const
{
  return kMsgName;
}

void CAcceptAllianceMsg::Serialize(CKyStream& stream)
{
  // The base moves the header and the player first, so m_accepted is the last byte of the message.
  CProposeAllianceMsg::Serialize(stream);
  SerializeFields(stream, m_accepted);
}
