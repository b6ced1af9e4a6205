/*
 * Streams the CNetMsg part, then site, stack, item and value; CSiteSellItemMsg inherits this
 * layout and CSiteBuyUnitMsg appends to it.
 */
#include "Client/Requests/CSiteBuyItemMsg.h"

#include "Client/Messages/MsgFields.h"

CSiteBuyItemMsg::CSiteBuyItemMsg(CKelmoraID site, CKelmoraID stack, CKelmoraID item, int32_t value)
    : m_site(site), m_stack(stack), m_item(item), m_value(value)
{
}

const char* CSiteBuyItemMsg::GetMsgName() const
{
  return kMsgName;
}

void CSiteBuyItemMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_site, m_stack, m_item, m_value);
}
