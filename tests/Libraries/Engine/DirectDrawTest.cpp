/*
 * Exercises the DirectDraw screen state and the primary display made over it, using the main
 * window that the fixture opens. Drawing goes to a back surface, and an idle step or a direct
 * present copies it to the primary surface, where overlays show without staying in the picture.
 * State, display and window manager are global: a test makes the state and then the display over
 * the fixture's window, and the fixture drops them in reverse. Palettes act on both sides, as the
 * colours shown and as the table for nearest-colour searches.
 */
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDirectDraw.h"
#include "Engine/Display/CPrimaryDisplayDDraw.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/SystemPalette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// An overlay that puts its colour at one pixel while the picture is shown
// and puts back what was there.
class PixelAddOn : public IPrimaryAddOn
{
public:
  PixelAddOn(int x, int y, uint8_t colour) : m_x(x), m_y(y), m_colour(colour) {}
  void Draw(IDisplay* surface, RECT& touched) override { Swap(surface, touched, m_colour); }
  void Erase(IDisplay* surface, RECT& touched) override { Swap(surface, touched, m_saved); }

private:
  // One exchange serves both directions. Over a pixel of 9, Draw saves 9 and writes 200; Erase is
  // then given 9, saves 200 and writes 9 back. The colour comes in by value because Erase passes
  // m_saved, which is overwritten before the pixel is set. Draw and Erase have to alternate: a
  // second Draw in a row would save the overlay's own colour.
  void Swap(IDisplay* surface, RECT& touched, uint8_t colour)
  {
    uint8_t* pixels = nullptr;
    // ASSERT returns from the function on failure, so a refused lock leaves touched unset and
    // skips Unlock. It also needs the function to be void.
    ASSERT_EQ(surface->Lock(&pixels), 0);
    uint8_t& pixel = pixels[m_y * surface->GetPitch() + m_x];
    m_saved = pixel;
    pixel = colour;
    surface->Unlock();
    // Right and bottom are exclusive, so this covers exactly one pixel.
    touched = RECT{m_x, m_y, m_x + 1, m_y + 1};
  }

  int m_x, m_y;
  uint8_t m_colour;
  uint8_t m_saved = 0;
};

// Entry i is (i, 255 - i, 7 * i mod 256), flags 0.
std::vector<uint8_t> RampPalette()
{
  // The vector starts zeroed, which supplies the flags byte. The casts keep the low byte: the blue
  // of entry 100 is 700 - 2 * 256 = 188.
  std::vector<uint8_t> entries(1024);
  for (int i = 0; i < 256; ++i)
  {
    entries[i * 4] = static_cast<uint8_t>(i);
    entries[i * 4 + 1] = static_cast<uint8_t>(255 - i);
    entries[i * 4 + 2] = static_cast<uint8_t>(7 * i);
  }
  return entries;
}

class DirectDrawTest : public testing::Test
{
protected:
  void SetUp() override
  {
    OpenSharedBlitter();
    CUIManager::Create("Zorvath test");
    ASSERT_TRUE(CUIManager::Get());
    window = CUIManager::Get()->GetWindow();
  }
  void TearDown() override
  {
    // Reverse of the order of making: the display stands on the state, and the state on the
    // window.
    IPrimaryDisplay::SetGlobal({});
    CDirectDraw::Release();
    CUIManager::Destroy();
  }

  // A state and display over the main window.
  CPrimaryDisplayDDraw* Make(bool windowed)
  {
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A refused display
    // passes through the cast as null, so callers check for it.
    EXPECT_EQ(CreateDirectDraw(window, 0, windowed), 0);
    return static_cast<CPrimaryDisplayDDraw*>(CPrimaryDisplayDDraw::Create(CDirectDraw::Get()));
  }

  HWND window = nullptr;
};

