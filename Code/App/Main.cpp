// Entry of the game program: the crash report (unless "-NOCRASH" is given in
// any letter case), then the game.
#include "App/Network/CKelNetwork.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/RunGame.h"
#include "Base/Errors/CrashReport.h"
#include "Menus/Start/CGameMenus.h"
#include "Network2/Tcp/Lobby/CKyNetFactoryDPlay.h"
#include "Network2/Tcp/Lobby/DPLobbySession.h"
#include "Popups/Install/InstallScreens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The command line as one upper-cased text of at most 255 characters.
std::string UpperCommandLine(int argc, char** argv)
{
  std::string line;
  for (int i = 1; i < argc; ++i)
  {
    if (i > 1)
      line += ' ';
    line += argv[i];
  }
  line.resize(std::min<std::size_t>(line.size(), 255));
  for (char& c : line)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return line;
}
}

int main(int argc, char** argv)
{
  InstallCrashReport(UpperCommandLine(argc, argv).find("-NOCRASH") == std::string::npos);
  DPLobbySession* lobby = nullptr;
  if (!CKyNetFactoryDPlay::GetLobbySession(&lobby, argc, argv, CKelNetwork::GetAppGuid()))
  {
    std::fprintf(stderr, "zorvath: the network lobby's switches cannot be used\n");
    return 2;
  }
  CGameMenus::Install();
  InstallScreens();
  // Every button and command the game shows has its screen's maker.
  const std::vector<ScreenKind> missing = ScreenMakers::Missing();
  for (const ScreenKind kind : missing)
    std::fprintf(stderr, "zorvath: the screen %s has no maker\n", GetScreenKindName(kind));
  if (!missing.empty())
    return 2;
  return RunGame({}, {}, lobby);
}
