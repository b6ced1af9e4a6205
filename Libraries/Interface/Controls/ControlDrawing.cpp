/*
 * Gives controls palette matching, clipping, a rim line and the shell's clock, asking the current
 * display or shell at each call and keeping nothing between calls.
 */
#include "Interface/Controls/ControlDrawing.h"

#include "Base/RectHelpers.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/PixelLines.h"

namespace
{
// The bronze of the plates' rims, 0xBBGGRR.
constexpr std::uint32_t kControlFrameColour = 0x003C84B0;
}

std::uint8_t NearestScreenIndex(std::uint32_t colour)
{
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  return display ? static_cast<std::uint8_t>(display->GetNearestColor(colour)) : 0;
}

bool ClipToDisplay(RECT& result, IDisplay* display, const RECT& rect)
{
  const IDisplay::SSize size = *display->GetSize();
  return IntersectRect(result, rect, RECT{0, 0, size.width, size.height});
}

void DrawControlFrame(IDisplay* display, const RECT& rect)
{
  CDisplayLock lock;
  // The lock comes last in the test, so a null display or a rectangle under 3 pixels wide or high
  // is turned away without locking.
  if (display == nullptr || rect.right - rect.left < 3 || rect.bottom - rect.top < 3 || !lock.Lock(display))
    return;
  // Rows in the locked buffer lie one pitch apart, so the pitch serves as the row length.
  const IDisplay::SSize size{display->GetPitch(), display->GetSize()->height};
  DrawFrameRect(lock.GetPixels(), size, RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1},
                NearestScreenIndex(kControlFrameColour));
}

std::uint32_t ShellTime()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  return shell ? shell->GetTime() : 0;
}
