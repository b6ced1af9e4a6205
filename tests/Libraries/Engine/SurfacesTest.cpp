#include "Engine/Display/Surfaces.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/PixelLines.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "PictureFixtures.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Opens the shared blitter for the tests that blit, as the program does at
// start.
class SurfacesTest : public ::testing::Test
{
protected:
  SurfacesTest() { OpenSharedBlitter(); }
  ~SurfacesTest() override { CloseSharedBlitter(); }
};

std::vector<uint8_t> Pixels(IDisplay& display)
{
  uint8_t* pixels = nullptr;
  EXPECT_EQ(display.Lock(&pixels), S_OK);
  std::vector<uint8_t> copy(pixels, pixels + display.GetPitch() * display.GetSize()->height);
  display.Unlock();
  return copy;
}

void Fill(IDisplay& display, uint8_t (*value)(int x, int y))
{
  CDisplayLock lock;
  ASSERT_TRUE(lock.Lock(&display));
  for (int y = 0; y < display.GetSize()->height; ++y)
  {
    for (int x = 0; x < display.GetSize()->width; ++x)
    {
      lock.GetPixels()[y * display.GetPitch() + x] = value(x, y);
    }
  }
}
}

TEST_F(SurfacesTest, SurfacesRoundTheirRowsToFourBytes)
{
  OwnerPtr<CDisplayMemory> memory(CreateDisplayMemory(5, 3));
  EXPECT_EQ(memory->GetPitch(), 8);
  EXPECT_EQ(memory->GetSize()->width, 5);
  EXPECT_EQ(memory->GetSize()->height, 3);
  EXPECT_EQ(memory->GetRowsAllocated(), 4);
  uint8_t* pixels = nullptr;
  ASSERT_EQ(memory->Lock(&pixels), S_OK);
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 32), std::vector<uint8_t>(32, 0));
  uint8_t* again = reinterpret_cast<uint8_t*>(1);
  EXPECT_EQ(memory->Lock(&again), E_FAIL);
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(memory->Unlock(), S_OK);
  EXPECT_EQ(memory->Unlock(), E_FAIL);

  OwnerPtr<CDisplayDIB> dib(CreateDisplayDIB(638, 2));
  EXPECT_EQ(dib->GetPitch(), 640);
  EXPECT_TRUE(dib->GetDIB()->IsTopDown());
  ASSERT_EQ(dib->Lock(&pixels), S_OK);
  EXPECT_EQ(dib->Lock(&pixels), E_FAIL);
  EXPECT_EQ(dib->Unlock(), S_OK);
  EXPECT_EQ(dib->Unlock(), E_FAIL);

  for (auto [width, height] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-4, -4}})
  {
    OwnerPtr<CDisplayDIB> empty(CreateDisplayDIB(width, height));
    EXPECT_EQ(empty->GetSize()->width, 16) << width << "x" << height;
    EXPECT_EQ(empty->GetSize()->height, 16);
    EXPECT_FALSE(empty->GetDIB()->IsTopDown()) << "the first bitmap stays";
  }
}

TEST_F(SurfacesTest, DisplayLockHoldsOneDisplayAtATime)
{
  CDisplayMemory first(4, 4);
  CDisplayMemory second(4, 4);
  {
    CDisplayLock lock;
    EXPECT_FALSE(lock.Lock(nullptr));
    EXPECT_FALSE(lock.Unlock());
    ASSERT_TRUE(lock.Lock(&first));
    EXPECT_FALSE(lock.Lock(&second));
    CDisplayLock other;
    EXPECT_FALSE(other.Lock(&first)) << "a surface locks once";
  }
  uint8_t* pixels = nullptr;
  EXPECT_EQ(first.Lock(&pixels), S_OK) << "the destructor unlocked";
  first.Unlock();
}

