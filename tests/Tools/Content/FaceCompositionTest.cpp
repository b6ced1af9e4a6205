#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/FaceLooks.h"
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

// The middle of the pixels that differ between two pictures of one size.
drawkit::SPoint MiddleOfChange(const SRgbaPicture& before, const SRgbaPicture& after)
{
  double x = 0;
  double y = 0;
  int count = 0;
  for (int row = 0; row < before.height; ++row)
  {
    for (int column = 0; column < before.width; ++column)
    {
      if (Lightness(At(before, column, row)) != Lightness(At(after, column, row)))
      {
        x += column;
        y += row;
        ++count;
      }
    }
  }
  return count == 0 ? drawkit::SPoint{-1, -1} : drawkit::SPoint{x / count, y / count};
}
}

TEST(FaceRiderTest, TheRiderSitsOnTheMountsBackBehindItsNeckAndIsNeverCut)
{
  // A green mount filling the lower half of its picture, and a red rider
  // 60 rows tall and 40 wide with a blue head: his upper half stands on the
  // mount's back over the seat's column, in front of it, his lowest rows
  // fading into it; on the side the mount faces (here its right, where
  // the middle of its upper half lies) its neck stands in front of him;
  // the picture grows upwards and sideways where he reaches past it.
  const SRgb green{40, 160, 60};
  const SRgb red{200, 40, 40};
  const SRgb blue{40, 60, 200};
  SRgbaPicture mount = MakePicture(100, 100);
  drawkit::FillRect(mount, 0, 50, 100, 100, green);
  drawkit::FillRect(mount, 70, 30, 90, 50, green);
  SRgbaPicture rider = MakePicture(40, 60);
  drawkit::FillRect(rider, 15, 0, 25, 10, blue);
  drawkit::FillRect(rider, 2, 10, 38, 60, red);
  const struct
  {
    const char* what;
    SSaddle saddle;
    int rise;
    bool leansOut;
  } cases[] = {
      {"a rider within the mount's picture", {40, 55, 60}, 0, false},
      {"a rider rising above the mount's picture", {40, 55, 120}, 5, false},
      {"a rider leaning out past the mount's left edge", {10, 55, 60}, 0, true},
  };
  for (const auto& c : cases)
  {
    const SRgbaPicture out = WithRider(mount, rider, c.saddle);
    ASSERT_EQ(out.height, mount.height + c.rise) << c.what;
    const int grow = out.width - mount.width;
    EXPECT_EQ(grow > 0, c.leansOut) << c.what;
    const int seat = 55 + c.rise;
    const int seatX = c.saddle.x + grow;
    const int headTop = seat - c.saddle.height / 2;
    // His head over the seat's column at the top of his upper half.
    EXPECT_GT(At(out, seatX, headTop + 2).b, 150) << c.what;
    if (headTop >= 2)
    {
      EXPECT_EQ(Alpha(out, seatX, headTop - 2), 0) << c.what;
    }
    // His body above the mount's back, and in front of it just above the
    // seat, fading into it; the mount below the seat.
    EXPECT_GT(At(out, seatX, 50 + c.rise - 2).r, 150) << c.what;
    const SRgb fading = At(out, seatX, seat - 3);
    EXPECT_GT(fading.r, green.r + 20) << c.what;
    EXPECT_LT(fading.r, red.r - 20) << c.what;
    for (const int y : {seat + 2, 99 + c.rise})
    {
      EXPECT_EQ(At(out, seatX, y).g, green.g) << c.what << " row " << y;
    }
    // Nothing of him is cut: his left side is in the picture.
    EXPECT_GT(At(out, seatX - 12, seat - 10).r, 150) << c.what;
    if (c.leansOut)
    {
      EXPECT_GT(At(out, 3, seat - 10).r, 150) << c.what;
    }
  }
  // Where the mount faces, its neck hides him; the back does not.
  const SRgbaPicture out = WithRider(mount, rider, {40, 55, 60});
  EXPECT_EQ(At(out, 58, 52).g, green.g) << "the neck's side, on the mount";
  EXPECT_GT(At(out, 58, 45).r, 150) << "the neck's side, above the mount";
  EXPECT_GT(At(out, 25, 50).r, 150) << "the back's side, on the mount";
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

TEST(FaceLooksTest, APropIsHeldWhereThePortraitsHandIs)
{
  const struct
  {
    const char* text;
    bool ok;
  } words[] = {{"tankard hand=14:80", true}, {"hand=1:100", true},         {"flame hand=0:50", false},
               {"flame hand=50", false},     {"flame hand=50:101", false}, {"flame hand=a:b", false}};
  for (const auto& w : words)
  {
    SFaceLook look;
    EXPECT_EQ(ParseFaceLook(w.text, look), w.ok) << w.text;
  }
  // The flame rises from a palm in the lower left; given a hand in the
  // upper right it is drawn there, and a tankard (drawn in the lower right)
  // given a hand on the left is turned over to it.
  const SRgbaPicture plain = Filled(55, 67, {90, 70, 60});
  const struct
  {
    const char* text;
    bool right;
    bool low;
  } cases[] = {{"flame", false, true},
               {"flame hand=80:40", true, false},
               {"tankard", true, true},
               {"tankard hand=15:45", false, false}};
  for (const auto& c : cases)
  {
    SFaceLook look;
    ASSERT_TRUE(ParseFaceLook(c.text, look)) << c.text;
    SRgbaPicture face = plain;
    DrawFaceProps(face, look);
    const drawkit::SPoint middle = MiddleOfChange(plain, face);
    ASSERT_GE(middle.x, 0) << c.text;
    EXPECT_EQ(middle.x > 27.5, c.right) << c.text << " at " << middle.x;
    EXPECT_EQ(middle.y > 45, c.low) << c.text << " at " << middle.y;
  }
}
