/*
 * Chooses the primary display in two stages: the page-flipping one when asked for, then the
 * device-independent one if no display exists yet. Later callers find the display through
 * IPrimaryDisplay::Get, and a repeated call changes nothing.
 */
#include "App/InitDisplay.h"

#include "App/GameLog.h"
#include "Engine/Display/CDirectDraw.h"
#include "Engine/Display/CPrimaryDisplayDDraw.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"

#include <string>

namespace
{
constexpr int kMode640x480 = 0;

void CreateDibDisplay()
{
  uint8_t system[1024];
  GetSystemPalette(system);
  SetDefaultPalette(system);
  CPrimaryDisplayDIB::Create(system);
}
} // namespace

bool InitDisplay(HWND window, bool directDraw, bool inWindow)
{
  if (IPrimaryDisplay::Get())
    return true;
  OpenSharedBlitter();
  if (directDraw)
  {
    const int result = CreateDirectDraw(window, kMode640x480, inWindow);
    // A failure here is only logged; whether there is something to draw on is decided by the
    // Create call below.
    if (result != 0)
      WriteLog(("Display: the page-flipping display could not be set up (" + std::to_string(result) + ")")
                   .c_str());
    if (!CPrimaryDisplayDDraw::Create(CDirectDraw::Get()))
      WriteLog("Display: no surfaces to draw on, the device-independent display is used");
  }
  // Reached both without directDraw and after a failed page-flipping set-up.
  if (!IPrimaryDisplay::Get())
    CreateDibDisplay();
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  if (!display)
    return false;
  display->Invalidate(nullptr);
  return true;
}
