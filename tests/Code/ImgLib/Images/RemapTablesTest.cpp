#include "ImgLib/Images/RemapTables.h"

#include "Engine/Palette/PaletteFunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// A palette of distinct colours: a grey ramp in 0..63, then a colour cube.
std::vector<uint8_t> TestPalette()
{
  std::vector<uint8_t> palette(1024, 0);
  for (int i = 0; i < 256; ++i)
  {
    uint8_t* e = &palette[static_cast<size_t>(i) * 4];
    if (i < 64)
      e[0] = e[1] = e[2] = static_cast<uint8_t>(i * 4 + 3);
    else
    {
      const int c = i - 64;
      e[0] = static_cast<uint8_t>((c % 8) * 36);
      e[1] = static_cast<uint8_t>((c / 8 % 6) * 50);
      e[2] = static_cast<uint8_t>((c / 48) * 60);
    }
  }
  return palette;
}

int Nearest(const std::vector<uint8_t>& palette, int r, int g, int b)
{
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 256; ++i)
  {
    const uint8_t* e = &palette[static_cast<size_t>(i) * 4];
    const int d = (e[0] - r) * (e[0] - r) + (e[1] - g) * (e[1] - g) + (e[2] - b) * (e[2] - b);
    if (d < bestDistance)
    {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

TEST(RemapTablesTest, EveryTintHasItsTablesAndSharedCodesShareThem)
{
  EXPECT_EQ(GetRemapTable(0, true)->size(), 0u);
  const std::vector<uint8_t> palette = TestPalette();
  BuildRemapTables(palette.data());

  struct SCount
  {
    unsigned code;
    bool single;
    size_t tables; // 0: no such list
  };
  const SCount counts[] = {{0, false, 5},  {0, true, 1},  {1, true, 1},  {1, false, 0}, {2, false, 6},
                           {3, false, 12}, {3, true, 1},  {4, false, 6}, {4, true, 1},  {5, false, 5},
                           {6, false, 5},  {7, false, 0}, {9, true, 1},  {12, true, 1}, {12, false, 0},
                           {13, true, 0},  {13, false, 0}};
  for (const SCount& c : counts)
  {
    const RemapTableList* list = GetRemapTable(c.code, c.single);
    if (c.tables == 0)
      EXPECT_EQ(list, nullptr) << c.code << " " << c.single;
    else
      EXPECT_EQ(list != nullptr ? list->size() : 0u, c.tables) << c.code << " " << c.single;
  }
  EXPECT_EQ(GetRemapTable(5, true), GetRemapTable(6, true));
  EXPECT_EQ(GetRemapTable(7, true), GetRemapTable(8, true));
  EXPECT_EQ(GetRemapTable(9, true), GetRemapTable(11, true));
  EXPECT_EQ(GetRemapTable(0, false), GetRemapTable(5, false));
  EXPECT_NE(GetRemapTable(5, true), GetRemapTable(0, true));

  // The first table of a series is no tint at all.
  for (unsigned code : {0u, 2u, 3u, 4u, 6u})
    for (int i = 0; i < 256; ++i)
      EXPECT_EQ((*GetRemapTable(code, false))[0][i], i) << code;
  // Black at half strength takes white (the last grey) to the grey of half
  // its brightness.
  const int white = 63;
  EXPECT_EQ((*GetRemapTable(9, true))[0][white], Nearest(palette, 127, 127, 127));
  // Red at 29/42: black moves to (115, 3, 2).
  EXPECT_EQ((*GetRemapTable(0, true))[0][64], Nearest(palette, 115, 3, 2));
  // The last table of the code-3 series is 11/12 of the way to (217, 236, 244).
  uint8_t moved[1024];
  const uint8_t target[3] = {244, 236, 217};
  BuildFadedPalette(moved, palette.data(), target, 11, 12);
  for (int i : {0, 64, 200})
    EXPECT_EQ((*GetRemapTable(3, false))[11][i],
              Nearest(palette, moved[i * 4], moved[i * 4 + 1], moved[i * 4 + 2]));

  // A second game in the same process builds the tables again: a set, not
  // a second one behind the first, so table k of a series stays strength k.
  BuildRemapTables(palette.data());
  EXPECT_EQ(GetRemapTable(3, false)->size(), 12u);
  EXPECT_EQ(GetRemapTable(1, true)->size(), 1u);
}
}
