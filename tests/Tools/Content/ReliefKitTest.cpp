#include "Content/Art/ReliefKit.h"
#include "Content/Art/ArtPicture.h"

#include <gtest/gtest.h>

namespace
{
int Lightness(const SRgbaPicture& picture, int x, int y)
{
  const uint8_t* p = PixelAt(picture, x, y);
  return p[0] + p[1] + p[2];
}

// The mean lightness of a small square around (x, y), so that the grain
// does not decide.
double MeanLightness(const SRgbaPicture& picture, int x, int y)
{
  double sum = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      sum += Lightness(picture, x + dx, y + dy);
  return sum / 25;
}
}

TEST(ReliefKit, APeakIsLitTowardsTheLightShadedAwayFromItSnowyAtItsTopAndHazyAtItsFoot)
{
  // One peak at (100, 20) on a foot at row 180, grey rock, white haze.
  SRgbaPicture picture = MakePicture(200, 200);
  relief::SPeakLook look{SRgb{100, 100, 100}, SRgb{240, 240, 240}, 0.6};
  look.snow = 30;
  relief::Peaks(picture, {{0, 180}, {100, 20}, {200, 180}}, look, 7);
  EXPECT_EQ(PixelAt(picture, 100, 10)[3], 0) << "nothing above the top";
  EXPECT_EQ(PixelAt(picture, 100, 100)[3], 255) << "the mountain is solid";
  EXPECT_GT(MeanLightness(picture, 70, 110), MeanLightness(picture, 150, 110) + 60)
      << "the face towards the light against the face away from it";
  EXPECT_GT(MeanLightness(picture, 92, 36), 3 * 190) << "snow on the lit side of the top";
  EXPECT_LT(MeanLightness(picture, 97, 90), 3 * 160) << "rock below the snow";
  EXPECT_GT(MeanLightness(picture, 150, 175), MeanLightness(picture, 150, 110) + 40) << "haze at the foot";
}

TEST(ReliefKit, RoundBodiesTurnFromTheLightAndBlocksShowTheirJoints)
{
  SRgbaPicture tower = MakePicture(60, 40);
  relief::FillRound(tower, drawkit::Rect(10, 0, 50, 40), SRgb{120, 120, 120}, 30, 20, 0, 3);
  EXPECT_EQ(PixelAt(tower, 5, 20)[3], 0) << "nothing outside the outline";
  const int lit = Lightness(tower, 18, 20);
  EXPECT_GT(lit, Lightness(tower, 30, 20)) << "brightest left of the middle";
  EXPECT_GT(Lightness(tower, 30, 20), Lightness(tower, 48, 20)) << "darkest at the right edge";
  EXPECT_GT(lit, Lightness(tower, 11, 20)) << "the left edge turns from the viewer";

  // Courses of 6 rows and blocks of 12: the joints (the last row of a
  // course) darker than the faces of the blocks above them.
  SRgbaPicture wall = MakePicture(48, 24);
  relief::Masonry(wall, 0, 0, 48, 24, SRgb{150, 140, 130}, 6, 12, 5);
  for (const int course : {0, 1, 2})
  {
    EXPECT_LT(Lightness(wall, 4, course * 6 + 5), Lightness(wall, 4, course * 6 + 2) - 30) << course;
  }
}
