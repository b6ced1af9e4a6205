/*
 * Builds and serialises the request to use a wand or scroll on a map cell.
 */
#include "Client/Requests/CCastWandScrollMsg.h"

#include "Client/Messages/MsgFields.h"

CCastWandScrollMsg::CCastWandScrollMsg(CKelmoraID stack, CKelmoraID holder, CKelmoraID item,
                                       const POINT& target)
    : m_stack(stack), m_holder(holder), m_item(item), m_target(target)
{
}

const char* CCastWandScrollMsg::GetMsgName() const
{
  return kMsgName;
}

void CCastWandScrollMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // A reader that fails on one field leaves the later ones unchanged, the target among them.
  SerializeFields(stream, m_stack, m_holder, m_item, m_target);
}
