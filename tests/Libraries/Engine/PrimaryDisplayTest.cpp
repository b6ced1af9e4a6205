/*
 * Tests the DIB primary display: nearest colours, the palette round trip, the states of drawing,
 * pending presents, overlay order and snapshots. Each test gets a new display made with the system
 * palette, and TearDown clears the global pointer, because Create refuses a second display while
 * one exists. Presents happen when a test calls OnIdle or SetPalette, and overlays are drawn and
 * erased as part of them.
 */
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// An overlay that writes its mark into pixel (0, 0) and logs its calls.
class LoggingAddOn : public IPrimaryAddOn
{
public:
  // The log is kept by reference and shared, so it shows the order of calls across overlays and
  // must outlive them.
  LoggingAddOn(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
  void Draw(IDisplay*, RECT&) override { m_log.push_back("draw " + m_name); }
  void Erase(IDisplay*, RECT&) override { m_log.push_back("erase " + m_name); }

private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

class PrimaryDisplayTest : public testing::Test
{
protected:
  void SetUp() override
  {
    OpenSharedBlitter();
    GetSystemPalette(palette);
    display = CPrimaryDisplayDIB::Create(palette);
    ASSERT_NE(display, nullptr);
  }
  void TearDown() override { IPrimaryDisplay::SetGlobal({}); }

  // The cast holds because SetUp takes the display from CPrimaryDisplayDIB::Create and nowhere
  // else.
  CPrimaryDisplayDIB& Dib() { return *static_cast<CPrimaryDisplayDIB*>(display); }

  uint8_t palette[1024];
  IPrimaryDisplay* display = nullptr;
};

TEST_F(PrimaryDisplayTest, NearestColourIsOneOfTheFixedEntries)
{
  struct Case
  {
    int red, green, blue, index;
  };
  // The expected indices lie within 0 to 9 and 246 to 255, the static colours of a Windows system
  // palette. (64, 64, 64) is exactly as far from black at 0 as from the grey 128 at 248, and the
  // lower index wins.
  const std::vector<Case> cases = {
      {255, 0, 0, 249},     {0, 0, 0, 0},        {128, 128, 128, 248}, {255, 255, 255, 255},
      {100, 100, 100, 248}, {130, 10, 0, 1},     {250, 250, 230, 246}, {0, 0, 140, 4},
      {64, 64, 64, 0},      {190, 215, 190, 8},  {160, 160, 160, 247}, {200, 200, 200, 7},
      {60, 60, 60, 0},      {20, 250, 240, 254},
  };
  for (const Case& c : cases)
  {
    // Red goes into the lowest byte, as in a COLORREF: (0, 0, 140) becomes 0x008C0000.
    const uint32_t colour = uint32_t(c.blue) << 16 | uint32_t(c.green) << 8 | uint32_t(c.red);
    EXPECT_EQ(display->GetNearestColor(colour), c.index) << c.red << "," << c.green << "," << c.blue;
  }
  // A grey ramp entry equal to the colour is still never chosen.
  EXPECT_EQ(display->GetNearestColor(0x00646464), 248);
}

TEST_F(PrimaryDisplayTest, PaletteComesBackInScreenOrder)
{
  uint8_t entries[1024];
  for (int i = 0; i < 1024; ++i)
    entries[i] = static_cast<uint8_t>(i % 4 == 3 ? 0 : i * 13);
  display->SetPalette(entries);
  uint8_t back[1024];
  // Starts non-null, so the null below proves that GetPalette wrote it.
  void* handle = &back;
  EXPECT_EQ(display->GetPalette(back, &handle), 0);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(0, std::memcmp(back, entries, sizeof back));
  EXPECT_EQ(display->GetSize()->width, 640);
  EXPECT_EQ(display->GetSize()->height, 480);
}

TEST_F(PrimaryDisplayTest, DrawingStatesAndPendingPresents)
{
  IDisplay* surface = display->BeginDraw();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(display->BeginDraw(), nullptr);
  IDisplay* drawing = nullptr;
  EXPECT_TRUE(display->IsDrawing(&drawing));
  EXPECT_EQ(drawing, surface);
  EXPECT_EQ(display->EndDraw(), 0);
  EXPECT_EQ(display->EndDraw(), E_FAIL);
  EXPECT_FALSE(display->IsDrawing(&drawing));
  EXPECT_EQ(drawing, nullptr);
  // Two presents are pending after this, and another drawing follows; a single OnIdle must still
  // bring the count to 0.
  display->Invalidate(nullptr);
  EXPECT_EQ(Dib().PendingPresents(), 2);
  EXPECT_NE(display->BeginDraw(), nullptr);
  EXPECT_EQ(display->EndDraw(), 0);
  Dib().OnIdle();
  EXPECT_EQ(Dib().PendingPresents(), 0);

  // The lock has to refuse a second Begin while it is held, and a second End once it is released.
  CPrimaryDisplayLock lock;
  EXPECT_TRUE(lock.Begin());
  EXPECT_FALSE(lock.Begin());
  EXPECT_TRUE(lock.End(nullptr));
  EXPECT_FALSE(lock.End(nullptr));
}

TEST_F(PrimaryDisplayTest, OverlaysDrawInOrderAndEraseInReverse)
{
  std::vector<std::string> log;
  // The numbers in the names are the priorities, and a and b tell equal ones apart. They are added
  // out of order: lower priorities must draw first, and equal ones in the order they were added.
  // Erasing runs backwards, as overlapping overlays need.
  LoggingAddOn a("10", log), b("5a", log), c("0", log), d("5b", log);
  display->AddAddOn(&a, 10);
  display->AddAddOn(&b, 5);
  display->AddAddOn(&c, 0);
  AddPrimaryAddOn(&d, 5);

  Dib().OnIdle();
  EXPECT_TRUE(log.empty()) << "no pending present";

  display->Invalidate(nullptr);
  Dib().OnIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"draw 0", "draw 5a", "draw 5b", "draw 10", "erase 10", "erase 5b",
                                           "erase 5a", "erase 0"}));

  // This overlay is now listed twice, at 0 and at 20. Each removal takes away one listing, so only
  // the third call fails.
  display->AddAddOn(&c, 20);
  EXPECT_EQ(display->RemoveAddOn(&c), 0);
  EXPECT_EQ(display->RemoveAddOn(&c), 0);
  EXPECT_EQ(display->RemoveAddOn(&c), E_FAIL);
  log.clear();
  display->SetPalette(palette); // presents at once
  EXPECT_EQ(log,
            (std::vector<std::string>{"draw 5a", "draw 5b", "draw 10", "erase 10", "erase 5b", "erase 5a"}));
}

TEST_F(PrimaryDisplayTest, SecondDisplayIsRefusedAndSnapshotCopiesThePicture)
{
  uint8_t other[1024] = {};
  EXPECT_EQ(CPrimaryDisplayDIB::Create(other), nullptr);
  EXPECT_EQ(IPrimaryDisplay::Get().Get(), display);

  IDisplay* surface = display->BeginDraw();
  uint8_t* pixels = nullptr;
  ASSERT_EQ(surface->Lock(&pixels), 0);
  pixels[0] = 77;
  // The last pixel of 640 by 480, at row 479 and column 639. The snapshot is read with its own
  // pitch, which need not equal the surface's.
  pixels[surface->GetPitch() * 479 + 639] = 99;
  surface->Unlock();
  display->EndDraw();

  // The caller owns the snapshot and must delete it.
  std::unique_ptr<IDisplay> snapshot(display->CreateSnapshot());
  ASSERT_NE(snapshot, nullptr);
  uint8_t* copy = nullptr;
  ASSERT_EQ(snapshot->Lock(&copy), 0);
  EXPECT_EQ(copy[0], 77);
  EXPECT_EQ(copy[snapshot->GetPitch() * 479 + 639], 99);
  snapshot->Unlock();
}
} // namespace
