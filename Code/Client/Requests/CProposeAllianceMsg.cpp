/*
 * Builds and serialises an alliance proposal.
 */
#include "Client/Requests/CProposeAllianceMsg.h"

#include "Client/Messages/MsgFields.h"

CProposeAllianceMsg::CProposeAllianceMsg(CKelmoraID player) : m_player(player) {}

const char* CProposeAllianceMsg::GetMsgName() const
{
  return kMsgName;
}

// CAcceptAllianceMsg calls this before its own field and CBreakAllianceMsg inherits it, so a
// change here alters all three messages.
void CProposeAllianceMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_player);
}
