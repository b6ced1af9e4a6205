/*
 * Checks tooltip and rectangle arithmetic against tables of worked results: how text is shortened
 * to a width, where a box lands around a point, and which pixels a fill touches. The tooltip tests
 * take their font from the fixture; the fill test paints into a small byte buffer without one.
 */
#include "Interface/Controls/FillRectRows.h"
#include "Interface/Overlays/CToolTip.h"
#include "InterfaceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
class ToolTipTest : public InterfaceFixture
{
};

std::string Text(int letters, int blanks)
{
  return std::string(static_cast<std::size_t>(letters), 'a') +
         std::string(static_cast<std::size_t>(blanks), ' ');
}
}

TEST_F(ToolTipTest, TextsAreCutWithDotsUntilTheyFit)
{
  struct Case
  {
    std::string text;
    std::string fitted;
    int width;
  };
  // Letters and dots advance 5 pixels, blanks 3; the frame adds 8.
  const Case cases[] = {
      {Text(46, 4), Text(46, 4), 250},         // 242 pixels: fits
      {Text(48, 1), Text(45, 0) + "...", 248}, // 243 pixels: cut
      {Text(60, 0), Text(45, 0) + "...", 248},
      {"", "", 8},
  };
  for (const Case& c : cases)
  {
    // FitText writes the box size here. The text itself may take 242 pixels: 45 letters and three
    // dots are 225 + 15 = 240, and a 46th letter would make 245.
    SIZE size;
    EXPECT_EQ(CToolTip::FitText(Font(), c.text.c_str(), size), c.fitted) << c.text.size();
    EXPECT_EQ(size.cx, c.width) << c.text.size();
  }
  SIZE size;
  EXPECT_EQ(CToolTip::FitText(Font(), "abc", size), "abc");
  EXPECT_EQ(size.cy, 6 + 8);
  // Longer than the working buffer: cut to 255 characters first.
  const std::string longText(400, 'b');
  EXPECT_EQ(CToolTip::FitText(Font(), longText.c_str(), size), std::string(45, 'b') + "...");
}

TEST_F(ToolTipTest, PlacementsSurroundTheTriggerPoint)
{
  const POINT trigger{100, 100};
  const SIZE size{60, 20};
  // Index p runs row by row: p % 3 gives the column and p / 3 the row, each 4 pixels clear of the
  // trigger. Left is 100 - 60 - 4 = 36, middle 100 - 30 = 70.
  const POINT expected[] = {{36, 76},  {70, 76},  {104, 76}, {36, 90},  {70, 90},
                            {104, 90}, {36, 104}, {70, 104}, {104, 104}};
  for (int p = 0; p < 9; ++p)
  {
    const POINT at = CToolTip::Place(p, trigger, size);
    EXPECT_EQ(at.x, expected[p].x) << p;
    EXPECT_EQ(at.y, expected[p].y) << p;
  }
  const POINT corner = CToolTip::Place(-1, trigger, size);
  EXPECT_EQ(corner.x, 100);
  EXPECT_EQ(corner.y, 100);
}

TEST(FillRectRowsTest, RowsAreClippedToTheBuffer)
{
  struct Case
  {
    RECT rect;
    std::vector<std::string> rows;
  };
  // Right and bottom are inclusive, so 1 to 2 fills two pixels each way. Overhang at the top,
  // right or bottom is cut off, but a negative left draws nothing.
  const Case cases[] = {
      {{1, 1, 2, 2}, {"......", ".##...", ".##...", "......"}},
      {{4, 2, 9, 9}, {"......", "......", "....##", "....##"}},
      {{-1, 0, 2, 1}, {"......", "......", "......", "......"}}, // starts left of the buffer
      {{0, -2, 0, 0}, {"#.....", "......", "......", "......"}},
  };
  for (const Case& c : cases)
  {
    std::vector<std::uint8_t> pixels(6 * 4, 0);
    FillRectRows(pixels.data(), IDisplay::SSize{6, 4}, c.rect, 7);
    std::vector<std::string> rows;
    for (int y = 0; y < 4; ++y)
    {
      std::string row;
      for (int x = 0; x < 6; ++x)
        row += pixels[static_cast<std::size_t>(y * 6 + x)] == 7 ? '#' : '.';
      rows.push_back(row);
    }
    EXPECT_EQ(rows, c.rows) << c.rect.left << "," << c.rect.top;
  }
}
