/*
 * Puts the city, the player and the occupied flag after the base fields, in one order for reading
 * and writing.
 */
#include "Client/Commands/CCmdOccupyCityMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdOccupyCityMsg::CCmdOccupyCityMsg(CKelmoraID city, CKelmoraID player, uint8_t occupied)
    : m_city(city), m_player(player), m_occupied(occupied)
{
}

void CCmdOccupyCityMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_city, m_player, m_occupied);
}
