#include "Client/CDropBagMsg.h"

#include "Client/MsgFields.h"

CDropBagMsg::CDropBagMsg(CKelmoraID stack, const POINT& cell) : m_stack(stack), m_cell(cell) {}

const char* CDropBagMsg::GetMsgName() const
{
  return kMsgName;
}

void CDropBagMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_cell);
}
