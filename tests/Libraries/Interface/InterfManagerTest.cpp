/*
 * Checks how the interface manager stacks full-screen interfaces, redraws them and routes input to
 * the top one, and how the screen is dumped to a bitmap file. Logging screens write each call they
 * get into one shared log and paint a small coloured square, so a test can compare both the order
 * of calls and the resulting pixels. The tests clear the log between phases, and hide their
 * screens before these local objects go away.
 */
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Handlers/CPreKeyHandler.h"
#include "Interface/ScreenDump.h"
#include "InterfaceFixture.h"
#include "Platform/Input/VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// A full-screen interface that logs its activations, keys and draws, and
// fills the screen with its colour.
class CLoggingScreen : public CInterface
{
public:
  // The log is kept by reference and has to outlive the screen. The rectangle goes to the base
  // class alone; where the square is painted is set separately with SetDrawRect.
  CLoggingScreen(std::string name, std::vector<std::string>& log, std::uint8_t colour,
                 RECT rect = {0, 0, 640, 480})
      : CInterface(nullptr, rect), m_name(std::move(name)), m_log(log), m_colour(colour)
  {
  }
  void OnActivate(bool active, bool byApplication) override
  {
    m_log.push_back(std::string(active ? "on " : "off ") + m_name + (byApplication ? " app" : ""));
  }
  // Answers 1, as the button handler does, while a mouse move answers 0. The log entry holds the
  // key code and then the data, as in "key A 121 0".
  int OnKey(std::uint16_t key, std::uint16_t data) override
  {
    m_log.push_back("key " + m_name + " " + std::to_string(key) + " " + std::to_string(data));
    return 1;
  }
  int OnMouseMove(const POINT& point) override
  {
    m_log.push_back("move " + m_name + " " + std::to_string(point.x));
    return 0;
  }
  int OnMouseButton(std::uint16_t message, const POINT&) override
  {
    m_log.push_back("button " + m_name + " " + std::to_string(message));
    return 1;
  }
  // The call is logged before the lock is tried, so a draw shows in the log even if nothing could
  // be painted. The square is always 10 by 10 from the corner of m_rect; its right and bottom are
  // not used.
  void Draw(IDisplay* display) override
  {
    m_log.push_back("draw " + m_name);
    CDisplayLock lock;
    if (lock.Lock(display))
      FillSurfaceRect(lock.GetPixels(), display->GetPitch(), m_rect.left, m_rect.top, 10, 10, m_colour);
  }
  void SetDrawRect(const RECT& rect) { m_rect = rect; }

private:
  std::string m_name;
  std::vector<std::string>& m_log;
  std::uint8_t m_colour;
  RECT m_rect{0, 0, 10, 10};
};

// The target of the pre-key handler: it records each key it is offered and answers with consume,
// which a test can switch between two keys.
struct PreKeys
{
  std::vector<std::uint16_t> seen;
  bool consume = false;
  bool OnPreKey(std::uint16_t key, std::uint16_t)
  {
    seen.push_back(key);
    return consume;
  }
};

class InterfManagerTest : public InterfaceFixture
{
protected:
  // The base class has made the display by now, so the manager is first asked for with a screen in
  // place. The member is destroyed before the base destructor releases the manager.
  InterfManagerTest() { manager = CInterfManager::Get(); }
  // The cast holds because the fixture creates its display through CPrimaryDisplayDIB::Create.
  CPrimaryDisplayDIB& Dib() { return *static_cast<CPrimaryDisplayDIB*>(m_display); }

  SmartPtr<CInterfManager> manager;
  std::vector<std::string> log;
};
}

