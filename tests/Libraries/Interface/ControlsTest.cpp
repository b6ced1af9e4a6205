/*
 * Drives interface controls through CInterfManager and a test screen, then checks the pixels they
 * leave, the states they report and the handler calls that Clicks records. The usual path is to
 * build a control with new, set what its first drawing needs, pass it to Show, send mouse or key
 * messages to it or through the screen, and read the result back with Screen. Some changes draw at
 * once, while others show only after RedrawTop. Colours go in as 0xBBGGRR values but are read back
 * as palette indexes such as kRed.
 */
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"
#include "Engine/Images/CImageFill.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CInterfDialog.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollTextInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Handlers/CTextBoxRClickHandler.h"
#include "InterfaceFixture.h"
#include "Platform/Input/VirtualKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// Target of the handlers under test. Clicks only raise count, while right clicks and background
// erasing append a line to calls, so a test can compare the order of events as well as their
// content.
struct Clicks
{
  int count = 0;
  std::vector<std::string> calls;
  void OnClick() { ++count; }
  void OnRClick(std::uint32_t message, const char* name)
  {
    calls.push_back(std::to_string(message) + " " + name);
  }
  void Erase(IDisplay*, const POINT& offset, const RECT& rect)
  {
    // Keeps just offset.x and rect.left, which is enough to tell which control was erased and with
    // what offset.
    calls.push_back("erase " + std::to_string(offset.x) + " " + std::to_string(rect.left));
  }
};

// Gives each state its own colour, so the screen tells the state: navy for normal, green for
// highlighted, red for pressed, maroon for disabled. The order of the four images matters. A null
// clicks makes a button without a click handler.
CPictureButton* MakeButton(CInterface* parent, const RECT& rect, Clicks* clicks, std::int32_t hotKey = 0)
{
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  return new CPictureButton(parent, rect, hotKey,
                            clicks ? new CButtonIntHandlerTempl<Clicks>(clicks, &Clicks::OnClick) : nullptr,
                            new CImageFill(w, h, kNavy), new CImageFill(w, h, kGreen),
                            new CImageFill(w, h, kRed), new CImageFill(w, h, kMaroon));
}

class ControlsTest : public InterfaceFixture
{
protected:
  ControlsTest() { manager = CInterfManager::Get(); }
  // Hides the screen in the destructor's body, which runs before the members are destroyed, so the
  // manager lets go of it while the screen, its controls and clicks still exist.
  ~ControlsTest() override { manager->HideInterface(&screen); }
  // Shows the screen with the control as its child.
  void Show(CInterface* control)
  {
    screen.AddChild(control);
    control->SetParent(&screen);
    // Comes last because showing the screen also draws it, and the control has to be a child by
    // then to be part of that first drawing.
    manager->ShowInterface(&screen);
  }

  SmartPtr<CInterfManager> manager;
  CTestScreen screen;
  Clicks clicks;
};
}

