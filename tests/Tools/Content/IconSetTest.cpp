/*
 * Checks the way from icon text to filled shapes: FlattenSvgPath turns path data into polygons,
 * and CGameIconSet finds path data in an icon file and scales its outlines. Good paths are judged
 * by the area they fill, so the tests do not depend on how many points a curve is split into. Bad
 * input is judged by the exact error text, including the character where reading stopped.
 */
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/GameIconSet.h"
#include "Content/Art/SvgPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// The area the outlines cover when filled, in pixels.
double FilledArea(const std::vector<drawkit::SPolygon>& outlines, int side)
{
  SRgbaPicture picture = MakePicture(side, side);
  drawkit::FillPolygons(picture, outlines, SRgb{255, 255, 255});
  double area = 0;
  // Byte 3 of each four is the alpha, so a pixel half covered by an edge adds about a half instead
  // of counting as full or empty. All outlines are filled in one call, which lets an inner one cut
  // a hole: 20 * 20 - 10 * 10 = 300.
  for (size_t i = 3; i < picture.rgba.size(); i += 4)
    area += picture.rgba[i] / 255.0;
  return area;
}
}

TEST(SvgPathTest, EachCommandFormCoversItsArea)
{
  struct SCase
  {
    const char* data;
    double area;
  };
  const SCase cases[] = {
      {"M2 2H12V12H2Z", 100},                                // absolute lines
      {"m2 2h10v10h-10z", 100},                              // relative lines
      {"M2 2 12 2 12 12 2 12z", 100},                        // numbers after a move are lines
      {"M2,2l10,0,0,10-10,0z", 100},                         // commas and signs as separators
      {"M0 0h20v20H0zM5 5v10h10V5z", 300},                   // a hole wound the other way
      {"M10 1a9 9 0 1 0 .01 0z", 3.14159 * 81},              // a circle by one arc
      {"M1 10a9 9 0 0 1 18 0a9 9 0 0 1-18 0", 3.14159 * 81}, // two half arcs, flags packed
      {"M2 2C2 2 12 2 12 2S12 12 12 12 2 12 2 12z", 100},    // curves that are lines
      {"M2 2Q4.5 2 7 2T12 2L12 12L2 12z", 100},              // quadratic curves and the smooth form
      {"M2 2h1e1v1e1h-1e1z", 100},                           // exponents
  };
  for (const SCase& c : cases)
  {
    std::vector<drawkit::SPolygon> outlines;
    std::string error;
    ASSERT_TRUE(FlattenSvgPath(c.data, outlines, error)) << c.data << ": " << error;
    // The slack is 3 percent plus one pixel, for flattened curves and rounded alpha: an expected
    // 100 may be off by 4, an expected 300 by 10.
    EXPECT_NEAR(FilledArea(outlines, 24), c.area, c.area * 0.03 + 1) << c.data;
  }
}

TEST(SvgPathTest, FaultsAreNamedWithTheirPlace)
{
  // Places count from 0 and may equal the text's length: "M0" stops at 2, its end. An unknown
  // command is placed just after its letter, so the X at index 4 gives 5. The arc stops at its
  // flag 2, as a flag is 0 or 1, and 1e999 fails because it is too large for a double.
  const std::pair<const char*, const char*> cases[] = {
      {"M0", "a move without its point at character 2"},
      {"M0 0L5", "a line without its point at character 6"},
      {"M0 0X3", "an unknown command 'X' at character 5"},
      {"3 4", "a number without its command at character 0"},
      {"M0 0z 3", "a number without its command at character 6"},
      {"M0 0a5 5 0 2 0 3 3", "an arc without its radii, turn, flags and point at character 11"},
      {"M1e999 0", "a move without its point at character 6"},
  };
  for (const auto& [data, message] : cases)
  {
    std::vector<drawkit::SPolygon> outlines;
    std::string error;
    EXPECT_FALSE(FlattenSvgPath(data, outlines, error)) << data;
    EXPECT_EQ(error, message) << data;
  }
}

TEST(GameIconSetTest, IconsAreReadWithTheirEscapesAndScaledToTheUnitSquare)
{
  // The picture size stands after the icons, so scaling cannot rely on knowing it while the bodies
  // are read. The quotes inside a body are escaped and must be undone before its paths can be
  // found.
  const std::string text =
      "{ \"prefix\": \"x\", \"icons\": {\n"
      "  \"box\": {\"hidden\": false, \"body\": \"<path fill=\\\"currentColor\\\" "
      "d=\\\"M6 6h12v12H6z\\\"/><path d=\\\"M0 0h3v3H0z\\\"/>\"},\n"
      "  \"odd\": {\"body\": \"<circle r=\\\"4\\\"/>\"}\n"
      "}, \"aliases\": {\"cube\": {\"parent\": \"box\"}}, \"width\": 24, \"height\": 24}";
  CGameIconSet icons;
  std::string error;
  ASSERT_TRUE(icons.Parse(text, error)) << error;
  EXPECT_TRUE(icons.Has("box"));
  EXPECT_FALSE(icons.Has("cube"));
  std::vector<drawkit::SPolygon> outlines;
  ASSERT_TRUE(icons.Outlines("box", outlines, error)) << error;
  ASSERT_EQ(outlines.size(), 2u);
  // Both axes are divided by 24: the box's first corner 6 becomes 0.25 and its third corner 18
  // becomes 0.75.
  EXPECT_DOUBLE_EQ(outlines[0][0].x, 0.25);
  EXPECT_DOUBLE_EQ(outlines[0][2].y, 0.75);
  // A body with a circle does not spoil the whole file: Parse accepts it, and the refusal comes
  // when this icon's outlines are asked for.
  EXPECT_FALSE(icons.Outlines("odd", outlines, error));
  EXPECT_EQ(error, "icon \"odd\" holds more than paths");
  EXPECT_FALSE(icons.Outlines("none", outlines, error));
  EXPECT_EQ(error, "no icon \"none\"");
}

TEST(GameIconSetTest, TextsThatAreNoIconFileAreRefusedWithTheirPlace)
{
  // The last text is well formed but nested too deeply: its first bracket is at character 9, so 26
  // is the eighteenth bracket, where reading gives up.
  const std::pair<const char*, const char*> cases[] = {
      {"", "no object at character 0"},
      {"{\"icons\": {\"a\": {\"body\": \"x\"}}", "an object that does not close at character 30"},
      {"{\"icons\": {\"a\": 3}}", "an icon without its object at character 16"},
      {"{\"width\": -2}", "no picture size at character 12"},
      {"{\"deep\": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]}", "a value that does not parse at character 26"},
  };
  for (const auto& [text, message] : cases)
  {
    CGameIconSet icons;
    std::string error;
    EXPECT_FALSE(icons.Parse(text, error)) << text;
    EXPECT_EQ(error, message) << text;
    // In the unclosed text the body of "a" is complete before the fault is met, yet a failed Parse
    // must leave no icons behind.
    EXPECT_TRUE(icons.Bodies().empty());
  }
}
