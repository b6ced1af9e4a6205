#include "App/Shell/RunGame.h"

#include "App/Shell/CKelmora.h"
#include "App/Startup/CEarlyStart.h"
#include "App/Video/CAnimInterf.h"
#include "Base/Files/FileHelpers.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CToolTip.h"
#include "Network2/Tcp/Lobby/DPLobbySession.h"
#include "Platform/Os/EndSignals.h"

#include <memory>

namespace
{
std::string ProgramFolder()
{
  char folder[260] = {};
  return GetProgramDir(folder, sizeof folder) ? std::string(folder) : std::string();
}

bool StartGame(CUIManager& shell, CEarlyStart& early, std::unique_ptr<DPLobbySession> lobby)
{
  CKelmora& application = CKelmora::GetInstance();
  if (application.Init(early))
  {
    application.SetLobbySession(lobby.release());
    return application.Start();
  }
  shell.MessageBox("Impossible d'initialiser Zorvath.", MB_OK | MB_ICONERROR);
  return false;
}

void ShutdownGame()
{
  if (SmartPtr<CToolTip> toolTip = CToolTip::Get())
    toolTip->Enable(false);
  if (CInterfManager* manager = CInterfManager::Find())
    if (auto* video = dynamic_cast<CAnimInterf*>(manager->GetTopInterface()))
      manager->HideInterface(video);
  // What waits on the delete-later list (a client the network let go of)
  // ends while the application it may ask still lives, as it would have at
  // the loop's next pass.
  DrainDeleteLater();
  CKelmora::Destroy();
  DrainDeleteLater();
}
}

int RunGame(const std::function<int(CUIManager&)>& loop, const std::string& programFolder,
            DPLobbySession* lobby)
{
  std::unique_ptr<DPLobbySession> launch(lobby);
  // SIGTERM and its kind end the loop below as a quit does, before any
  // thread of ours starts.
  QuitOnEndSignals();
  // Every process-wide service started below ends with this owner, newest
  // first, when the game returns.
  CGlobalServices services;
  // The settings are read and the game data starts loading before the
  // window opens, beside it.
  CEarlyStart early(kGameProgramName, programFolder.empty() ? ProgramFolder() : programFolder);
  CUIManager::Create(kGameWindowTitle);
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell)
    return -1;
  int code = -1;
  if (StartGame(*shell, early, std::move(launch)))
  {
    if (SmartPtr<CToolTip> toolTip = CToolTip::Get())
      toolTip->SetColors(0x7EB5C6, 0x475A55);
    code = loop ? loop(*shell) : shell->Run();
  }
  ShutdownGame();
  shell.Reset();
  return code;
}
