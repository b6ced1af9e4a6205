// The landmarks' pictures on the map: each as large as its footprint, the
// imported ones grown towards it, the mountains and the frozen lake drawn
// to fill it, and one much smaller than its footprint refused.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/LandmarkPainter.h"
#include "Content/Art/MapObjectImport.h"
#include "Content/Art/MapObjectPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PngFiles.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
// A block of one colour, written into the art folder under its name.
void WriteBlock(const zvtest::TempDir& art, const char* name, int width, int height)
{
  SRgbaPicture picture = MakePicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      PutPixel(picture, x, y, {120, 110, 100});
  std::string error;
  ASSERT_TRUE(WritePng((art / name).string(), picture, error)) << error;
}

// The opaque extent of a map picture.
SRgbaPicture Shown(const CMasterPalette& palette, const std::vector<SNamedPicture>& pictures,
                   const char* name)
{
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const SNamedPicture& picture) { return picture.name == name; });
  EXPECT_NE(found, pictures.end()) << name;
  return found == pictures.end() ? SRgbaPicture()
                                 : TrimPicture(ColourOfIndexed(found->picture, palette.Screen()));
}
} // namespace

// The Great Mountain (five cells, a picture 280 wide) had been imported as
// a peak 50 x 55: a small peak, even grown as far as the art's pixels
// allow, is refused, while the mountain drawn, or art that grows to its
// footprint, passes.
TEST(LandmarkArt, ALandmarkMuchSmallerThanItsFootprintIsRefused)
{
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string(), error)) << error;
  // Twin Peaks 4 cells, Great Mountain 5, Frozen Lake 4.
  const std::map<int, SLandmarkShape> shapes = {{13, {4, true}}, {14, {5, true}}, {15, {4, false}}};
  zvtest::TempDir art;
  WriteBlock(art, "peak.png", 40, 44);
  WriteBlock(art, "ice.png", 100, 60);
  const struct
  {
    const char* what;
    SMapObjectArt row;
    const char* refusal;
  } cases[] = {
      {"a small peak on five cells",
       {"GLMN0148", {"peak.png"}, "", 2, false},
       "GLMN0148: the landmark shows 120 x 132 on a footprint 280 wide"},
      {"the mountain drawn", {"GLMN0148", {"drawn:great-mountain"}, "", 2, false}, ""},
      {"two peaks drawn", {"GLMN0138", {"drawn:twin-peaks"}, "", 2, false}, ""},
      {"a sheet of ice grown to its four cells", {"GLMN0158", {"ice.png"}, "", 2, false}, ""},
      {"the lake drawn", {"GLMN0158", {"drawn:frozen-lake"}, "", 2, false}, ""},
      {"a landmark we do not draw",
       {"GLMN0158", {"drawn:volcano"}, "", 2, false},
       "no drawn landmark \"volcano\""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::vector<SNamedPicture> pictures;
    PaintMapObjects(palette, shapes, pictures);
    error.clear();
    const bool ok = ImportMapObjects(palette, art.Path().string(), {c.row}, pictures, error);
    EXPECT_EQ(error, c.refusal);
    if (!ok)
      continue;
    const SRgbaPicture shown = Shown(palette, pictures, c.row.name.c_str());
    const int footprint = c.row.name == "GLMN0148" ? 280 : 224;
    EXPECT_GE(std::max(shown.width, shown.height), footprint * kLandmarkFill);
  }
}