TEST_F(DirectDrawTest, CreateAnswersItsResultCodes)
{
  struct Case
  {
    int mode;
    bool useWindow;
    int result;
    bool stateMade;
  };
  const Case cases[] = {{3, true, 2, false}, {-1, true, 2, false}, {0, false, 4, false}, {0, true, 0, true}};
  for (const Case& c : cases)
  {
    // With a state left from the round before, creation would answer 1, as the call after the loop
    // shows. The last round keeps its state for the checks that follow.
    CDirectDraw::Release();
    EXPECT_EQ(CreateDirectDraw(c.useWindow ? window : nullptr, c.mode, true), c.result) << c.mode;
    EXPECT_EQ(static_cast<bool>(CDirectDraw::Get()), c.stateMade) << c.mode;
  }
  CDirectDraw* first = CDirectDraw::Get().Get();
  // Mode 1 in full screen is asked for, but the existing state wins: same object, still mode 0 and
  // windowed.
  EXPECT_EQ(CreateDirectDraw(window, 1, false), 1);
  EXPECT_EQ(CDirectDraw::Get().Get(), first);
  EXPECT_EQ(first->GetModeIndex(), 0);
  EXPECT_TRUE(first->IsWindowed());
  EXPECT_TRUE(first->HasSurfaces());
  EXPECT_TRUE(first->SetDisplayMode(0)) << "unchanged mode";
  EXPECT_FALSE(first->SetDisplayMode(3));

  // A window that is not the screen's: the state stays, without surfaces,
  // and no display is made over it.
  CDirectDraw::Release();
  EXPECT_EQ(CreateDirectDraw(reinterpret_cast<HWND>(0x7777), 0, true), 5);
  ASSERT_TRUE(CDirectDraw::Get());
  EXPECT_FALSE(CDirectDraw::Get()->HasSurfaces());
  EXPECT_EQ(CPrimaryDisplayDDraw::Create(CDirectDraw::Get()), nullptr);
  EXPECT_FALSE(IPrimaryDisplay::Get());
}

TEST_F(DirectDrawTest, WindowKeepsTheSystemColoursFullScreenTakesAll)
{
  const std::vector<uint8_t> ramp = RampPalette();
  uint8_t system[1024];
  GetSystemPalette(system);
  for (bool windowed : {true, false})
  {
    // The fixture has already run SetUp once. Each round starts afresh, since creating over an
    // existing state would keep the earlier windowed setting.
    TearDown();
    SetUp();
    CPrimaryDisplayDDraw* display = Make(windowed);
    ASSERT_NE(display, nullptr);
    display->SetPalette(ramp.data());
    uint8_t back[1024];
    void* handle = nullptr;
    EXPECT_EQ(display->GetPalette(back, &handle), 0);
    EXPECT_NE(handle, nullptr);
    for (int i = 0; i < 256; ++i)
    {
      const uint8_t* expected = windowed && IsSystemColourIndex(i) ? system + i * 4 : ramp.data() + i * 4;
      // The three colour bytes are compared apart from the fourth: the ramp holds 0 there, but the
      // palette read back has 4 for entries that are not the system's.
      EXPECT_EQ(0, std::memcmp(back + i * 4, expected, 3)) << "entry " << i << " windowed " << windowed;
      EXPECT_EQ(back[i * 4 + 3], windowed && IsSystemColourIndex(i) ? 0 : 4) << "entry " << i;
    }
  }
}

TEST_F(DirectDrawTest, NearestColourSearchesAllEntriesAsGiven)
{
  CPrimaryDisplayDDraw* display = Make(true);
  ASSERT_NE(display, nullptr);
  // Before any palette was given: the state's entries, the system palette
  // with its grey ramp.
  EXPECT_EQ(display->GetNearestColor(0x00646464), 100);
  display->SetPalette(RampPalette().data());
  struct Case
  {
    int red, green, blue, index;
  };
  // Entries 0-9 and 246-255 are searched with the colours given, although
  // the window shows the system's colours there.
  const Case cases[] = {{100, 155, 188, 100}, {0, 255, 0, 0},       {255, 0, 249, 255},
                        {5, 250, 35, 5},      {101, 154, 195, 101}, {50, 205, 94, 50}};
  for (const Case& c : cases)
  {
    // Red goes into the low byte: (100, 155, 188) becomes 0x00BC9B64. Each colour in the table
    // equals one ramp entry, and as an entry's red is its own number, no second entry can match
    // exactly.
    const uint32_t colour = uint32_t(c.blue) << 16 | uint32_t(c.green) << 8 | uint32_t(c.red);
    EXPECT_EQ(display->GetNearestColor(colour), c.index) << c.red << "," << c.green << "," << c.blue;
  }
}