TEST_F(ControlsTest, ButtonClicksOncePerPressInside)
{
  CPictureButton* button = MakeButton(&screen, RECT{100, 100, 140, 120}, &clicks, 'K');
  Show(button);
  const POINT in{110, 110}, out{200, 200};
  struct Step
  {
    std::uint16_t message; // 0 for a mouse move
    POINT point;
    InterfaceState state;
    // Running total after the step, not the clicks made by the step alone.
    int clicks;
  };
  // Follows three presses. The first is released outside, the second leaves and comes back before
  // its release, and only the third goes down and up inside, so the total stays 0 until that
  // release makes it 1. The right button then changes neither state nor total.
  const Step steps[] = {
      {0, in, IS_HIGHLIGHTED, 0},
      {WM_LBUTTONDOWN, in, IS_PRESSED, 0},
      {0, out, IS_NORMAL, 0},
      {WM_LBUTTONUP, out, IS_NORMAL, 0}, // dragged out: no click
      {WM_LBUTTONDOWN, in, IS_PRESSED, 0},
      {0, out, IS_NORMAL, 0},
      {0, in, IS_HIGHLIGHTED, 0},
      {WM_LBUTTONUP, in, IS_HIGHLIGHTED, 0}, // back in: not pressed again, no click
      {WM_LBUTTONDOWN, in, IS_PRESSED, 0},
      {WM_LBUTTONUP, in, IS_HIGHLIGHTED, 1},
      {WM_RBUTTONDOWN, in, IS_HIGHLIGHTED, 1},
      {WM_RBUTTONUP, in, IS_HIGHLIGHTED, 1},
  };
  int n = 0;
  for (const Step& step : steps)
  {
    // Moves go straight to the button, while presses and releases take the way through the screen.
    if (step.message == 0)
      button->OnMouseMove(step.point);
    else
      screen.OnMouseButton(step.message, step.point);
    EXPECT_EQ(button->GetState(), step.state) << "step " << n;
    EXPECT_EQ(clicks.count, step.clicks) << "step " << n;
    ++n;
  }
  // Each press drew the pressed image on the screen.
  button->OnMouseButton(WM_LBUTTONDOWN, in);
  EXPECT_TRUE(AllOf(Screen(), RECT{100, 100, 140, 120}, kRed));
  button->OnMouseButton(WM_LBUTTONUP, in);
  EXPECT_TRUE(AllOf(Screen(), RECT{100, 100, 140, 120}, kGreen));

  EXPECT_EQ(screen.OnKey('K', 1), 1);
  EXPECT_EQ(screen.OnKey('K', 1), 1) << "every key-down of the hot key clicks";
  EXPECT_EQ(screen.OnKey('J', 1), 0);
  // One click from the table, one from the press and release that followed it, and two from the K
  // key-downs, while J adds none: 1 + 1 + 2 = 4.
  EXPECT_EQ(clicks.count, 4);
  button->SetState(IS_DISABLED);
  EXPECT_TRUE(AllOf(Screen(), RECT{100, 100, 140, 120}, kMaroon));
  // Once disabled, the button answers 0 to its hot key, to a press and to a move, and neither its
  // state nor the count changes.
  EXPECT_EQ(button->OnKey('K', 1), 0);
  EXPECT_EQ(button->OnMouseButton(WM_LBUTTONDOWN, in), 0);
  EXPECT_EQ(button->OnMouseMove(out), 0);
  EXPECT_EQ(button->GetState(), IS_DISABLED);
  EXPECT_EQ(clicks.count, 4);
}

// A screen shown over the button's takes the pointer: the lit button goes
// dark and lets go of a press, and stays dark when its screen is on top
// again until the pointer is seen over it.
TEST_F(ControlsTest, AButtonGoesDarkUnderAScreenShownOverIt)
{
  CPictureButton* button = MakeButton(&screen, RECT{100, 100, 140, 120}, &clicks);
  Show(button);
  const POINT in{110, 110};
  // A local that dies before the fixture does, so each showing has to be paired with a hiding
  // before the test ends.
  CTestScreen over;
  // Round 0 only lights the button by moving over it; the second round also holds it down when the
  // other screen comes up.
  for (const std::uint16_t press : {std::uint16_t(0), std::uint16_t(WM_LBUTTONDOWN)})
  {
    button->OnMouseMove(in);
    if (press != 0)
      screen.OnMouseButton(press, in);
    // Makes sure that the button is lit or pressed first, otherwise finding it normal afterwards
    // would prove nothing.
    ASSERT_NE(button->GetState(), IS_NORMAL) << press;
    ASSERT_TRUE(manager->ShowInterface(&over));
    EXPECT_EQ(button->GetState(), IS_NORMAL) << press;
    EXPECT_FALSE(button->IsHeld()) << press;
    ASSERT_TRUE(manager->HideInterface(&over));
    EXPECT_EQ(button->GetState(), IS_NORMAL) << press;
    EXPECT_TRUE(AllOf(Screen(), RECT{100, 100, 140, 120}, kNavy)) << press;
    // The release after the screen went away is no click.
    screen.OnMouseButton(WM_LBUTTONUP, in);
    EXPECT_EQ(clicks.count, 0) << press;
  }
  // A disabled button stays disabled under and after the other screen.
  button->SetState(IS_DISABLED);
  ASSERT_TRUE(manager->ShowInterface(&over));
  ASSERT_TRUE(manager->HideInterface(&over));
  EXPECT_EQ(button->GetState(), IS_DISABLED);
}