TEST_F(SurfacesTest, BlitsCopySkipFillAndRemap)
{
  CDisplayMemory source(8, 4);
  Fill(source, [](int x, int y) { return static_cast<uint8_t>(x + 10 * y); });
  CDisplayMemory dest(8, 4);
  CDisplayLock from;
  CDisplayLock to;
  ASSERT_TRUE(from.Lock(&source) && to.Lock(&dest));
  EXPECT_EQ(BlitSurface(to.GetPixels(), 8, 1, 1, from.GetPixels(), 8, 2, 0, 3, 2), S_OK);
  EXPECT_EQ(to.GetPixels()[8 + 1], 2);
  EXPECT_EQ(to.GetPixels()[8 + 3], 4);
  EXPECT_EQ(to.GetPixels()[16 + 2], 13);
  EXPECT_EQ(to.GetPixels()[16 + 4], 0) << "only the rectangle";
  EXPECT_EQ(FillSurfaceRect(to.GetPixels(), 8, 0, 3, 8, 1, 7), S_OK);
  EXPECT_EQ(to.GetPixels()[24 + 7], 7);
  EXPECT_EQ(BlitSurfaceTrans(to.GetPixels(), 8, 0, 3, from.GetPixels(), 8, 0, 1, 8, 1, 12), S_OK);
  EXPECT_EQ(to.GetPixels()[24 + 1], 11);
  EXPECT_EQ(to.GetPixels()[24 + 2], 7) << "the transparent index is left out";
  uint8_t table[256];
  for (int i = 0; i < 256; ++i)
  {
    table[i] = static_cast<uint8_t>(255 - i);
  }
  EXPECT_EQ(BlitRemapped(to.GetPixels(), 8, 0, 0, from.GetPixels(), 8, 0, 0, 2, 1, table), S_OK);
  EXPECT_EQ(to.GetPixels()[1], 254);
  RemapRect(to.GetPixels(), RECT{0, 0, 1, 1}, 8, table);
  EXPECT_EQ(to.GetPixels()[0], 0);
  EXPECT_EQ(to.GetPixels()[1], 254) << "right is exclusive";

  CloseSharedBlitter();
  EXPECT_EQ(BlitSurface(to.GetPixels(), 8, 0, 0, from.GetPixels(), 8, 0, 0, 2, 2), E_FAIL);
  EXPECT_EQ(FillSurfaceRect(to.GetPixels(), 8, 0, 0, 2, 2, 9), E_FAIL);
  EXPECT_EQ(to.GetPixels()[0], 0) << "nothing changes without the blitter";
}

// A screen filled partly off the display fills only what lies on it; one
// wholly off it, or no display at all, fills nothing.
TEST_F(SurfacesTest, DisplayFillsClipToTheDisplay)
{
  CDisplayMemory display(4, 3);
  EXPECT_TRUE(FillDisplayRect(&display, RECT{-2, 1, 2, 9}, 5));
  EXPECT_EQ(Pixels(display), (std::vector<uint8_t>{0, 0, 0, 0, 5, 5, 0, 0, 5, 5, 0, 0}));
  EXPECT_FALSE(FillDisplayRect(&display, RECT{4, 0, 8, 3}, 6));
  EXPECT_FALSE(FillDisplayRect(nullptr, RECT{0, 0, 1, 1}, 6));
  EXPECT_TRUE(FillDisplay(&display, 7));
  EXPECT_EQ(Pixels(display), std::vector<uint8_t>(12, 7));
  CDisplayLock held;
  ASSERT_TRUE(held.Lock(&display));
  EXPECT_FALSE(FillDisplay(&display, 8)) << "a display locked elsewhere";
}

TEST_F(SurfacesTest, ClipBlitRectMovesTheSourceWithTheDestination)
{
  struct Case
  {
    int sx, sy, dx, dy, w, h;
    bool result;
    int outSx, outSy, outDx, outDy, outW, outH;
  };
  const RECT clip{10, 20, 100, 200};
  const Case cases[] = {
      {0, 0, 0, 30, 25, 5, true, 10, 0, 10, 30, 15, 5},
      {0, 0, 0, 30, 10, 5, false, 10, 0, 10, 30, 0, 5},
      {0, 0, 90, 30, 25, 5, true, 0, 0, 90, 30, 10, 5},
      {5, 5, 50, 10, 4, 15, true, 5, 15, 50, 20, 4, 5},
      {0, 0, 50, 190, 4, 15, true, 0, 0, 50, 190, 4, 10},
      {0, 0, 50, 250, 4, 15, false, 0, 0, 50, 250, 4, -50},
  };
  for (const Case& c : cases)
  {
    int sx = c.sx, sy = c.sy, dx = c.dx, dy = c.dy, w = c.w, h = c.h;
    EXPECT_EQ(ClipBlitRect(sx, sy, dx, dy, w, h, clip), c.result) << c.dx << "," << c.dy;
    EXPECT_EQ((std::vector<int>{sx, sy, dx, dy, w, h}),
              (std::vector<int>{c.outSx, c.outSy, c.outDx, c.outDy, c.outW, c.outH}))
        << c.dx << "," << c.dy;
  }
}

