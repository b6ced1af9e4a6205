// The game's start to its menus in one process, run under ThreadSanitizer:
// the game data, then the map's pictures and picture tables load on its
// worker from the settings' reading, beside the window, the interface's
// resources, the sounds and the intro, and the loading steps take its
// answers. Exit 0 when the menus were reached with the data, the pictures
// and the tables (the map's layers numbered) installed, 1 otherwise. Dummy video and audio drivers.
//   startup_threads <installation EXE folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Loading/CGlobalData.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Tables/ImgData.h"
#include "Platform/Os/Clock.h"

#include <cstdio>
#include <string>

namespace
{
// Ends the loop at the menus, or after two minutes without them.
struct SWatch
{
  std::uint32_t start = timeGetTime();
  bool menus = false;
  bool data = false;
  bool ended = false;
  bool OnIdle()
  {
    if (ended)
      return false;
    CKelmora& application = CKelmora::GetInstance();
    if (application.GetMenuPhase())
    {
      menus = true;
      data = CGlobalData::Get() != nullptr && CGlobalData::Get()->GetUnitTypes() != nullptr &&
             ImgData::Get() && KelSymbols::Get() && KelmoraIso::Get() && LIsoLayer::GRID.GetNumber() != 0;
      ended = true;
    }
    else if (timeGetTime() - start > 120000)
      ended = true;
    if (ended)
      application.Quit();
    return !ended;
  }
};
}

int main(int argc, char** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "usage: startup_threads <EXE folder>\n");
    return 2;
  }
  SWatch watch;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        const int idle = shell.AddIdleHandler(new CIdleHandlerTempl<SWatch>(&watch, &SWatch::OnIdle));
        const int result = shell.Run();
        shell.RemoveIdleHandler(idle);
        return result;
      },
      std::string(argv[1]) + "/");
  if (code != 0 || !watch.menus || !watch.data)
  {
    std::fprintf(stderr, "startup_threads: code %d, menus %d, data %d\n", code, watch.menus, watch.data);
    return 1;
  }
  return 0;
}