TEST_F(DirectDrawTest, PresentCopiesTheBackSurfaceWithOverlays)
{
  CPrimaryDisplayDDraw* display = Make(false);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetSize()->width, 640);
  EXPECT_EQ(display->GetSize()->height, 480);
  PixelAddOn cursor(10, 20, 200);
  // The overlay is a local object while the display lives until TearDown, so it has to be removed
  // before the test returns.
  AddPrimaryAddOn(&cursor, 5);
  {
    CPrimaryDisplayLock lock;
    ASSERT_TRUE(lock.Begin());
    uint8_t* pixels = nullptr;
    ASSERT_EQ(lock.GetDisplay()->Lock(&pixels), 0);
    EXPECT_EQ(lock.GetDisplay()->GetPitch(), 640);
    // One fill covers the whole picture because the pitch equals the width. The last pixel, at 479
    // * 640 + 639 = 307199, gets its own value to show that the copy reaches the far corner.
    std::memset(pixels, 9, 640 * 480);
    pixels[479 * 640 + 639] = 33;
    lock.GetDisplay()->Unlock();
  }
  const CDirectDraw::Frame& primary = CDirectDraw::Get()->GetPrimary();
  EXPECT_EQ(primary[0], 0) << "nothing shown before the idle step";
  EXPECT_EQ(display->PendingPresents(), 2);
  display->OnIdle();
  EXPECT_EQ(display->PendingPresents(), 0);
  EXPECT_EQ(primary[20 * 640 + 10], 200) << "the overlay is shown";
  EXPECT_EQ(primary[479 * 640 + 639], 33);
  EXPECT_EQ(primary[0], 9);

  // The caller owns the snapshot. It is a surface of its own, so its pitch is asked for and not
  // taken to be 640.
  std::unique_ptr<IDisplay> snapshot(display->CreateSnapshot());
  ASSERT_NE(snapshot, nullptr);
  uint8_t* copy = nullptr;
  ASSERT_EQ(snapshot->Lock(&copy), 0);
  EXPECT_EQ(copy[20 * snapshot->GetPitch() + 10], 9) << "the picture keeps no overlay";
  EXPECT_EQ(copy[479 * snapshot->GetPitch() + 639], 33);
  snapshot->Unlock();
  EXPECT_GT(display->PendingPresents(), 0) << "the snapshot marks the screen";
  EXPECT_EQ(display->RemoveAddOn(&cursor), 0);
}

// A palette puts the picture on the screen in its colours, unless the screen
// shows that picture in those colours already.
TEST_F(DirectDrawTest, APaletteShowsThePictureUnlessItIsShownInTheseColours)
{
  ASSERT_NE(Make(false), nullptr);
  CDirectDraw& state = *CDirectDraw::Get();
  const std::vector<uint8_t> ramp = RampPalette();
  std::vector<uint8_t> other = ramp;
  // Turns the red of entry 40 from 40 into 215, a change of one byte in 1024.
  other[4 * 40] ^= 0xFF;
  struct SStep
  {
    const char* what;
    const std::vector<uint8_t>* palette; // null: a present of the back surface
    int shows;
  };
  // The order matters, as each step starts from what the one before left on the screen. The
  // present shows the picture in the colours of the second palette, so setting that palette again
  // shows nothing, while going back to the first one does.
  const SStep steps[] = {{"the first palette", &ramp, 1},   {"the same again", &ramp, 0},
                         {"one colour changed", &other, 1}, {"the same again", &other, 0},
                         {"a present", nullptr, 1},         {"the same after the present", &other, 0},
                         {"the first again", &ramp, 1}};
  for (const SStep& step : steps)
  {
    // The counter runs on through the steps, so each is judged by the difference.
    const int before = state.GetShows();
    if (step.palette)
      EXPECT_TRUE(state.SetPalette(step.palette->data())) << step.what;
    else
      EXPECT_TRUE(state.Present()) << step.what;
    EXPECT_EQ(state.GetShows() - before, step.shows) << step.what;
  }
  // A new mode's surfaces are shown by the next palette, whatever it is.
  CDirectDraw::Release();
  ASSERT_EQ(CreateDirectDraw(window, 0, false), 0);
  // This palette equals the last one set before the release and is shown all the same. The new
  // state counts from 0, hence a plain 1 below, and it is fetched through Get because the
  // reference above belongs to the released state.
  EXPECT_TRUE(CDirectDraw::Get()->SetPalette(ramp.data()));
  EXPECT_EQ(CDirectDraw::Get()->GetShows(), 1);
}

TEST_F(DirectDrawTest, SnapshotWhileAnotherDrawerHoldsTheSurfaceIsNull)
{
  CPrimaryDisplayDDraw* display = Make(true);
  ASSERT_NE(display, nullptr);
  ASSERT_NE(display->BeginDraw(), nullptr);
  // Between BeginDraw and EndDraw a snapshot is refused with null; after EndDraw the same call
  // succeeds.
  EXPECT_EQ(display->CreateSnapshot(), nullptr);
  EXPECT_EQ(display->EndDraw(), 0);
  std::unique_ptr<IDisplay> snapshot(display->CreateSnapshot());
  EXPECT_NE(snapshot, nullptr);

  // A second display is refused while one exists.
  EXPECT_EQ(CPrimaryDisplayDDraw::Create(CDirectDraw::Get()), nullptr);
  EXPECT_EQ(IPrimaryDisplay::Get().Get(), display);
}
} // namespace
