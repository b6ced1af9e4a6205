// The fade before the intro and the credits, drawn over the menu it fades.
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Interface/CInterfManager.h"
#include "InterfaceFixture.h"
#include "Menus/Fades/CPaletteFadeInterf.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A menu that fills the screen with one colour.
class CFilledMenu : public CInterface
{
public:
  explicit CFilledMenu(std::uint8_t colour) : CInterface(nullptr, RECT{0, 0, 640, 480}), m_colour(colour) {}
  void Draw(IDisplay* display) override
  {
    CDisplayLock lock;
    if (lock.Lock(display))
      FillSurfaceRect(lock.GetPixels(), display->GetPitch(), 0, 0, 640, 480, m_colour);
  }

private:
  std::uint8_t m_colour;
};

class PaletteFadeScreenTest : public zvtest::InterfaceFixture
{
protected:
  PaletteFadeScreenTest() : manager(CInterfManager::Get()) {}

  // The colour in the middle of the screen after each tick, redrawn.
  std::vector<std::uint8_t> Ticks(CPaletteFadeInterf& fade, int count)
  {
    std::vector<std::uint8_t> seen;
    for (int i = 0; i < count; ++i)
    {
      fade.OnTick();
      manager->RedrawAll();
      seen.push_back(PixelAt(Screen(), 320, 240));
    }
    return seen;
  }

  SmartPtr<CInterfManager> manager;
  CFilledMenu menu{zvtest::kWhite};
};
}

TEST_F(PaletteFadeScreenTest, TheMenuDarkensStepByStepToBlackAndTheEndRunsOnce)
{
  manager->ShowInterface(&menu);
  manager->RedrawAll();
  ASSERT_EQ(PixelAt(Screen(), 320, 240), zvtest::kWhite);
  int ends = 0;
  auto fade = std::make_unique<CPaletteFadeInterf>(0, 3, 55, [&ends] { ++ends; });
  const std::vector<std::uint8_t> seen = Ticks(*fade, 4);
  // Grey on the first step, black on the last; then the snapshot goes and
  // the screen stays black; the end comes on the tick after, once.
  EXPECT_NE(seen[0], zvtest::kWhite);
  EXPECT_NE(seen[0], zvtest::kBlack);
  EXPECT_EQ(seen[2], zvtest::kBlack);
  EXPECT_EQ(seen[3], zvtest::kBlack);
  EXPECT_FALSE(fade->HasSnapshot());
  EXPECT_EQ(ends, 0);
  Ticks(*fade, 3);
  EXPECT_EQ(ends, 1);
  fade.reset();
  manager->HideInterface(&menu);
}

TEST_F(PaletteFadeScreenTest, EscapeOrAClickHurriesTheFadeToItsLastStep)
{
  manager->ShowInterface(&menu);
  for (const bool click : {false, true})
  {
    int ends = 0;
    auto fade = std::make_unique<CPaletteFadeInterf>(0, 15, 55, [&ends] { ++ends; });
    Ticks(*fade, 1);
    if (click)
      fade->OnMouseButton(WM_LBUTTONDOWN, POINT{10, 10});
    else
      fade->OnKey(27, 0);
    EXPECT_EQ(Ticks(*fade, 1).back(), zvtest::kBlack) << click;
    Ticks(*fade, 2);
    EXPECT_EQ(ends, 1) << click;
  }
  manager->HideInterface(&menu);
}
