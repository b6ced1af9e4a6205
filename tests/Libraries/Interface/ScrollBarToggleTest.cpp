/*
 * Tests scroll bars and toggle buttons by calling their mouse, key and step methods directly, with
 * no message loop. Handlers write into a Reports member of the fixture, so a test can check which
 * changes were reported, in what order, and which stayed silent. Positions and states are also
 * checked against thumb rectangles and pixels of the drawn picture.
 */
#include "Engine/Images/CImageFill.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Handlers/CSBarHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "InterfaceFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zvtest;

namespace
{
// Lists rather than counters, so that a missing, doubled or misordered report fails the
// comparison.
struct Reports
{
  std::vector<int> positions;
  std::vector<bool> toggles;
  void OnScroll(int position, CScrollBarInterf*) { positions.push_back(position); }
  void OnToggle(bool checked, CToggleButton*) { toggles.push_back(checked); }
};

class ScrollBarToggleTest : public InterfaceFixture
{
protected:
  ScrollBarToggleTest() { manager = CInterfManager::Get(); }
  // This body runs before the members are destroyed, so the manager lets go of the screen while it
  // still exists. It also runs for a test that never showed the screen.
  ~ScrollBarToggleTest() override { manager->HideInterface(&screen); }

  // A bar whose 10-pixel thumb runs over a 110-pixel track from x 100.
  CScrollBarInterf* MakeBar(int count)
  {
    // The thumb can travel 110 - 10 = 100 pixels, so a count of 101 moves it one pixel for each
    // position.
    auto* track = new CPictureInterf(&screen, RECT{100, 100, 210, 110}, new CImageFill(110, 10, kNavy));
    increase = new CButtonInterf(&screen, RECT{215, 100, 225, 110}, 0, nullptr);
    decrease = new CButtonInterf(&screen, RECT{85, 100, 95, 110}, 0, nullptr);
    auto* bar = new CScrollBarInterf(&screen, RECT{100, 100, 210, 110}, new CImageFill(10, 6, kRed), track,
                                     increase, decrease);
    screen.AddChild(bar);
    bar->SetScrollHandler(new CSBarHandlerTempl<Reports>(&reports, &Reports::OnScroll));
    bar->SetCount(count);
    return bar;
  }

  // Declared before the screen, so this reference is released only after the screen is destroyed.
  SmartPtr<CInterfManager> manager;
  CTestScreen screen;
  Reports reports;
  CButtonInterf* increase = nullptr;
  CButtonInterf* decrease = nullptr;
};
}

TEST_F(ScrollBarToggleTest, ScrollBarPagesStepsAndPlacesItsThumb)
{
  CScrollBarInterf* bar = MakeBar(101);
  EXPECT_TRUE(bar->GetRect() == (RECT{85, 100, 225, 110})) << "covers its buttons";
  // SetPosition returns the position held before the call, here the initial 0.
  EXPECT_EQ(bar->SetPosition(50), 0);
  EXPECT_EQ(bar->GetThumbRect().left, 100 + 50);
  // The thumb is 6 high in a track of 10, so centring puts it 2 below the track's top.
  EXPECT_EQ(bar->GetThumbRect().top, 102);
  manager->ShowInterface(&screen);
  // At position 50 the thumb covers x 150 to 159, so a press at 200 lies to its right and pages up
  // by 101 / 8 = 12.
  EXPECT_EQ(screen.OnMouseButton(WM_LBUTTONDOWN, POINT{200, 105}), 0) << "the track takes no click itself";
  EXPECT_EQ(bar->GetPosition(), 62) << "a page is an eighth: 12";
  bar->OnIncrease();
  bar->OnDecrease();
  bar->OnDecrease();
  // The earlier SetPosition(50) is missing from the list: paging and stepping report, setting a
  // position from code does not.
  EXPECT_EQ(reports.positions, (std::vector<int>{62, 63, 62, 61}));
  // With 101 positions the last is 100. A refused call returns the current position and leaves it
  // unchanged.
  EXPECT_EQ(bar->SetPosition(101), 61) << "refused";
  EXPECT_EQ(bar->GetPosition(), 61);
  bar->SetPosition(100);
  EXPECT_EQ(bar->GetThumbRect().left, 200) << "the last position ends the thumb at the track's end";
  std::vector<std::uint8_t> pixels = Screen();
  // The thumb now starts at x 200, so 199 is still track. No redraw was requested, so SetPosition
  // itself has drawn the move.
  EXPECT_EQ(PixelAt(pixels, 200, 102), kRed);
  EXPECT_EQ(PixelAt(pixels, 199, 102), kNavy);

  // Paging left from 3 with a step of 5 gives 0; from 0 nothing happens.
  CScrollBarInterf* small = MakeBar(40);
  // Both bars report into the same list, so the first bar's entries have to go.
  reports.positions.clear();
  small->SetPosition(3);
  // 40 / 8 gives a page of 5, so 3 becomes 8.
  small->OnMouseButton(WM_LBUTTONDOWN, POINT{209, 105});
  EXPECT_EQ(small->GetPosition(), 8);
  small->SetPosition(3);
  // Position 3 of 39 puts the thumb at 100 + 3 * 100 / 39 = 107, so x 100 is left of it. 3 - 5
  // would be -2, which is held at 0.
  small->OnMouseButton(WM_LBUTTONDOWN, POINT{100, 105}); // the thumb sits at 107
  EXPECT_EQ(small->GetPosition(), 0);
  small->OnMouseButton(WM_LBUTTONDOWN, POINT{100, 105}); // now on the thumb
  EXPECT_EQ(small->GetPosition(), 0);
  EXPECT_EQ(reports.positions, (std::vector<int>{8, 0}));
}