TEST_F(InterfManagerTest, ShowingAndHidingActivatesInOrderAndRedrawsTheTop)
{
  CLoggingScreen a("A", log, kRed);
  CLoggingScreen b("B", log, kBlue);
  // B paints beside A's square and not over it, so the pixels at x = 0 and x = 20 tell which of
  // the two has been drawn.
  b.SetDrawRect(RECT{20, 0, 30, 10});
  CLoggingScreen small("small", log, kGreen, RECT{0, 0, 639, 480});
  // Large enough to be shown, so it is the parent alone that makes the manager refuse it.
  CInterface child(&a, RECT{0, 0, 640, 480});

  EXPECT_TRUE(manager->IsEmpty());
  EXPECT_TRUE(manager->ShowInterface(&a));
  EXPECT_FALSE(manager->ShowInterface(&small)) << "one pixel smaller than the screen";
  EXPECT_FALSE(manager->ShowInterface(&child)) << "a child";
  EXPECT_FALSE(manager->ShowInterface(nullptr));
  EXPECT_EQ(manager->GetTopInterface(), &a);
  EXPECT_TRUE(manager->ShowInterface(&b));
  // The refused calls have left no entry. The old top is switched off before the new one is
  // switched on, and drawing comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"on A", "draw A", "off A", "on B", "draw B"}));
  std::vector<std::uint8_t> screen = Screen();
  EXPECT_EQ(PixelAt(screen, 0, 0), kBlack) << "only B is visible";
  EXPECT_EQ(PixelAt(screen, 20, 0), kBlue);

  log.clear();
  manager->RedrawAll();
  // The stack is drawn from the bottom up, so a higher interface paints over a lower one.
  EXPECT_EQ(log, (std::vector<std::string>{"draw A", "draw B"}));
  screen = Screen();
  EXPECT_EQ(PixelAt(screen, 0, 0), kRed);
  EXPECT_EQ(PixelAt(screen, 20, 0), kBlue);

  log.clear();
  EXPECT_EQ(manager->HideTopInterface(), &b);
  // The interface uncovered is activated and redrawn, and the blue square is gone from the screen.
  EXPECT_EQ(log, (std::vector<std::string>{"off B", "on A", "draw A"}));
  EXPECT_EQ(PixelAt(Screen(), 20, 0), kBlack);

  // Hiding an interface below the top is silent.
  manager->ShowInterface(&b);
  log.clear();
  EXPECT_TRUE(manager->HideInterface(&a));
  // The second call fails because A has already left the stack; B stays on top and hears nothing
  // of it.
  EXPECT_FALSE(manager->HideInterface(&a));
  EXPECT_FALSE(manager->HideInterface(nullptr));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(manager->HideInterface(&b));
  EXPECT_TRUE(manager->IsEmpty());
  EXPECT_EQ(manager->HideTopInterface(), nullptr);
}

TEST_F(InterfManagerTest, RedrawsWhileTheDisplayIsDrawingWaitForTheMessage)
{
  CLoggingScreen a("A", log, kRed);
  manager->ShowInterface(&a);
  log.clear();
  // Between BeginDraw and EndDraw the display counts as drawing, and neither redraw call may reach
  // the screen's Draw.
  IDisplay* surface = m_display->BeginDraw();
  ASSERT_NE(surface, nullptr);
  manager->RedrawTop();
  manager->RedrawInterface(&a);
  EXPECT_TRUE(log.empty());
  manager->OnMessage(0, 0); // still drawing: the redraw is dropped
  EXPECT_TRUE(log.empty());
  m_display->EndDraw();

  // A is the only interface shown, so the values 0, 1 and 2 all end in one draw of it, whichever
  // way they choose it. The value 3 draws nothing.
  const std::pair<WPARAM, std::vector<std::string>> cases[] = {
      {0, {"draw A"}}, {1, {"draw A"}}, {2, {"draw A"}}, {3, {}}};
  for (const auto& [wParam, expected] : cases)
  {
    log.clear();
    manager->OnMessage(wParam, reinterpret_cast<LPARAM>(&a));
    EXPECT_EQ(log, expected) << wParam;
  }
  log.clear();
  CLoggingScreen stranger("S", log, kRed);
  manager->OnMessage(2, reinterpret_cast<LPARAM>(&stranger));
  EXPECT_TRUE(log.empty()) << "an address that is not shown is not drawn";
  manager->HideInterface(&a);
}

