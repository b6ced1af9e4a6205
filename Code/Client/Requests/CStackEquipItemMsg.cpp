/*
 * Streams the CNetMsg part, then holder, stack, item and slot, and last the one-byte equip value,
 * in an order both ends must share.
 */
#include "Client/Requests/CStackEquipItemMsg.h"

#include "Client/Messages/MsgFields.h"

CStackEquipItemMsg::CStackEquipItemMsg(CKelmoraID holder, CKelmoraID stack, CKelmoraID item, int32_t slot,
                                       uint8_t equip)
    : m_holder(holder), m_stack(stack), m_item(item), m_slot(slot), m_equip(equip)
{
}

const char* CStackEquipItemMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackEquipItemMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_holder, m_stack, m_item, m_slot, m_equip);
}
