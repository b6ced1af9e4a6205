#pragma once

#include "Client/Session/CPhase.h"
#include "Client/Session/IKelClientHost.h"
#include "Network2/CNetMsgDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace zvtest
{
// The phases of a headless game: each records the objects it was asked to
// show.
class CHeadlessPhase : public CPhase
{
public:
  explicit CHeadlessPhase(std::string kind) : kind(std::move(kind)) {}
  void UpdateObjectDisplay(IKelScenarioObject* object, int) override { shown.push_back(object); }

  std::string kind;
  std::vector<IKelScenarioObject*> shown;
};

// An application without a screen: it records what the client asks of it.
class CHeadlessHost : public IKelClientHost
{
public:
  CNetMsgDispatcher* GetDispatcher() override { return &dispatcher; }
  IKyNetPlayer* GetLocalPlayer() override { return player; }
  bool SendToServer(CNetMsg& message) override;
  void ReturnToMenus() override { ++returnsToMenus; }
  void WriteLog(const char* text) override { log.push_back(text); }
  CKelmoraID GetObjectOwner(const IKelmoraObjectMap*, CKelmoraID object) override;
  CPhase* CreateMenusPhase(CKelClient*) override { return NewPhase("menus"); }
  CPhase* CreateGamePhase(CKelClient*, uint8_t first) override
  {
    return NewPhase(first ? "game first" : "game");
  }
  CPhase* CreateEndGamePhase(CKelClient*, const CCmdScenarioEndMsg&) override { return NewPhase("end"); }
  void ShowMessageBox(const char* text, CKelClient* owner) override;

  CHeadlessPhase* NewPhase(const char* kind);

  CNetMsgDispatcher dispatcher;
  IKyNetPlayer* player = nullptr;
  std::vector<std::string> log;
  std::vector<std::string> sent;
  std::vector<std::string> boxes;
  CKelClient* boxOwner = nullptr;
  std::map<CKelmoraID, CKelmoraID> owners;
  int returnsToMenus = 0;
  // The phase made last (the client owns it).
  CHeadlessPhase* phase = nullptr;
};

// Makes the application shell of the test program once; the command queue
// posts its runs to it.
void EnsureShell();
// Runs the window messages posted to the main thread so far.
void PumpMainThread();
}
