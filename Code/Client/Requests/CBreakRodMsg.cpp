/*
 * Builds and serialises the request to break a rod.
 */
#include "Client/Requests/CBreakRodMsg.h"

#include "Client/Messages/MsgFields.h"

CBreakRodMsg::CBreakRodMsg(CKelmoraID stack, CKelmoraID rod) : m_stack(stack), m_rod(rod) {}

const char* CBreakRodMsg::GetMsgName() const
{
  return kMsgName;
}

void CBreakRodMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // Writing and reading share this list, so both use the order stack, rod.
  SerializeFields(stream, m_stack, m_rod);
}