TEST_F(SurfacesTest, FillImagesClipAndRefuseOversizes)
{
  EXPECT_FALSE(CImageFill(1024, 10, 5).IsValid());
  EXPECT_FALSE(CImageFill(10, 768, 5).IsValid());
  EXPECT_FALSE(CImageFill(0, 10, 5).IsValid());
  CImageFill big(1023, 767, 5);
  EXPECT_TRUE(big.IsValid());
  EXPECT_EQ(big.GetWidth(), 1023);

  CDisplayMemory surface(8, 4);
  CImageFill fill(3, 3, 9);
  const RECT clip{1, 1, 8, 3};
  fill.Draw(&surface, POINT{0, 0}, &clip);
  std::vector<uint8_t> expected(32, 0);
  expected[8 + 1] = expected[8 + 2] = 9;
  expected[16 + 1] = expected[16 + 2] = 9;
  EXPECT_EQ(Pixels(surface), expected);

  const RECT beyond{0, 0, 9, 4};
  fill.Draw(&surface, POINT{0, 0}, &beyond);
  fill.Draw(&surface, POINT{0, 0}, nullptr);
  CImageFill(1024, 3, 9).Draw(&surface, POINT{0, 0}, &clip);
  EXPECT_EQ(Pixels(surface), expected) << "a clip past the target, none, or an empty fill draw nothing";
}

TEST_F(SurfacesTest, PaletteArithmetic)
{
  uint8_t in[1024];
  for (int i = 0; i < 1024; ++i)
  {
    in[i] = static_cast<uint8_t>(i % 4 == 3 ? 7 : 255);
  }
  in[4] = 30;
  in[5] = 60;
  in[6] = 91;
  uint8_t out[1024];
  const uint8_t black[3] = {0, 0, 0};
  BuildFadedPalette(out, in, black, 0, 42);
  EXPECT_EQ(out[4], 30);
  EXPECT_EQ(out[6], 91);
  EXPECT_EQ(out[3], 0) << "flags cleared";
  BuildFadedPalette(out, in, black, 29, 42);
  EXPECT_EQ((std::vector<int>{out[0], out[1], out[2], out[3]}), (std::vector<int>{78, 78, 78, 0}));
  const uint8_t blueTarget[3] = {255, 0, 0};
  BuildFadedPalette(out, in, blueTarget, 42, 42);
  // Blue's step goes through single precision: 91 + 42 x 3.9047618 stays just below 255.
  EXPECT_EQ((std::vector<int>{out[4], out[5], out[6]}), (std::vector<int>{0, 0, 254})) << "all the way";
  BuildFadedPalette(out, in, black, 5, 0);
  EXPECT_EQ(out[4], 30) << "no steps leave the colours";

  BuildGreyPalette(out, in);
  EXPECT_EQ((std::vector<int>{out[4], out[5], out[6], out[7]}), (std::vector<int>{60, 60, 60, 0}));

  uint8_t order[1024];
  ConvertPaletteOrder(order, in);
  EXPECT_EQ((std::vector<int>{order[4], order[5], order[6], order[7]}), (std::vector<int>{91, 60, 30, 0}));

  const std::vector<uint8_t> a = enginetest::TestPalette();
  std::vector<uint8_t> b(1024, 0);
  b[0] = 200;
  b[1] = 88;
  b[2] = 55;
  b[4] = 3;
  b[5] = 9;
  b[6] = 252;
  uint8_t table[256];
  BuildRemapTable(table, a.data(), b.data());
  EXPECT_EQ(table[1], 3) << "an exact colour";
  EXPECT_EQ(table[0], CPalette(a.data()).NearestIndex(200, 88, 55));
  uint8_t twice[1024] = {};
  twice[0] = twice[4] = 50;
  EXPECT_EQ(CPalette(twice).NearestIndex(50, 0, 0), 0) << "the lowest index on ties";
}

