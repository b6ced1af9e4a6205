/*
 * Checks the server player's requests and runs them on the session under the lock, where a refusal
 * becomes a logged failure.
 */
#include "Network2/Tcp/Session/CNetDPlayPlayerServer.h"

#include "Network2/Tcp/Session/CNetDPlaySession.h"

bool CNetDPlayPlayerServer::DestroyRemotePlayer(uint32_t id)
{
  if (id == kNetAllPlayers || id == kNetServerId)
  {
    return false;
  }
  return m_player.CallSession("DPlayPlayerServer", "Error destroying remote player",
                              [&](CNetDPlaySession& session) { return session.DestroyRemote(id); });
}

bool CNetDPlayPlayerServer::SetMaxPlayers(int32_t count)
{
  if (count < 1 || count > 8)
  {
    return false;
  }
  // The server player takes a place of its own: 4 clients are passed on as 5, and the accepted 1
  // to 8 as 2 to 9.
  return m_player.CallSession("DPlayPlayerServer", "Error changing max player",
                              [&](CNetDPlaySession& session)
                              { return session.SetMaxPlayers(uint32_t(count) + 1); });
}

bool CNetDPlayPlayerServer::AllowJoin(bool allow)
{
  return m_player.CallSession("DPlayPlayerServer", "Error stop join",
                              [&](CNetDPlaySession& session) { return session.AllowJoin(allow); });
}
