/*
 * Passes a rename on to the session, after turning away a null or empty name without a log line.
 */
#include "Network2/Tcp/Session/CNetDPlayPlayerClient.h"

#include "Network2/Tcp/Session/CNetDPlaySession.h"

bool CNetDPlayPlayerClient::SetName(const char* name)
{
  if (!name || !*name)
  {
    return false;
  }
  return m_player.CallSession("DPlayPlayerClient", "Error changing name",
                              [&](CNetDPlaySession& session)
                              { return session.RenamePlayer(m_player, name); });
}