TEST_F(ControlsTest, PictureFillsAndHandsRightClicksOn)
{
  auto* picture = new CPictureInterf(&screen, RECT{10, 10, 30, 30}, new CImageFill(5, 5, kRed));
  picture->SetImageOffset(POINT{2, 3});
  Show(picture);
  std::vector<std::uint8_t> pixels = Screen();
  // The 5 x 5 image starts at the picture's corner plus the offset, 10 + 2 = 12 and 10 + 3 = 13.
  // The pixel to its left still belongs to the picture but not to the image, so it shows the fill.
  EXPECT_EQ(PixelAt(pixels, 12, 13), kRed);
  EXPECT_EQ(PixelAt(pixels, 11, 13), kBlack) << "fill colour 0 fills with index 0";
  picture->SetFillColor(0x0000FF); // red
  picture->SetImage(nullptr);
  manager->RedrawTop();
  EXPECT_TRUE(AllOf(Screen(), RECT{10, 10, 30, 30}, kRed));
  picture->SetFillColor(0);
  manager->RedrawTop();
  EXPECT_TRUE(AllOf(Screen(), RECT{10, 10, 30, 30}, kRed)) << "colour 0 keeps the index last used";

  EXPECT_EQ(picture->OnMouseButton(WM_RBUTTONDOWN, POINT{15, 15}), 0) << "no handler";
  picture->SetRClickHandler(new CPictureRClickHandlerTempl<Clicks>(&clicks, &Clicks::OnRClick), "PIC");
  picture->SetEraseBgHandler(new CEraseBgHandlerTempl<Clicks>(&clicks, &Clicks::Erase));
  EXPECT_EQ(screen.OnMouseButton(WM_RBUTTONDOWN, POINT{15, 15}), 1);
  EXPECT_EQ(screen.OnMouseButton(WM_RBUTTONUP, POINT{15, 15}), 1);
  // x = 35 lies beyond the picture's right edge at 30, so the message finds no taker and adds no
  // line to calls.
  EXPECT_EQ(screen.OnMouseButton(WM_RBUTTONUP, POINT{35, 15}), 0);
  EXPECT_EQ(picture->OnMouseButton(WM_LBUTTONUP, POINT{15, 15}), 0) << "no double-click handler";
  manager->RedrawTop();
  // WM_RBUTTONDOWN is 516 and WM_RBUTTONUP is 517. The last line comes from RedrawTop, which runs
  // the erase handler with offset 0 and the picture's left edge, 10.
  EXPECT_EQ(clicks.calls, (std::vector<std::string>{"516 PIC", "517 PIC", "erase 0 10"}));
}