TEST_F(SurfacesTest, BitmapRowsFlipAndSaveWithTheirSize)
{
  CDIB dib;
  EXPECT_EQ(dib.GetWidth(), 16);
  EXPECT_EQ(dib.GetColorTable()[4 * 9], 9) << "a grey ramp";
  ASSERT_TRUE(dib.Create(3, 2, nullptr, true));
  EXPECT_FALSE(dib.Create(0, 2, nullptr, true));
  EXPECT_EQ(dib.GetWidth(), 3) << "a refused size keeps the bitmap";
  dib.GetBits()[0] = 1;
  dib.GetBits()[4] = 2;
  dib.FlipRows();
  EXPECT_EQ(dib.GetBits()[0], 2);
  EXPECT_EQ(dib.GetBits()[4], 1);
  zvtest::TempDir dir;
  const std::string path = (dir / "small.bmp").string();
  ASSERT_TRUE(dib.SaveBMP(path.c_str()));
  const std::string bytes = zvtest::ReadFile(path);
  ASSERT_EQ(bytes.size(), 1086u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[2]) | static_cast<uint8_t>(bytes[3]) << 8, 1086);
  EXPECT_EQ(static_cast<uint8_t>(bytes[10]) | static_cast<uint8_t>(bytes[11]) << 8, 1078);
  EXPECT_FALSE(dib.SaveBMP((dir / "no/such/folder.bmp").string().c_str()));
}

TEST_F(SurfacesTest, SavedBackgroundRestoresTheScreen)
{
  CDisplayMemory screen(16, 8);
  Fill(screen, [](int x, int y) { return static_cast<uint8_t>(x + 16 * y); });
  const std::vector<uint8_t> before = Pixels(screen);
  CSavedBackground saved;
  EXPECT_FALSE(saved.Save(nullptr, POINT{0, 0}, {2, 2}));
  EXPECT_FALSE(saved.Save(&screen, POINT{17, 0}, {2, 2}));
  EXPECT_FALSE(saved.Save(&screen, POINT{-1, 0}, {2, 2}));
  EXPECT_FALSE(saved.Restore(&screen)) << "nothing saved";
  ASSERT_TRUE(saved.Save(&screen, POINT{3, 2}, {5, 4}));
  EXPECT_FALSE(saved.Save(&screen, POINT{0, 0}, {0, 4}));
  EXPECT_EQ(saved.GetPos().x, 3) << "a refused save keeps the saved area";
  CImageFill(16, 8, 200).Draw(&screen, POINT{0, 0}, nullptr);
  const RECT all{0, 0, 16, 8};
  CImageFill(16, 8, 200).Draw(&screen, POINT{0, 0}, &all);
  ASSERT_TRUE(saved.Restore(&screen));
  std::vector<uint8_t> after = Pixels(screen);
  EXPECT_EQ(after[2 * 16 + 3], before[2 * 16 + 3]);
  EXPECT_EQ(after[5 * 16 + 7], before[5 * 16 + 7]);
  EXPECT_EQ(after[5 * 16 + 8], 200) << "only the saved area";
  EXPECT_FALSE(saved.Restore(&screen));
}

TEST_F(SurfacesTest, LinesAndFramesClipToTheBuffer)
{
  struct Case
  {
    int x, y, length;
    bool result;
    const char* row;
  };
  const Case cases[] = {
      {2, 1, 3, true, "..###..."},   {6, 1, 5, true, "......##"},  {8, 1, 1, false, "........"},
      {-1, 1, 3, false, "........"}, {0, 4, 3, false, "........"}, {3, 1, 0, false, "........"},
  };
  for (const Case& c : cases)
  {
    std::vector<uint8_t> pixels(8 * 4, 0);
    EXPECT_EQ(DrawHLine8(pixels.data(), {8, 4}, c.x, c.y, c.length, 1), c.result) << c.x << "," << c.y;
    std::string row;
    for (int x = 0; x < 8; ++x)
    {
      row += pixels[8 + x] ? '#' : '.';
    }
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
  std::vector<uint8_t> pixels(8 * 4, 0);
  DrawFrameRect(pixels.data(), {8, 4}, RECT{1, 1, 9, 5}, 1);
  std::string picture;
  for (int i = 0; i < 32; ++i)
  {
    picture += pixels[i] ? '#' : '.';
  }
  EXPECT_EQ(picture, "........"
                     ".#######"
                     ".#......"
                     ".#......")
      << "the right and bottom edges lie outside";
}
