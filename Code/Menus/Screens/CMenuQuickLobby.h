#pragma once

#include "Menus/Screens/CMenuBase.h"

#include <cstdint>
#include <memory>

class CMenusAnsInfoMsg;
class CNetMsgMap;

// The first screen of a program launched by a network lobby, with nothing
// of its own to show: the host goes on to choose the scenario; a joining
// player enters the session the lobby prepared, and the server's first
// answer leads straight to the joining lobby (with no race offered, the
// program ends).
class CMenuQuickLobby : public CMenuBase
{
public:
  explicit CMenuQuickLobby(CMenuScreens& screens);
  ~CMenuQuickLobby() override;

  // Whether the flow could go on.
  bool Start();

private:
  bool OnInfo(const CMenusAnsInfoMsg* message, std::uint32_t sender);

  std::unique_ptr<CNetMsgMap> m_map;
  bool m_done = false;
};