// With a count of 0 or 1 there is no second position to move to, and count - 1 is no usable
// divisor for placing the thumb. Clicks and steps must leave the thumb at the track's start and
// report nothing.
TEST_F(ScrollBarToggleTest, ScrollBarsWithoutRange)
{
  for (int count : {0, 1})
  {
    CScrollBarInterf* bar = MakeBar(count);
    reports.positions.clear();
    EXPECT_EQ(bar->SetPosition(0), 0);
    EXPECT_EQ(bar->OnMouseButton(WM_LBUTTONDOWN, POINT{205, 105}), 0);
    bar->OnIncrease();
    bar->OnDecrease();
    EXPECT_EQ(bar->GetPosition(), 0);
    EXPECT_EQ(bar->GetThumbRect().left, 100);
    EXPECT_TRUE(reports.positions.empty()) << count;
  }
}

TEST_F(ScrollBarToggleTest, ToggleFlipsOnClickAndShowsItsCheckedImages)
{
  auto* toggle = new CToggleButton(
      &screen, RECT{10, 10, 30, 30}, 'T', new CToggleHandlerTempl<Reports>(&reports, &Reports::OnToggle),
      new CImageFill(20, 20, kNavy), new CImageFill(20, 20, kGreen), new CImageFill(20, 20, kRed),
      new CImageFill(20, 20, kMaroon), new CImageFill(20, 20, kWhite), new CImageFill(20, 20, kBlue));
  screen.AddChild(toggle);
  manager->ShowInterface(&screen);
  toggle->SetChecked(true);
  EXPECT_TRUE(reports.toggles.empty()) << "SetChecked calls no handler";
  EXPECT_EQ(PixelAt(Screen(), 15, 15), kNavy) << "and draws nothing";
  manager->RedrawTop();
  EXPECT_EQ(PixelAt(Screen(), 15, 15), kWhite);
  toggle->OnMouseMove(POINT{15, 15});
  EXPECT_EQ(PixelAt(Screen(), 15, 15), kBlue) << "checked and highlighted";
  toggle->OnMouseButton(WM_LBUTTONDOWN, POINT{15, 15});
  EXPECT_EQ(PixelAt(Screen(), 15, 15), kRed) << "the pressed image is shared";
  // Releasing inside the button completes the click, which turns the checked toggle off and
  // reports false.
  toggle->OnMouseButton(WM_LBUTTONUP, POINT{15, 15});
  EXPECT_FALSE(toggle->IsChecked());
  // The key goes through the screen, which finds the toggle by its 'T' and flips it back on.
  screen.OnKey('T', 1);
  EXPECT_TRUE(toggle->IsChecked());
  EXPECT_EQ(reports.toggles, (std::vector<bool>{false, true}));
}
