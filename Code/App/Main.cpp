// Entry of the game program: the crash report, the main window, and the
// start-up steps that exist so far, then the main loop until the window closes.
#include "App/CStartupSteps.h"
#include "App/GameLog.h"
#include "Base/Errors/CrashReport.h"
#include "Base/Files/FileHelpers.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CUIManager.h"

#include <algorithm>
#include <cctype>
#include <string>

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

std::string SettingsFile()
{
  char folder[260] = {};
  if (!GetProgramDir(folder, sizeof folder))
    return {};
  return std::string(folder) + "Zorvath.ini";
}

int RunGame()
{
  // Every process-wide service started below ends with this owner, newest
  // first, when the game returns.
  CGlobalServices services;
  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell)
  {
    WriteLog("Cannot create the main window");
    return 1;
  }
  int code = 1;
  {
    // A failed start-up posts the quit message, which the loop then takes.
    CStartupSteps startup(shell, SettingsFile().c_str());
    startup.Begin();
    code = shell->Run();
  }
  shell.Reset();
  return code;
}
}

int main(int argc, char** argv)
{
  InstallCrashReport(UpperCommandLine(argc, argv).find("-NOCRASH") == std::string::npos);
  return RunGame();
}
