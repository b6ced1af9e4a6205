/*
 * Checks how the map view scrolls, by a pointer at the screen's edge and by arrow keys, and how
 * its drawing follows activation. The fixture builds the engine and its tiles, shows a view on a
 * test screen and runs the shell once; the scrolling tests then compare the engine's origin before
 * and after an action. Time and pointer are handed to the shell through EdgePass, so no test waits
 * on the real clock.
 */
#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineDisplay.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Map/I2DEngineRedraw.h"
#include "EngineImages.h"
#include "Interface/CInterfManager.h"
#include "Interface/Views/C2DEngineInterface.h"
#include "Interface/Views/CIsoInterface.h"
#include "InterfaceFixture.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WindowMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using enginetest::CTestImage;
using namespace zvtest;

namespace
{
// The map view over a 48-cell map in a full-screen test screen, the shell
// active after one pass of its loop and its clock driven by hand.
class IsoInterfaceTest : public InterfaceFixture
{
protected:
  IsoInterfaceTest() : InterfaceFixture(true)
  {
    EXPECT_TRUE(CIsoEngine::Create(48, SmartPtr<C2DImage>(new CTestImage("border", 56, 28, 5, true))));
    iso = CIsoEngine::Get();
    // Neighbouring tiles get colours 10 and 11 in turn, so a drawing shifted by one cell differs:
    // (24, 24) gives 10 + 48 % 2 = 10 and (24, 25) gives 11.
    for (int x = 0; x < 48; ++x)
      for (int y = 0; y < 48; ++y)
        iso->SetTile(SIsoCell{x, y},
                     new CTestImage("tile", 56, 28, static_cast<uint8_t>(10 + (x + y) % 2), true));
    iso->AddImage(SIsoCell{24, 24}, 3, new CTestImage("figure", 30, 40, 100), 0, -10);
    manager = CInterfManager::Get();
    screen = std::make_unique<CTestScreen>();
    view = new CIsoInterface(screen.get(), RECT{0, 0, 640, 480});
    screen->AddChild(view);
    EXPECT_TRUE(manager->ShowInterface(screen.get()));
    shell = CUIManager::Get();
    // The quit message is queued before Run, so that the loop finds an end and comes back to the
    // set-up.
    PostQuitMessage(0);
    shell->Run(); // one pass: the shell takes the window's activation
    view->CenterOn(SIsoCell{24, 24});
    now = shell->GetTime();
  }
  ~IsoInterfaceTest() override
  {
    // The screen leaves the manager before it is deleted, and the references to manager and engine
    // are dropped before the engine itself is destroyed.
    manager->HideInterface(screen.get());
    screen.reset();
    manager.Reset();
    iso.Reset();
    CIsoEngine::Destroy();
  }

  // One idle pass with the clock at time after the set-up and the pointer
  // at point.
  bool EdgePass(uint32_t time, POINT point)
  {
    shell->RecordPass(now + time, point);
    return view->OnEdgeScroll();
  }

  SmartPtr<CIsoEngine> iso;
  SmartPtr<CInterfManager> manager;
  SmartPtr<CUIManager> shell;
  std::unique_ptr<CTestScreen> screen;
  // A plain pointer: the view is a child of screen and must not be used once screen is reset.
  CIsoInterface* view = nullptr;
  uint32_t now = 0;
};

TEST_F(IsoInterfaceTest, EdgeZonesChooseTheDirection)
{
  ASSERT_TRUE(shell->IsActive());
  struct Case
  {
    POINT pointer;
    int dx, dy; // the origin's move
  };
  // The zones end between 3 and 4 on the left and between 636 and 637 on the right; a corner such
  // as (2, 1) moves both ways at once. A step is half a 56 by 28 tile, so 28 across and 14 down.
  const Case cases[] = {
      {{0, 240}, -28, 0}, {{3, 240}, -28, 0},  {{4, 240}, 0, 0},    {{637, 240}, 28, 0}, {{636, 240}, 0, 0},
      {{2, 1}, -28, -14}, {{639, 0}, 28, -14}, {{320, 479}, 0, 14}, {{0, 478}, -28, 14}, {{320, 240}, 0, 0},
  };
  uint32_t time = 10000;
  for (const Case& c : cases)
  {
    // Centring again gives each case the same starting origin, and the clock's step of 1000 keeps
    // the scroll delay of the case before from holding this one back.
    view->CenterOn(SIsoCell{24, 24});
    const POINT before = iso->Get2DEngine()->GetOrigin();
    time += 1000;
    EXPECT_EQ(EdgePass(time, c.pointer), c.dx != 0 || c.dy != 0) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x - before.x, c.dx) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(iso->Get2DEngine()->GetOrigin().y - before.y, c.dy) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST_F(IsoInterfaceTest, EdgeScrollWaitsForTheDelay)
{
  iso->SetScrollDelay(30);
  const int start = iso->Get2DEngine()->GetOrigin().x;
  const POINT right{639, 240};
  // The first pass moves at once. Those 10 and 29 ms later fall short of the delay of 30 and only
  // report pending work; the pass at exactly 30 moves again, 56 in all.
  EXPECT_TRUE(EdgePass(50000, right));
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, start + 28);
  EXPECT_TRUE(EdgePass(50010, right)) << "waiting is work pending";
  EXPECT_TRUE(EdgePass(50029, right));
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, start + 28);
  EXPECT_TRUE(EdgePass(50030, right));
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, start + 56);

  // Scrolling switched off: nothing, and no work.
  iso->EnableScrolling(false);
  EXPECT_FALSE(EdgePass(60000, right));
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, start + 56);
}

