#pragma once

#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Platform/Com/GUID.h"

#include <cstdint>
#include <vector>

class CLogFile;
class DPLobbySession;
class IKyNetService;
class IKyNetSession;

// How the menus reach network play: the connections of this machine (one,
// "TCP/IP", whose address is a host and a port), a service for the chosen
// one, and the launch by a lobby, which passes its settings as switches of
// the command line:
//   -LOBBYHOST=<host>:<port>  create the session there (host may be empty)
//   -LOBBYJOIN=<host>:<port>  join the session there
//   -LOBBYSESSION=<name>      the session's name
//   -LOBBYPLAYER=<name>       the player's name
// The session's password is never on the command line, which every user of
// the machine can read: it comes from the environment variable
// ZORVATH_LOBBY_PASSWORD.
namespace CKyNetFactoryDPlay
{
struct Connection
{
  bool valid = false;
  std::vector<uint8_t> data; // the address as text, "host:port"
  GUID serviceProvider{};
  ky_string name;
};

bool EnumConnections(ky_vector<Connection>& connections);
// The address the player typed for the connection.
void SetAddress(Connection& connection, const char* address);
bool CreateService(IKyNetService** out, const Connection& connection, CLogFile* log);
// True with a null lobby session when the game was not started by a lobby;
// false for switches that cannot be used.
bool GetLobbySession(DPLobbySession** out, int argc, const char* const* argv, const GUID& application);
bool ConnectLobby(IKyNetService** service, IKyNetSession** session, CLogFile* log, DPLobbySession* lobby);
}
