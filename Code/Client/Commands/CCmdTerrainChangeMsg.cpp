/*
 * Carries a change of terrain and animates it. The terrain is kept as an identifier and turned
 * into its constant on demand, while the optional player decides whether the change counts as the
 * local player's own.
 */
#include "Client/Commands/CCmdTerrainChangeMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MessageEnums.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

void CCmdTerrainChangeMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  // This order differs from that of the members and the constructor; both ends must keep it.
  SerializeFields(stream, m_centre, m_player, m_terrain, m_tiles);
  if (stream.IsReading())
  {
    // A terrain the game data does not know is the empty constant, and is
    // written on as that.
    m_terrain = FindTerrainCategory(m_terrain).GetId();
  }
}

CCmdTerrainChangeMsg::CCmdTerrainChangeMsg(const ky_vector<POINT>& tiles, const LTerrainCategory& terrain,
                                           const POINT& centre, const CKelmoraID* player)
    : m_tiles(tiles), m_terrain(terrain.GetId()), m_centre(centre), m_player(SharedIdCopy(player))
{
}

LTerrainCategory CCmdTerrainChangeMsg::GetTerrain() const
{
  return FindTerrainCategory(m_terrain);
}

std::unique_ptr<ICommandAnim> CCmdTerrainChangeMsg::MakeAnimation(ICommandAnimations& animations)
{
  const CKelmoraID* local = GetQueue() != nullptr ? GetQueue()->GetLocalPlayerId() : nullptr;
  // False without a queue, a local player or a named player, so a dropped rod's change is nobody's
  // own.
  const bool own = local != nullptr && m_player && CKelmoraID::Equal(m_player.Get(), local);
  return animations.TerrainChange(GetTerrain(), m_tiles, m_centre, own, this);
}
