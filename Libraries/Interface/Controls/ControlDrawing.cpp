#include "Interface/Controls/ControlDrawing.h"

#include "Base/RectHelpers.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/IPrimaryDisplay.h"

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

std::uint32_t ShellTime()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  return shell ? shell->GetTime() : 0;
}
