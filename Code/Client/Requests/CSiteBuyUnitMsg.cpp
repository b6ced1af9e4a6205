/*
 * Reuses the item purchase for units by passing the unit type as item and -1 as value, and streams
 * the position last.
 */
#include "Client/Requests/CSiteBuyUnitMsg.h"

#include "Client/Messages/MsgFields.h"

CSiteBuyUnitMsg::CSiteBuyUnitMsg(CKelmoraID site, CKelmoraID stack, CKelmoraID unitType, int32_t position)
    : CSiteBuyItemMsg(site, stack, unitType, -1), m_position(position)
{
}

const char* CSiteBuyUnitMsg::GetMsgName() const
{
  return kMsgName;
}

void CSiteBuyUnitMsg::Serialize(CKyStream& stream)
{
  CSiteBuyItemMsg::Serialize(stream);
  SerializeFields(stream, m_position);
}
