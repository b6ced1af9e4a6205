#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/FaceRider.h"
#include "Content/Art/PropShading.h"

#include <gtest/gtest.h>

namespace
{
SRgb At(const SRgbaPicture& picture, int x, int y)
{
  const uint8_t* p = PixelAt(picture, x, y);
  return {p[0], p[1], p[2]};
}

int Alpha(const SRgbaPicture& picture, int x, int y)
{
  return PixelAt(picture, x, y)[3];
}

int Lightness(const SRgb& colour)
{
  return colour.r + colour.g + colour.b;
}

SRgbaPicture Filled(int width, int height, const SRgb& colour)
{
  SRgbaPicture picture = MakePicture(width, height);
  drawkit::FillRect(picture, 0, 0, width, height, colour);
  return picture;
}
}

TEST(FaceRiderTest, TheRiderSitsInTheSaddleBehindTheMount)
{
  // A green mount filling the lower half of its picture, and a red rider
  // 60 rows tall with a blue head: his upper half stands on the mount's
  // back over the seat's column, his legs are hidden by the mount, and
  // the picture grows upwards where he rises above the mount's picture.
  const SRgb green{40, 160, 60};
  const SRgb red{200, 40, 40};
  const SRgb blue{40, 60, 200};
  SRgbaPicture mount = MakePicture(100, 100);
  drawkit::FillRect(mount, 0, 50, 100, 100, green);
  SRgbaPicture rider = MakePicture(30, 60);
  drawkit::FillRect(rider, 10, 0, 20, 10, blue);
  drawkit::FillRect(rider, 2, 10, 28, 60, red);
  const struct
  {
    const char* what;
    SSaddle saddle;
    int rise;
  } cases[] = {
      {"a rider within the mount's picture", {40, 55, 60}, 0},
      {"a rider rising above the mount's picture", {40, 55, 120}, 5},
  };
  for (const auto& c : cases)
  {
    const SRgbaPicture out = WithRider(mount, rider, c.saddle);
    ASSERT_EQ(out.width, mount.width) << c.what;
    ASSERT_EQ(out.height, mount.height + c.rise) << c.what;
    const int seat = 55 + c.rise;
    const int riderHeight = c.saddle.height;
    // His head over the seat's column at the top of his upper half.
    const int headTop = seat - riderHeight / 2;
    EXPECT_GT(At(out, 40, headTop + 2).b, 150) << c.what;
    if (headTop >= 2)
    {
      EXPECT_EQ(Alpha(out, 40, headTop - 2), 0) << c.what;
    }
    // His body above the mount's back, the mount over him below it.
    EXPECT_GT(At(out, 40, 50 + c.rise - 2).r, 150) << c.what;
    for (const int y : {50 + c.rise, seat + 2, 99 + c.rise})
    {
      EXPECT_EQ(At(out, 40, y).g, green.g) << c.what << " row " << y;
    }
    // Nothing of him beside the seat outside his width.
    EXPECT_EQ(Alpha(out, 90, 50 + c.rise - 2), 0) << c.what;
  }
}

TEST(FaceRiderTest, ASaddleIsThreeHundredthsInThePicture)
{
  const struct
  {
    const char* text;
    bool ok;
  } cases[] = {
      {"30:40:70", true},   {"1:1:1", true},      {"100:100:100", true}, {"0:40:70", false},
      {"30:101:70", false}, {"30:40", false},     {"30:40:70:5", false}, {"30,40,70", false},
      {"a:b:c", false},     {"30:40:70x", false}, {"", false},
  };
  for (const auto& c : cases)
  {
    SSaddle saddle;
    EXPECT_EQ(ParseSaddle(c.text, saddle), c.ok) << c.text;
  }
  SSaddle saddle;
  ASSERT_TRUE(ParseSaddle("30:40:70", saddle));
  EXPECT_EQ(saddle.x, 30);
  EXPECT_EQ(saddle.y, 40);
  EXPECT_EQ(saddle.height, 70);
}

TEST(PropShadingTest, AFlatPropIsRoundedByTheLightAndCastsAShadow)
{
  // A flat grey block with a dark rim, and a faint glow beside it, laid on
  // a plain brown face.
  const SRgb brown{120, 80, 50};
  const SRgb grey{128, 128, 128};
  SRgbaPicture face = Filled(55, 67, brown);
  SRgbaPicture layer = MakePicture(55, 67);
  drawkit::FillRect(layer, 19, 19, 41, 41, {28, 20, 16});
  drawkit::FillRect(layer, 20, 20, 40, 40, grey);
  drawkit::Cover(layer, 5, 50, {255, 240, 160}, 0.4);
  LayShadedProp(face, layer, 1.0);
  const int middle = Lightness(At(face, 30, 30));
  EXPECT_EQ(middle, Lightness(grey)) << "the middle of the block keeps its colour";
  EXPECT_GT(Lightness(At(face, 20, 20)), middle + 40) << "the edge facing the light";
  EXPECT_LT(Lightness(At(face, 39, 39)), middle - 40) << "the edge facing away";
  EXPECT_LT(Lightness(At(face, 42, 42)), Lightness(brown)) << "the shadow below and right";
  EXPECT_EQ(Lightness(At(face, 17, 17)), Lightness(brown)) << "no shadow above and left";
  EXPECT_GT(Lightness(At(face, 19, 30)), Lightness({28, 20, 16})) << "the rim softened into the face";
  // The glow is laid as it is, unshaded: four tenths of its colour over the
  // face's.
  const SRgb glow = At(face, 5, 50);
  EXPECT_NEAR(glow.r, 0.6 * brown.r + 0.4 * 255, 2);
  EXPECT_NEAR(glow.b, 0.6 * brown.b + 0.4 * 160, 2);
}
