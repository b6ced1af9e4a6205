/*
 * Turns a typed address or a lobby's command line into a network service. The menus take a
 * connection from EnumConnections, give it an address with SetAddress and pass it to
 * CreateService; a lobby launch goes through GetLobbySession and then ConnectLobby, which also
 * creates or joins the session. Both ways build the service in MakeGameService and release it to
 * the caller, who then owns it.
 */
#include "Network2/Tcp/Lobby/CKyNetFactoryDPlay.h"

#include "Base/Containers/OwnerPtr.h"
#include "Network2/IKyNetSessEnum.h"
#include "Network2/IKyNetSession.h"
#include "Network2/Tcp/Lobby/DPLobbySessionInst.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace CKyNetFactoryDPlay
{
namespace
{
// The key of our one service provider.
constexpr GUID kTcpProvider = {0x5a56544e, 0x4554, 0x5043, {0x50, 0x49, 0x50, 0x54, 0x43, 0x50, 0x00, 0x01}};

// The value of "-NAME=value" when the argument is that switch (the name in
// any case).
const char* SwitchValue(const char* argument, const char* name)
{
  const std::size_t length = std::strlen(name);
  if (!argument || argument[0] != '-')
  {
    return nullptr;
  }
  for (std::size_t i = 0; i < length; ++i)
  {
    // Only the argument is raised to capitals, so the name must be given in them. The end of a
    // shorter argument differs from the name's letter and stops the loop before it reads past it.
    if (std::toupper(static_cast<unsigned char>(argument[1 + i])) != name[i])
    {
      return nullptr;
    }
  }
  // For "-LobbyHost=:80" the name has 9 letters, '=' is at index 10 and the value starts at 11.
  // "-LOBBYHOSTS=x" has an 'S' there and is not a match.
  return argument[1 + length] == '=' ? argument + length + 2 : nullptr;
}

// A game hosts on every interface of the machine, so that players on other
// machines reach it whatever address its own menu shows; the environment
// may name one address instead (the tests keep to the loopback).
std::unique_ptr<CNetDPlayService> MakeGameService(const TcpAddress& address, CLogFile* log)
{
  auto service = std::make_unique<CNetDPlayService>(address.host.c_str(), address.port, log);
  const char* listen = std::getenv("ZORVATH_LISTEN_ADDRESS");
  service->SetListenHost(listen != nullptr ? listen : "");
  return service;
}
}

bool EnumConnections(ky_vector<Connection>& connections)
{
  Connection tcp;
  tcp.valid = true;
  tcp.serviceProvider = kTcpProvider;
  tcp.name = "TCP/IP";
  connections.push_back(tcp);
  return true;
}

void SetAddress(Connection& connection, const char* address)
{
  // A std::string must not be built from null, so a null address becomes empty text.
  const std::string text = address ? address : "";
  connection.data.assign(text.begin(), text.end());
}

bool CreateService(IKyNetService** out, const Connection& connection, CLogFile* log)
{
  if (!out)
  {
    return false;
  }
  *out = nullptr;
  const auto address = TcpAddress::Parse(std::string(connection.data.begin(), connection.data.end()));
  // On each of these failures the caller's pointer stays null.
  if (!connection.valid || !(connection.serviceProvider == kTcpProvider) || !address)
  {
    return false;
  }
  *out = MakeGameService(*address, log).release();
  return true;
}

bool GetLobbySession(DPLobbySession** out, int argc, const char* const* argv, const GUID& application)
{
  if (!out)
  {
    return false;
  }
  *out = nullptr;
  DPLobbySessionInst::Settings settings;
  settings.application = application;
  const char* host = nullptr;
  const char* join = nullptr;
  // Unknown arguments are passed over, and of a repeated switch the last one counts.
  for (int i = 1; i < argc; ++i)
  {
    const char* value = nullptr;
    if ((value = SwitchValue(argv[i], "LOBBYHOST")))
      host = value;
    else if ((value = SwitchValue(argv[i], "LOBBYJOIN")))
      join = value;
    else if ((value = SwitchValue(argv[i], "LOBBYSESSION")))
      settings.sessionName = value;
    else if ((value = SwitchValue(argv[i], "LOBBYPLAYER")))
      settings.playerName = value;
  }
  if (!host && !join)
  {
    return true; // not started by a lobby
  }
  const auto address = TcpAddress::Parse(host ? host : join);
  // Hosting and joining exclude each other. Only a host must name the session; both need a
  // player's name.
  if ((host && join) || !address || settings.playerName.empty() || (host && settings.sessionName.empty()))
  {
    return false;
  }
  settings.address = *address;
  settings.host = host != nullptr;
  if (const char* password = std::getenv("ZORVATH_LOBBY_PASSWORD"))
  {
    settings.password = password;
  }
  *out = new DPLobbySessionInst(std::move(settings));
  return true;
}

bool ConnectLobby(IKyNetService** service, IKyNetSession** session, CLogFile* log, DPLobbySession* lobby)
{
  if (!service || !session)
  {
    return false;
  }
  *service = nullptr;
  *session = nullptr;
  // The cast gives null for a null lobby as well as for another kind of session.
  const auto* launch = dynamic_cast<const DPLobbySessionInst*>(lobby);
  if (!launch)
  {
    return false;
  }
  const DPLobbySessionInst::Settings& settings = launch->GetSettings();
  // Held by the unique_ptr until a session is open, so every failure below destroys the service
  // and leaves both outputs null.
  std::unique_ptr<CNetDPlayService> made = MakeGameService(settings.address, log);
  IKyNetSession* opened = nullptr;
  if (settings.host)
  {
    opened =
        made->CreateSession(settings.application, settings.sessionName.c_str(), settings.password.c_str());
  }
  else
  {
    ky_vector<OwnerPtr<IKyNetSessEnum>> found;
    made->EnumSessions(found, settings.application, false, true);
    // Without a session to join, opened stays null and the call fails below.
    if (!found.empty())
    {
      opened = made->JoinSession(found[0].Get(), settings.password.c_str());
    }
  }
  if (!opened)
  {
    return false;
  }
  *service = made.release();
  *session = opened;
  return true;
}
}