TEST_F(IsoInterfaceTest, ArrowKeysScrollOneStepEach)
{
  struct Case
  {
    unsigned key;
    int dx, dy;
  };
  const Case cases[] = {{VK_LEFT, -28, 0}, {VK_UP, 0, -14}, {VK_RIGHT, 28, 0}, {VK_DOWN, 0, 14}, {'A', 0, 0}};
  for (bool scrolling : {true, false})
  {
    iso->EnableScrolling(scrolling);
    for (const Case& c : cases)
    {
      const POINT before = iso->Get2DEngine()->GetOrigin();
      EXPECT_EQ(view->OnKey(static_cast<uint16_t>(c.key), 0), 0);
      EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x - before.x, scrolling ? c.dx : 0) << c.key;
      EXPECT_EQ(iso->Get2DEngine()->GetOrigin().y - before.y, scrolling ? c.dy : 0) << c.key;
    }
  }
  // The four steps cancel out, -28 with 28 and -14 with 14, and the round with scrolling off adds
  // none, so the view is back on its first cell.
  EXPECT_EQ(view->GetViewCenter(), (SIsoCell{24, 24}));
  SIsoCell cell;
  EXPECT_TRUE(view->ScreenToCell(cell, POINT{320, 240}));
  POINT point;
  EXPECT_TRUE(view->CellToScreen(cell, point));
}

TEST_F(IsoInterfaceTest, TheScreenShowsTheEngineViewAndTheOverlayFollowsActivation)
{
  auto* child = static_cast<C2DEngineInterface*>(view->GetChild(0));
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->GetOverlay()->IsEnabled());
  EXPECT_TRUE(iso->GetRedraw()->IsEnabled());

  // The screen drawn by the manager equals the engine's own drawing.
  manager->RedrawTop();
  std::vector<uint8_t> expected(640 * 480);
  iso->Get2DEngine()->Draw(expected.data(), SIZE{640, 480}, RECT{0, 0, 640, 480});
  EXPECT_EQ(Screen(), expected);

  // The overlay draws the view at every present while active.
  RECT touched{};
  IDisplay* surface = m_display->BeginDraw();
  child->GetOverlay()->Draw(surface, touched);
  m_display->EndDraw();
  EXPECT_EQ(touched, (RECT{0, 0, 640, 480}));

  // Another screen on top deactivates it: no drawing, no presents.
  CTestScreen other;
  ASSERT_TRUE(manager->ShowInterface(&other));
  EXPECT_FALSE(child->GetOverlay()->IsEnabled());
  EXPECT_FALSE(iso->GetRedraw()->IsEnabled());
  surface = m_display->BeginDraw();
  child->GetOverlay()->Draw(surface, touched);
  m_display->EndDraw();
  // touched still held the full rectangle from the draw before, so an empty one shows that the
  // inactive overlay clears it.
  EXPECT_EQ(touched, RECT{});
  EXPECT_FALSE(EdgePass(90000, POINT{0, 240})) << "an inactive view does not scroll";
  manager->HideInterface(&other);
  EXPECT_TRUE(child->GetOverlay()->IsEnabled());

  // The view's rectangle is aligned to 4 pixels.
  EXPECT_TRUE(child->SetRect(RECT{5, 0, 327, 480}));
  // Both edges are rounded down to a multiple of 4: 5 becomes 4 and 327 becomes 324. The overlay
  // takes the same rectangle.
  EXPECT_EQ(child->GetRect(), (RECT{4, 0, 324, 480}));
  EXPECT_EQ(child->GetOverlay()->GetViewRect(), (RECT{4, 0, 324, 480}));
}
} // namespace
