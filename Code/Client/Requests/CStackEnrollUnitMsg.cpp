/*
 * Streams the CNetMsg part, then unit type, fortification, position and name, with the name passed
 * through AsName instead of as a bare easy_string.
 */
#include "Client/Requests/CStackEnrollUnitMsg.h"

#include "Client/Messages/MsgFields.h"

CStackEnrollUnitMsg::CStackEnrollUnitMsg(CKelmoraID unitType, CKelmoraID fortification, int32_t position,
                                         const char* name)
    : m_unitType(unitType), m_fortification(fortification), m_position(position), m_name(name)
{
}

const char* CStackEnrollUnitMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackEnrollUnitMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_unitType, m_fortification, m_position, AsName(m_name));
}