TEST_F(ControlsTest, TextBoxPrefixMarkupAndAlignment)
{
  auto* text = new CTextBoxInterf(&screen, RECT{20, 20, 120, 60});
  screen.AddChild(text);
  text->SetFont(Font());
  // The prefix carries colour, horizontal and vertical alignment and font, in that order; these
  // are the values of a box whose colour and alignment were not set.
  EXPECT_EQ(text->BuildPrefix(), "\\c255;255;255;\\hL;\\vT;\\fnormal;");
  text->SetColor(0x0A0B0C);
  text->SetHAlign(2);
  // Horizontal alignment takes 0 for left, 1 for centre and 3 for right. The 2 belongs to the
  // vertical setting, so it is refused and the old value stays.
  EXPECT_EQ(text->GetHAlign(), 0);
  text->SetHAlign(3);
  text->SetVAlign(2);
  text->SetVAlign(3);
  // Red is the low byte and is written first in three decimal digits: 0x0A0B0C gives 012, 011,
  // 010. SetVAlign(3) was refused, so the bottom alignment set by 2 is still there.
  EXPECT_EQ(text->BuildPrefix(), "\\c012;011;010;\\hR;\\vB;\\fnormal;");
  text->SetHAlign(1);
  text->SetVAlign(1);
  EXPECT_EQ(text->BuildPrefix(), "\\c012;011;010;\\hC;\\vC;\\fnormal;");

  text->SetText("a\\nb");
  EXPECT_STREQ(text->GetDisplayText(), "a\\nb");
  text->SetMarkup(false);
  // With markup off the backslash is doubled, so that the text drawing prints it. GetText keeps
  // returning the text as it was set.
  EXPECT_STREQ(text->GetDisplayText(), "a\\\\nb");
  text->SetText(nullptr);
  // A null text is ignored and leaves the earlier one in place.
  EXPECT_STREQ(text->GetText(), "a\\nb");
}

TEST_F(ControlsTest, TextBoxDrawsItsTextAndReachesOnePixelFurther)
{
  auto* text = new CTextBoxInterf(&screen, RECT{20, 20, 120, 60});
  text->SetFont(Font());
  text->SetColor(0x0000FF);
  text->SetBgColor(0xFF0000); // blue
  text->SetText("ab");
  Show(text);
  std::vector<std::uint8_t> pixels = Screen();
  EXPECT_EQ(PixelAt(pixels, 120, 60), kBlue) << "the fill reaches one pixel beyond the right and bottom";
  EXPECT_EQ(PixelAt(pixels, 121, 61), kBlack);
  int red = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 20; x < 120; ++x)
      red += PixelAt(pixels, x, y) == kRed;
  EXPECT_EQ(red, 2 * 24) << "two solid 4 x 6 glyphs";
  EXPECT_NE(text->GetEndPoint().x, -1);

  // Markup off: a backslash is printed, not taken as an escape.
  text->SetText("\\n");
  text->SetMarkup(false);
  manager->RedrawTop();
  pixels = Screen();
  red = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 20; x < 120; ++x)
      red += PixelAt(pixels, x, y) == kRed;
  // The text is a backslash and an n, two characters, so 2 x 24 = 48 red pixels show that both
  // were printed.
  EXPECT_EQ(red, 2 * 24);

  // Without a font nothing of the text is drawn.
  text->SetFont(CFontHandle());
  text->SetText("abc");
  manager->RedrawTop();
  // The right and bottom edges of the checked rect are exclusive, so 121 and 61 take in the extra
  // column and row that the fill covers.
  EXPECT_TRUE(AllOf(Screen(), RECT{20, 20, 121, 61}, kBlue));

  text->SetRClickHandler(new CTextBoxRClickHandlerTempl<Clicks>(&clicks, &Clicks::OnRClick), nullptr);
  EXPECT_EQ(screen.OnMouseButton(WM_RBUTTONDOWN, POINT{30, 30}), 1);
  EXPECT_EQ(screen.OnMouseButton(WM_RBUTTONUP, POINT{30, 30}), 1);
  EXPECT_EQ(screen.OnMouseButton(WM_LBUTTONDOWN, POINT{30, 30}), 0);
  // The handler was attached with a null name and receives an empty string, hence nothing after
  // the space. The left button adds no line.
  EXPECT_EQ(clicks.calls, (std::vector<std::string>{"516 ", "517 "}));
}

