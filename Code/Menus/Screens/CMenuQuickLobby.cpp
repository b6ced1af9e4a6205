/*
 * Takes a program launched by a lobby to its first real screen. A host moves on at once; a joining
 * player enters the session and asks the server for its information, and the flow resumes in
 * OnInfo when the answer arrives. Start returns false if joining or sending fails.
 */
#include "Menus/Screens/CMenuQuickLobby.h"

#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/SessionInfo.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"

CMenuQuickLobby::CMenuQuickLobby(CMenuScreens& screens) : CMenuBase(screens)
{
  SetBackgroundVideo(nullptr);
}

CMenuQuickLobby::~CMenuQuickLobby() = default;

bool CMenuQuickLobby::Start()
{
  if (Screens().App().LobbyWantsHost())
  {
    Screens().Phase().Transition(0);
    return true;
  }
  if (!Screens().App().JoinLobbySession())
    return false;
  if (CNetMsgDispatcher* dispatcher = Screens().App().GetDispatcher())
  {
    // The handler is registered before the request goes out, so that the answer finds its
    // receiver.
    m_map = std::make_unique<CNetMsgMap>(dispatcher);
    m_map->AddEntry(
        new CNetMsgMapEntry_member<CMenusAnsInfoMsg, CMenuQuickLobby>(this, &CMenuQuickLobby::OnInfo));
  }
  Screens().App().RegisterNetSink();
  CMenusReqInfoMsg info;
  return Screens().App().SendToServer(info);
}

bool CMenuQuickLobby::OnInfo(const CMenusAnsInfoMsg* message, std::uint32_t)
{
  // The lobby that follows asks again; its answers are not for this screen,
  // which lives until the next pass of the loop.
  if (m_done)
    return true;
  // Set before the phase moves, so that a second answer reaching this screen cannot move it again.
  m_done = true;
  if (TakeSessionInfo(Screens().Phase().Choices(), *message))
    Screens().Phase().Transition(1);
  else
    Screens().Phase().GoToStart(false, true);
  return true;
}
