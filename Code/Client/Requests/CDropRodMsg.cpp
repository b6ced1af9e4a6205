/*
 * Builds and serialises the request to plant a rod.
 */
#include "Client/Requests/CDropRodMsg.h"

#include "Client/Messages/MsgFields.h"

CDropRodMsg::CDropRodMsg(CKelmoraID stack, const POINT& cell) : m_stack(stack), m_cell(cell) {}

const char* CDropRodMsg::GetMsgName() const
{
  return kMsgName;
}

void CDropRodMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // The stack's identifier comes first, then the cell's x and y.
  SerializeFields(stream, m_stack, m_cell);
}
