/*
 * Carries the answer to an alliance proposal by adding one byte to the proposal's own fields, and
 * closes the command group.
 */
#include "Client/Commands/CCmdAcceptAllianceMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdAcceptAllianceMsg::CCmdAcceptAllianceMsg(CKelmoraID proposer, CKelmoraID answering, uint8_t accepted)
    : CommandImpl(proposer, answering), m_accepted(accepted)
{
}

void CCmdAcceptAllianceMsg::Serialize(CKyStream& stream)
{
  CCmdProposeAllianceMsg::Serialize(stream);
  // The answer follows the base part; reading and writing share this order.
  SerializeFields(stream, m_accepted);
}

int CCmdAcceptAllianceMsg::GetGroupRole() const
{
  return kGroupCloses;
}
