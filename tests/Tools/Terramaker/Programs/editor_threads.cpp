// The editor's start to its main menu in one process, run under
// ThreadSanitizer: the game data, the terrain tiles and the map's pictures
// and picture tables load on their worker from the settings' reading, beside
// the window, the interface and the campaigns, and the start takes their
// answers. Exit 0 when the main menu was reached with all of them installed
// (the map's layers numbered), 1 otherwise. Dummy video and audio
// drivers.
//   editor_threads <installation EXE folder>
#include "Base/Shell/CUIManager.h"
#include "Data/Loading/CGlobalData.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/App/RunEditor.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "usage: editor_threads <EXE folder>\n");
    return 2;
  }
  bool menu = false;
  bool data = false;
  const int code = terramaker::RunEditor(
      [&](CUIManager&)
      {
        // The start is done when the loop would begin.
        menu = terramaker::EditorApp::Get().GetMenus() != nullptr;
        data = CGlobalData::Get() != nullptr && TileDBI::Get() && ImgData::Get() && KelSymbols::Get() &&
               KelmoraIso::Get() && LIsoLayer::GRID.GetNumber() != 0;
        return 0;
      },
      std::string(argv[1]) + "/");
  if (code != 0 || !menu || !data)
  {
    std::fprintf(stderr, "editor_threads: code %d, menu %d, data %d\n", code, menu, data);
    return 1;
  }
  return 0;
}
