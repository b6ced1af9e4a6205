/*
 * Keeps the settings GetLobbySession gathered and offers them twice: names and role through the
 * DPLobbySession interface, and everything, address and password included, through GetSettings for
 * ConnectLobby.
 */
#pragma once

#include "Network2/Tcp/Lobby/DPLobbySession.h"
#include "Network2/Tcp/Lobby/TcpAddress.h"
#include "Platform/Com/GUID.h"

#include <string>

// The lobby's settings as the game was started with them.
class DPLobbySessionInst : public DPLobbySession
{
public:
  struct Settings
  {
    GUID application{};
    TcpAddress address;
    bool host = false;
    std::string sessionName;
    std::string playerName;
    std::string password;
  };

  explicit DPLobbySessionInst(Settings settings) : m_settings(std::move(settings)) {}

  ky_string GetSessionName() const override { return ky_string(m_settings.sessionName.c_str()); }
  ky_string GetPlayerName() const override { return ky_string(m_settings.playerName.c_str()); }
  bool IsHost() const override { return m_settings.host; }
  // The reference points into this object and must not outlive it.
  const Settings& GetSettings() const noexcept { return m_settings; }

private:
  Settings m_settings;
};
