/*
 * Answers questions about a listed session from the description its host sent.
 */
#include "Network2/Tcp/Session/CNetDPlaySessEnum.h"

#include "Network2/Tcp/Session/CNetDPlayPlayerEnum.h"

void CNetDPlaySessEnum::EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const
{
  if (HasPassword())
  {
    return;
  }
  for (const TcpBodies::Player& player : m_description.players)
  {
    if ((player.flags & TcpBodies::kServerPlayer) == 0)
    {
      players.push_back(
          OwnerPtr<IKyNetPlayerEnum>(new CNetDPlayPlayerEnum(ky_string(player.name.c_str()), player.id)));
    }
  }
}

bool CNetDPlaySessEnum::IsJoinable() const noexcept
{
  // A maximum of 0 means no limit. Both numbers include the server player, so with a maximum of 5
  // the server and 4 clients make it full.
  const bool full =
      m_description.maxPlayers != 0 && m_description.players.size() >= std::size_t(m_description.maxPlayers);
  return (m_description.flags & TcpBodies::kJoinDisabled) == 0 && !full;
}
