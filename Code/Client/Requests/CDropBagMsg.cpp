/*
 * Builds and serialises the request to drop a bag.
 */
#include "Client/Requests/CDropBagMsg.h"

#include "Client/Messages/MsgFields.h"

CDropBagMsg::CDropBagMsg(CKelmoraID stack, const POINT& cell) : m_stack(stack), m_cell(cell) {}

const char* CDropBagMsg::GetMsgName() const
{
  return kMsgName;
}

void CDropBagMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // The cell follows the stack as one 8-byte block, x before y.
  SerializeFields(stream, m_stack, m_cell);
}