// A shown box draws a new text at once, without the screen's repaint.
TEST_F(ControlsTest, TextBoxShowsANewTextAtOnce)
{
  auto* text = new CTextBoxInterf(&screen, RECT{20, 20, 120, 60});
  text->SetFont(Font());
  text->SetColor(0x0000FF);
  text->SetBgColor(0xFF0000); // blue
  text->SetText("ab");
  const auto red = [this]
  {
    const std::vector<std::uint8_t> pixels = Screen();
    int count = 0;
    for (int y = 20; y < 60; ++y)
      for (int x = 20; x < 120; ++x)
        count += PixelAt(pixels, x, y) == kRed;
    return count;
  };
  Show(text);
  EXPECT_EQ(red(), 2 * 24);
  // The lengths go down as well as up, because a shorter text must also wipe the old glyphs: after
  // abcd with 96 red pixels, a has to leave 24 and the empty text 0.
  const struct
  {
    const char* text;
    int glyphs;
  } cases[] = {{"abcd", 4}, {"a", 1}, {"", 0}, {"abc", 3}};
  for (const auto& c : cases)
  {
    text->SetText(c.text);
    EXPECT_EQ(red(), c.glyphs * 24) << c.text;
  }
}

namespace
{
// A button that counts its deletion.
class CCountedButton : public CButtonInterf
{
public:
  CCountedButton(const RECT& rect, int& deleted)
      : CButtonInterf(nullptr, rect, 0, nullptr), m_deleted(deleted)
  {
  }
  ~CCountedButton() override { ++m_deleted; }

private:
  int& m_deleted;
};

// 17 lines of text: needs 17 x 16 + 16 = 288 rows, so with a text rect of
// 100 rows the last offset is 188.
std::string Lines(int count)
{
  std::string text;
  for (int i = 0; i < count; ++i)
  {
    // The break goes between lines, not after the last, so Lines(17) holds 16 breaks and no empty
    // 18th line.
    if (i)
      text += '\n';
    text += "line";
    text += std::to_string(i);
  }
  return text;
}
}

