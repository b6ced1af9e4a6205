/*
 * Streams the CNetMsg part, then stack, unit, group and potion, four ids whose order both ends
 * must share.
 */
#include "Client/Requests/CStackUsePotionMsg.h"

#include "Client/Messages/MsgFields.h"

CStackUsePotionMsg::CStackUsePotionMsg(CKelmoraID stack, CKelmoraID unit, CKelmoraID group, CKelmoraID potion)
    : m_stack(stack), m_unit(unit), m_group(group), m_potion(potion)
{
}

const char* CStackUsePotionMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackUsePotionMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_unit, m_group, m_potion);
}
