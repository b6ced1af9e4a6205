// A list line's icon drawn whole: shrunk to the line inside its margin and
// to the room left of the line's text, centred in its height.
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Images/ITransImage.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// DrawToBits writes this index and DrawnArea searches for it, so the background of a line must not
// use it.
constexpr uint8_t kIconIndex = 7;

// A solid square of one palette index.
class CSolidIcon : public ITransImage
{
public:
  CSolidIcon(int width, int height) : m_width(width), m_height(height) {}
  // Cuts the square to the clip, or to the whole target when the clip is null, so parts that stick
  // out are skipped. An icon drawn too large or misplaced therefore shows up as a wrong rectangle,
  // not as a write outside the pixels.
  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override
  {
    const RECT whole{0, 0, target.pitch, target.height};
    const RECT& area = clip != nullptr ? *clip : whole;
    for (int y = std::max<int>(position.y, area.top); y < std::min<int>(position.y + m_height, area.bottom);
         ++y)
      for (int x = std::max<int>(position.x, area.left); x < std::min<int>(position.x + m_width, area.right);
           ++x)
        pixels[static_cast<size_t>(y * target.pitch + x)] = kIconIndex;
  }
  void Draw(IDisplay* display, POINT position, const RECT* clip) override
  {
    CDisplayLock lock;
    // When the display can't be locked nothing is drawn.
    if (lock.Lock(display))
      DrawToBits(lock.GetPixels(), STarget{display->GetPitch(), display->GetSize()->height}, position, clip);
  }
  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  bool IsValid() override { return true; }

private:
  int m_width;
  int m_height;
};

// The rectangle of the icon's pixels on the line.
RECT DrawnArea(CDisplayMemory& display)
{
  const int width = display.GetSize()->width;
  const int height = display.GetSize()->height;
  // Starts inside out, so the first icon pixel sets all four sides. Right and bottom are one past
  // the last pixel: a single pixel at (2, 2) gives {2, 2, 3, 3}. With no icon pixel this start
  // value is returned.
  RECT drawn{width, height, 0, 0};
  CDisplayLock lock;
  if (!lock.Lock(&display))
    return RECT{0, 0, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (lock.GetPixels()[y * display.GetPitch() + x] == kIconIndex)
      {
        drawn.left = std::min<int>(drawn.left, x);
        drawn.top = std::min<int>(drawn.top, y);
        drawn.right = std::max<int>(drawn.right, x + 1);
        drawn.bottom = std::max<int>(drawn.bottom, y + 1);
      }
  return drawn;
}
}

// The value taken is the drawn width plus the margin on both sides. In the first case 40 - 2 * 2
// leaves 36, so the icon spans 2..38 and takes 40. In the tall line the height would allow the
// full 60, but the width stops at 54; centring gives a top of (100 - 54) / 2 = 23, and 54 + 4 = 58
// is taken. The small icon keeps its 20, with a top of 10.
TEST(LineIcon, AnIconLargerThanItsLineIsShrunkWholeInsideTheMargin)
{
  const struct
  {
    const char* what;
    int lineWidth, lineHeight, iconSide, margin;
    RECT drawn;
    int taken;
  } cases[] = {
      {"an item's cell of the editor's lists", 40, 40, 60, kLineIconMargin, {2, 2, 38, 38}, 40},
      {"a line of the wand and scroll list", 224, 48, 60, 3, {3, 3, 45, 45}, 48},
      {"a line of the mage tower's spells", 256, 56, 60, kLineIconMargin, {2, 2, 54, 54}, 56},
      {"a tall line: no wider than the room left of the text",
       256,
       100,
       60,
       kLineIconMargin,
       {2, 23, 56, 77},
       58},
      {"an icon that fits: drawn as it is, centred in the height",
       40,
       40,
       20,
       kLineIconMargin,
       {2, 10, 22, 30},
       24},
  };
  for (const auto& c : cases)
  {
    CDisplayMemory line(c.lineWidth, c.lineHeight);
    EXPECT_EQ(DrawLineIcon(&line, new CSolidIcon(c.iconSide, c.iconSide), c.margin), c.taken) << c.what;
    const RECT drawn = DrawnArea(line);
    EXPECT_EQ(drawn.left, c.drawn.left) << c.what;
    EXPECT_EQ(drawn.top, c.drawn.top) << c.what;
    EXPECT_EQ(drawn.right, c.drawn.right) << c.what;
    EXPECT_EQ(drawn.bottom, c.drawn.bottom) << c.what;
  }
  // Without an icon no width is taken, not even the margins.
  CDisplayMemory line(40, 40);
  EXPECT_EQ(DrawLineIcon(&line, nullptr), 0);
}