TEST_F(ControlsTest, ScrollTextPagesAndStopsAtItsEnds)
{
  auto* scroll = new CScrollTextInterf(&screen, RECT{100, 100, 300, 200});
  scroll->SetFont(Font());
  int deleted = 0;
  CButtonInterf* buttons[4];
  // Even kinds scroll up and odd kinds scroll down, as the states below show: at the top 0 and 2
  // are disabled, at the end 1 and 3.
  for (int kind = 0; kind < 4; ++kind)
  {
    buttons[kind] = new CCountedButton(RECT{310, 100 + kind * 30, 330, 115 + kind * 30}, deleted);
    screen.AddChild(buttons[kind]);
    buttons[kind]->SetParent(&screen);
    EXPECT_TRUE(scroll->AttachScrollButton(buttons[kind], kind));
  }
  EXPECT_FALSE(scroll->AttachScrollButton(nullptr, 0));
  EXPECT_FALSE(scroll->AttachScrollButton(buttons[0], 4));
  // The last button ends at 115 + 3 * 30 = 205 and all end at x = 330, which gives the grown rect.
  // The text keeps its own rect, so the page size stays 100 rows.
  EXPECT_TRUE(scroll->GetRect() == (RECT{100, 100, 330, 205})) << "the control grows over its buttons";
  EXPECT_TRUE(scroll->GetTextRect() == (RECT{100, 100, 300, 200}));
  EXPECT_EQ(screen.GetChild(0), nullptr) << "the buttons left their first parent";
  Show(scroll);

  scroll->SetText(Lines(17).c_str());
  ASSERT_NE(scroll->GetSurface(), nullptr);
  EXPECT_EQ(scroll->GetSurface()->GetSize()->height, 288);
  // One entry for each kind, 1 for a button that can be used and 0 for a disabled one. It reads
  // the buttons through their pointers, so they must still exist when it is called.
  auto states = [&]
  {
    std::vector<int> result;
    for (CButtonInterf* button : buttons)
      result.push_back(button->GetState() == IS_DISABLED ? 0 : 1);
    return result;
  };
  EXPECT_EQ(states(), (std::vector<int>{0, 1, 0, 1}));
  struct Step
  {
    unsigned key;
    int offset;
    std::vector<int> states;
  };
  // A line key moves 16 rows and a page key 100, held between 0 and 288 - 100 = 188. So 116 + 100
  // = 216 stops at 188, and 88 - 100 stops at 0. At either end the two buttons that lead further
  // are disabled.
  const Step steps[] = {
      {VK_UP, 0, {0, 1, 0, 1}},     {VK_NEXT, 100, {1, 1, 1, 1}}, {VK_DOWN, 116, {1, 1, 1, 1}},
      {VK_NEXT, 188, {1, 0, 1, 0}}, {VK_NEXT, 188, {1, 0, 1, 0}}, {VK_UP, 172, {1, 1, 1, 1}},
      {VK_DOWN, 188, {1, 0, 1, 0}}, {VK_PRIOR, 88, {1, 1, 1, 1}}, {VK_PRIOR, 0, {0, 1, 0, 1}},
      {VK_DOWN, 16, {1, 1, 1, 1}},  {VK_UP, 0, {0, 1, 0, 1}},
  };
  for (const Step& step : steps)
  {
    screen.OnKey(static_cast<std::uint16_t>(step.key), 1);
    EXPECT_EQ(scroll->GetScrollOffset(), step.offset) << step.key;
    EXPECT_EQ(states(), step.states) << step.key;
  }

  // Only whole lines show: 100 rows give 6 lines of 16.
  scroll->SetTextColor(0x0000FF);
  scroll->SetText(Lines(17).c_str());
  manager->RedrawTop();
  std::vector<std::uint8_t> pixels = Screen();
  // Stays -1 if no red pixel is found, which fails the lower bound below.
  int lastRow = -1;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 300; ++x)
      if (PixelAt(pixels, x, y) == kRed)
        lastRow = y;
  // The sixth line covers rows 180 to 195. A seventh would start at 196 and be cut off at 200, so
  // it must not be drawn.
  EXPECT_GE(lastRow, 100 + 5 * 16);
  EXPECT_LT(lastRow, 100 + 96);

  // A second line-up button replaces the first.
  auto* second = new CCountedButton(RECT{310, 180, 330, 195}, deleted);
  EXPECT_TRUE(scroll->AttachScrollButton(second, 0));
  // The control deletes the button it replaces, so buttons[0] must not be touched from here on,
  // and states, which reads it, must not be called again.
  EXPECT_EQ(deleted, 1);

  // A text that fits disables every button; the keys then do nothing.
  scroll->SetText("short");
  EXPECT_EQ(second->GetState(), IS_DISABLED);
  EXPECT_EQ(buttons[1]->GetState(), IS_DISABLED);
  EXPECT_EQ(buttons[3]->GetState(), IS_DISABLED);
  EXPECT_EQ(screen.OnKey(VK_NEXT, 1), 0);
  EXPECT_EQ(scroll->GetScrollOffset(), 0);
}

TEST_F(ControlsTest, ScrollTextWithoutFontDrawsNothing)
{
  auto* scroll = new CScrollTextInterf(&screen, RECT{100, 100, 300, 200});
  scroll->SetBgColor(0x0000FF);
  auto* button = MakeButton(&screen, RECT{310, 100, 330, 120}, nullptr);
  scroll->AttachScrollButton(button, 3);
  Show(scroll);
  EXPECT_TRUE(AllOf(Screen(), RECT{310, 100, 330, 120}, kBlack)) << "no text yet: not even the buttons";
  scroll->SetText("text");
  EXPECT_EQ(scroll->GetLineHeight(), 0);
  EXPECT_EQ(button->GetState(), IS_DISABLED);
  manager->RedrawTop();
  // Neither the red background nor the maroon image of the disabled button appears, although a
  // text is set by now.
  EXPECT_TRUE(AllOf(Screen(), RECT{0, 0, 640, 480}, kBlack));
  EXPECT_EQ(screen.OnKey(VK_NEXT, 1), 0);
}

