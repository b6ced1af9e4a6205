#include "ImgLib/Scene/CFogVeil.h"

#include "Engine/Images/ImageStore.h"
#include "ImgLib/Images/CKelIsoImage.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace imglibtest;

namespace
{
class FogVeilTest : public SceneFixture
{
protected:
  // A veil over the fixture's interior fog tile (56 x 28, colour 200), whose
  // darkening table maps every index to 7.
  CFogVeil MakeVeil(const CFogVeil::SBehind& behind)
  {
    CImageProxy ground = m_isoImages->GetImage("GFOG0000");
    EXPECT_FALSE(ground.IsEmpty());
    m_darken.fill(7);
    return CFogVeil(new CKelIsoImage(ground), ground.GetImage(), m_darken.data(), behind);
  }

  std::array<uint8_t, 256> m_darken{};
};

TEST_F(FogVeilTest, TheCellIsCoveredDarkAndTheGroundRisesOnlyOverFoggedCellsBehind)
{
  constexpr int kTop = CFogVeil::kExtraRise;
  const struct
  {
    const char* what;
    int x, y;
    CFogVeil::SBehind behind;
    int colour;
  } cases[] = {
      // The cell's own diamond, darkened, whatever lies behind it.
      {"the centre", 28, kTop + 14, {}, 7},
      {"near the left corner", 3, kTop + 14, {}, 7},
      // Above the top corner lies the cell straight behind.
      {"above, fogged", 28, kTop - 5, {false, false, true}, 200},
      {"above, seen", 28, kTop - 5, {true, true, false}, -1},
      // Above the upper left edge, the cell to the upper left; above the
      // upper right edge, the one to the upper right.
      {"upper left, fogged", 10, kTop + 2, {true, false, false}, 200},
      {"upper left, seen", 10, kTop + 2, {false, true, true}, -1},
      {"upper right, fogged", 46, kTop + 2, {false, true, false}, 200},
      {"upper right, seen", 46, kTop + 2, {true, false, true}, -1},
      // Below the lower left edge nothing: the cells in front draw their
      // own fog.
      {"below", 5, kTop + 25, {true, true, true}, -1},
  };
  for (const auto& c : cases)
  {
    const CFogVeil veil = MakeVeil(c.behind);
    EXPECT_EQ(veil.GroundAt(c.x, c.y), c.colour) << c.what;
  }
}

TEST_F(FogVeilTest, TheVeilIsTallerThanItsTileByTheRiseAndDrawsTheTileBelowIt)
{
  CFogVeil veil = MakeVeil({true, true, true});
  EXPECT_EQ(veil.GetWidth(), 56);
  EXPECT_EQ(veil.GetHeight(), 28 + CFogVeil::kExtraRise);
  std::array<uint8_t, 56 * 42> pixels{};
  const RECT clip{0, 0, 56, 42};
  C2DTarget target{pixels.data(), 56, nullptr, &clip};
  veil.Draw(&target, 0, 0);
  // The tile's plain colour over its own rows; the ground behind it above.
  EXPECT_EQ(pixels[(CFogVeil::kExtraRise + 14) * 56 + 28], 200);
  EXPECT_EQ(pixels[5 * 56 + 28], 200);
}
}
