#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>

class CCmdScenarioEndMsg;
class CKelClient;
class CNetMsg;
class CNetMsgDispatcher;
class CPhase;
class IKelmoraObjectMap;
class IKyNetPlayer;

// What the client session needs of the application that runs it: the
// network, the log, the game's rules about ownership, the game phases and
// the message box. The application object implements it; tests give a
// headless one.
class IKelClientHost
{
public:
  virtual ~IKelClientHost() = default;

  // The dispatcher that the client's message maps register with.
  virtual CNetMsgDispatcher* GetDispatcher() = 0;
  // The local network player; it outlives the client.
  virtual IKyNetPlayer* GetLocalPlayer() = 0;
  // Sends to the server player.
  virtual bool SendToServer(CNetMsg& message) = 0;
  // Back to the menus, by the application's own means.
  virtual void ReturnToMenus() = 0;
  virtual void WriteLog(const char* text) = 0;
  // The player that owns the object in the map; the invalid identifier for
  // an ownerless or unknown object.
  virtual CKelmoraID GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object) = 0;

  // The game phases; the client owns what they return.
  virtual CPhase* CreateMenusPhase(CKelClient* client) = 0;
  virtual CPhase* CreateGamePhase(CKelClient* client, uint8_t first) = 0;
  virtual CPhase* CreateEndGamePhase(CKelClient* client, const CCmdScenarioEndMsg& end) = 0;

  // Shows a message box with an OK button; closing it calls
  // CKelClient::OnMessageBoxClosed of the owner.
  virtual void ShowMessageBox(const char* text, CKelClient* owner) = 0;
};
