/*
 * Carries a visit to a site without blocking the queue; the command still needs its
 * acknowledgement to finish.
 */
#include "Client/Commands/CCmdStackVisitMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdStackVisitMsg::CCmdStackVisitMsg(CKelmoraID stack, CKelmoraID site) : m_stack(stack), m_site(site) {}

void CCmdStackVisitMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_site);
}

bool CCmdStackVisitMsg::IsBlocking() const
{
  return false;
}
