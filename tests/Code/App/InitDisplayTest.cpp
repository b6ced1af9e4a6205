#include "App/InitDisplay.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDirectDraw.h"
#include "Engine/Display/CPrimaryDisplayDDraw.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"

#include <gtest/gtest.h>

namespace
{
TEST(InitDisplay, TheSettingsChooseTheBackEnd)
{
  struct Case
  {
    bool directDraw;
    bool inWindow;
    bool screenWindow; // the main window, or a window without a screen
    bool pageFlipping; // the display made
  };
  const Case cases[] = {
      {true, false, true, true},
      {true, true, true, true},
      {false, true, true, false},
      {true, false, false, false}, // no surfaces: the device-independent display
  };
  for (const Case& c : cases)
  {
    CGlobalServices services;
    CUIManager::Create("Zorvath test");
    ASSERT_TRUE(CUIManager::Get());
    const HWND window = c.screenWindow ? CUIManager::Get()->GetWindow() : reinterpret_cast<HWND>(0x7777);
    EXPECT_TRUE(InitDisplay(window, c.directDraw, c.inWindow));
    SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
    ASSERT_TRUE(display);
    EXPECT_EQ(dynamic_cast<CPrimaryDisplayDDraw*>(display.Get()) != nullptr, c.pageFlipping);
    EXPECT_EQ(dynamic_cast<CPrimaryDisplayDIB*>(display.Get()) != nullptr, !c.pageFlipping);
    if (c.pageFlipping)
    {
      EXPECT_EQ(CDirectDraw::Get()->IsWindowed(), c.inWindow);
    }
    EXPECT_GT(static_cast<CPrimaryDisplayBase*>(display.Get())->PendingPresents(), 0)
        << "shown at the next pass";
    // A second call keeps the display.
    EXPECT_TRUE(InitDisplay(window, !c.directDraw, c.inWindow));
    EXPECT_EQ(IPrimaryDisplay::Get(), display);
    display.Reset();
    services.EndAll();
    EXPECT_FALSE(IPrimaryDisplay::Get());
    EXPECT_FALSE(CDirectDraw::Get());
    EXPECT_FALSE(CUIManager::Get());
  }
}
} // namespace