TEST_F(InterfManagerTest, InputGoesToTheTopAndTheAddOns)
{
  CLoggingScreen a("A", log, kRed);
  // Only the difference is compared, since presents may be pending already.
  const int before = Dib().PendingPresents();
  manager->OnButton(WM_LBUTTONDOWN, 0, POINT{5, 5});
  EXPECT_EQ(Dib().PendingPresents(), before + 1) << "the cursor asks for a present without a top interface";

  manager->ShowInterface(&a);
  log.clear();
  manager->OnMouseMove(0, POINT{5, 5});
  manager->OnMouseMove(0, POINT{5, 5});
  manager->OnMouseMove(0, POINT{6, 5});
  // The second move to (5, 5) is not passed on, because the point has not changed.
  EXPECT_EQ(log, (std::vector<std::string>{"move A 5", "move A 6"}));

  log.clear();
  auto* preKeys = new PreKeys();
  PreKeys& probe = *preKeys;
  manager->SetPreKeyHandler(new CPreKeyHandlerTempl<PreKeys>(preKeys, &PreKeys::OnPreKey));
  manager->OnKey(WM_KEYDOWN, VK_F10, 0, 0);
  probe.consume = true;
  manager->OnKey(WM_KEYDOWN, 'A', 1, 1);
  // Both keys were offered to the handler, F10 as 121. The screen got only the first, because
  // consume was true by the time 'A' came.
  EXPECT_EQ(probe.seen, (std::vector<std::uint16_t>{121, 'A'}));
  EXPECT_EQ(log, (std::vector<std::string>{"key A 121 0"})) << "F10 without Alt is an ordinary key";
  // The handler points at preKeys, so it is taken out before the object is deleted.
  manager->SetPreKeyHandler(nullptr);
  delete preKeys;

  log.clear();
  manager->OnAppActivate(false);
  manager->OnButton(WM_RBUTTONDOWN, 0, POINT{1, 1});
  // Losing the application's focus switches A off with the "app" mark, yet A stays on top and
  // still gets the button; 516 is WM_RBUTTONDOWN.
  EXPECT_EQ(log, (std::vector<std::string>{"off A app", "button A 516"}));
  manager->HideInterface(&a);
}

TEST(ScreenDumpTest, NextNumberFollowsTheHighestDump)
{
  struct Case
  {
    std::vector<std::string> files;
    int next;
  };
  // The result is the highest number plus one, not the first gap: 0 and 7 give 8. A matching name
  // without digits counts as 0 and gives 1. Case does not matter, while another prefix or
  // extension is passed over, so 12 and 3 give 13.
  const Case cases[] = {
      {{}, 0},
      {{"SDUMP000.BMP", "SDUMP007.BMP"}, 8},
      {{"SDUMPX.BMP"}, 1},
      {{"sdump012.bmp", "SDUMP003.BMP", "OTHER099.BMP", "SDUMP050.TXT"}, 13},
      {{"SDUMP999.BMP"}, 1000},
  };
  for (const Case& c : cases)
  {
    // A new folder for each case keeps the files of one from counting in the next.
    TempDir dir;
    for (const std::string& name : c.files)
      std::ofstream(dir / name) << "x";
    const std::string folder = dir.Path().string() + "/";
    EXPECT_EQ(FindNextDumpNumber(folder.c_str(), "SDUMP", "BMP"), c.next) << c.files.size();
  }
}

TEST_F(InterfManagerTest, ScreenDumpHoldsTheScreenAndItsPalette)
{
  CLoggingScreen a("A", log, kRed);
  // The square lies off the corner and at different distances from left and top, so a shifted or
  // flipped image would not match.
  a.SetDrawRect(RECT{3, 2, 13, 12});
  manager->ShowInterface(&a);
  TempDir dir;
  std::ofstream(dir / "SDUMP999.BMP") << "x";
  const std::string folder = dir.Path().string() + "/";
  ASSERT_TRUE(SaveScreenDumpTo(m_display, folder.c_str()));
  std::ifstream file(dir / "SDUMP1000.BMP", std::ios::binary);
  ASSERT_TRUE(file) << "dump number 1000 has four digits";
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // File header, info header, 256 colours of four bytes and one byte a pixel: 308278 bytes in all.
  ASSERT_EQ(bytes.size(), 14u + 40u + 1024u + 640u * 480u);
  // Bottom-up rows: screen row y is stored at row 479 - y.
  const std::vector<std::uint8_t> screen = Screen();
  const uint8_t* pixels = bytes.data() + 14 + 40 + 1024;
  bool same = true;
  for (int y = 0; y < 480 && same; ++y)
    for (int x = 0; x < 640 && same; ++x)
      same = pixels[(479 - y) * 640 + x] == PixelAt(screen, x, y);
  EXPECT_TRUE(same);
  // The corner of the square, (3, 2), is found in stored row 477. This also shows that the
  // comparison above was not between two blank images.
  EXPECT_EQ(pixels[(479 - 2) * 640 + 3], kRed);
  // The colour table holds the display's colours (blue, green, red).
  EXPECT_EQ(bytes[14 + 40 + kRed * 4 + 2], 255);
  EXPECT_EQ(bytes[14 + 40 + kRed * 4 + 0], 0);
  EXPECT_FALSE(SaveScreenDumpTo(nullptr, folder.c_str()));
  manager->HideInterface(&a);
}
