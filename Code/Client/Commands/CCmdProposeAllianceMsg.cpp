/*
 * Carries the two players of an alliance proposal and opens a command group; the proposer must
 * stay first on the wire.
 */
#include "Client/Commands/CCmdProposeAllianceMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdProposeAllianceMsg::CCmdProposeAllianceMsg(CKelmoraID proposer, CKelmoraID other)
    : m_proposer(proposer), m_other(other)
{
}

void CCmdProposeAllianceMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_proposer, m_other);
}

int CCmdProposeAllianceMsg::GetGroupRole() const
{
  return kGroupOpens;
}
