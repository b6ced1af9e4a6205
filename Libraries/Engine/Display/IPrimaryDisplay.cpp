/*
 * Holds the one global display and forwards overlay registration to a display.
 */
#include "Engine/Display/IPrimaryDisplay.h"
#include "Base/Shell/CGlobalServices.h"

#include <utility>

namespace
{
SmartPtr<IPrimaryDisplay>& GlobalDisplay()
{
  static SmartPtr<IPrimaryDisplay> display;
  return display;
}
} // namespace

SmartPtr<IPrimaryDisplay> IPrimaryDisplay::Get()
{
  return GlobalDisplay();
}

void IPrimaryDisplay::SetGlobal(SmartPtr<IPrimaryDisplay> display)
{
  GlobalDisplay() = std::move(display);
  // Only a real display registers its release. The callback stores an empty pointer, which skips
  // this branch and so does not register again.
  if (GlobalDisplay())
    CGlobalServices::Started("IPrimaryDisplay", [] { SetGlobal({}); });
}

void AddPrimaryAddOn(IPrimaryAddOn* addOn, int order)
{
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
    display->AddAddOn(addOn, order);
}

void RemovePrimaryAddOn(IPrimaryDisplay* display, IPrimaryAddOn* addOn)
{
  if (display)
    display->RemoveAddOn(addOn);
}