namespace
{
// Paints what lies under a control green.
struct GreenGround
{
  void Erase(IDisplay* display, const POINT&, const RECT& rect)
  {
    // The pixels are only asked for once the lock holds. FillSurfaceRect takes a corner and a
    // size, so the rect's edges are turned into width and height.
    CDisplayLock lock;
    if (lock.Lock(display))
      FillSurfaceRect(lock.GetPixels(), display->GetPitch(), rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, kGreen);
  }
};
}

TEST_F(ControlsTest, ScrollTextOnAColouredBackgroundLeavesOnlyItsBackgroundOut)
{
  // A blue surface with black text over a green ground: the blue is left
  // out and every black glyph pixel lands.
  GreenGround ground;
  auto* scroll = new CScrollTextInterf(&screen, RECT{100, 100, 300, 200});
  scroll->SetFont(Font());
  scroll->SetBgColor(0xFF0000);
  scroll->SetTextColor(0x000000);
  scroll->SetEraseBgHandler(new CEraseBgHandlerTempl<GreenGround>(&ground, &GreenGround::Erase));
  scroll->SetText("ab");
  Show(scroll);
  const std::vector<std::uint8_t> pixels = Screen();
  // The bare screen is black like the text, so the green ground is what makes the glyph pixels
  // countable. Together the three counts account for the whole text rect of 200 * 100 pixels.
  int black = 0, blue = 0, green = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 300; ++x)
    {
      const std::uint8_t pixel = PixelAt(pixels, x, y);
      black += pixel == kBlack;
      blue += pixel == kBlue;
      green += pixel == kGreen;
    }
  EXPECT_EQ(black, 2 * 24) << "two solid 4 x 6 glyphs";
  EXPECT_EQ(blue, 0) << "the surface's background is transparent";
  EXPECT_EQ(green, 200 * 100 - 2 * 24);
}

TEST_F(ControlsTest, DialogShowsTheScreenBelowInGrey)
{
  auto* picture = new CPictureInterf(&screen, RECT{0, 0, 640, 480}, nullptr);
  picture->SetFillColor(0x0000FF); // red: (255 + 0 + 0) / 3 = 85, grey ramp entry 85
  Show(picture);
  CInterfDialog dialog;
  auto* box = new CPictureInterf(&dialog, RECT{300, 200, 340, 240}, nullptr);
  box->SetFillColor(0xFFFFFF);
  dialog.AddChild(box);
  ASSERT_TRUE(manager->ShowInterface(&dialog));
  std::vector<std::uint8_t> pixels = Screen();
  EXPECT_EQ(PixelAt(pixels, 0, 0), 85);
  EXPECT_EQ(PixelAt(pixels, 639, 479), 85);
  // The dialog's own control is drawn over the grey picture and keeps its full colour.
  EXPECT_EQ(PixelAt(pixels, 320, 220), kWhite);

  // Switching the application away and back does not grab again.
  IDisplay* grabbed = dialog.GetBackground();
  manager->OnAppActivate(false);
  manager->OnAppActivate(true);
  EXPECT_EQ(dialog.GetBackground(), grabbed);
  dialog.SetBackground(CreateDisplayMemory(640, 480));
  manager->RedrawTop();
  // The new surface replaces the grabbed picture, so a redraw now shows its black instead of the
  // grey 85.
  EXPECT_EQ(PixelAt(Screen(), 0, 0), kBlack);
  // The dialog is a local and is destroyed before the fixture, so it has to leave the manager
  // here.
  manager->HideInterface(&dialog);
}
