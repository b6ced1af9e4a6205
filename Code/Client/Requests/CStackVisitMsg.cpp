/*
 * Streams the CNetMsg part, then the stack and the site, in an order both ends must share.
 */
#include "Client/Requests/CStackVisitMsg.h"

#include "Client/Messages/MsgFields.h"

CStackVisitMsg::CStackVisitMsg(CKelmoraID stack, CKelmoraID site) : m_stack(stack), m_site(site) {}

const char* CStackVisitMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackVisitMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_site);
}
