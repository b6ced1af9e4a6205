// The capitals' pictures as the content builds them: where the buildings
// stand in the view, the moving layers' clips, and the media check of the
// clips and sounds the layers name.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/CapitalPainter.h"
#include "Content/Art/ClipPainter.h"
#include "Content/Art/PngFiles.h"
#include "Content/Check/CapitalMediaCheck.h"
#include "Content/Containers/KydbList.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/ClipList.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
// The capital screen's view of the picture.
constexpr int kCapitalViewWidth = 400;
constexpr int kCapitalViewHeight = 300;

bool CapitalInside(const SCapitalLayer& layer, int x, int y)
{
  return x >= layer.left && x <= layer.right && y >= layer.top && y <= layer.bottom;
}

bool CapitalHitsOverlap(const SCapitalLayer& a, const SCapitalLayer& b)
{
  return a.hitLeft <= b.right && b.hitLeft <= a.right && a.hitTop <= b.bottom && b.hitTop <= a.bottom;
}

int OpaqueCount(const SRgbaPicture& picture)
{
  int count = 0;
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    count += picture.rgba[i] >= 128 ? 1 : 0;
  return count;
}
} // namespace

TEST(CapitalLayout, EveryBuildingStandsOnTheGroundInTheViewUnhiddenAndAnswersOnlyForItself)
{
  std::vector<SCapitalLayer> layers;
  std::string error;
  ASSERT_TRUE(ReadCapitalLayers((zvtest::RootDir() / "Imgs1" / "capital.dat").string(), layers, error))
      << error;
  std::vector<const SCapitalLayer*> buildings;
  for (const SCapitalLayer& layer : layers)
    if (!layer.base)
      buildings.push_back(&layer);
  ASSERT_FALSE(buildings.empty());
  for (const SCapitalLayer* b : buildings)
  {
    EXPECT_GE(b->left, 0) << b->building;
    EXPECT_GE(b->top, 0) << b->building;
    EXPECT_LT(b->right, kCapitalViewWidth) << b->building;
    EXPECT_LT(b->bottom, kCapitalViewHeight) << b->building;
    EXPECT_GE(b->bottom, CapitalGroundTop(kCapitalViewHeight)) << b->building << " stands on the walls";
    EXPECT_GE(b->hitTop, b->top) << b->building;
    const int feetX = (b->left + b->right) / 2;
    for (const SCapitalLayer* other : buildings)
    {
      if (other == b || other->race != b->race)
        continue;
      EXPECT_FALSE(CapitalInside(*other, feetX, b->bottom))
          << other->building << " hides the feet of " << b->building;
      EXPECT_FALSE(CapitalHitsOverlap(*b, *other)) << b->building << " and " << other->building;
    }
  }
  int width = 0, height = 0;
  for (const char race : {'H', 'D', 'E', 'U'})
  {
    CapitalBaseSize(layers, race, width, height);
    EXPECT_EQ(width, kCapitalViewWidth) << race;
    EXPECT_EQ(height, kCapitalViewHeight) << race;
  }
}

TEST(CapitalClips, TheMovingLayersAreTransparentMoveAndTheBirdsLeaveNothingBetweenRuns)
{
  const struct
  {
    const char* line;
    bool emptyEnds; // shows nothing on its first and last frames
  } cases[] = {{"F 24 20 8 100 flag race=0", false},    {"S 24 48 10 120 smoke", false},
               {"E 16 24 8 80 fire tint=ember", false}, {"W 16 24 8 80 fire tint=witch", false},
               {"B 120 40 24 80 birds race=0", true},   {"V 120 40 24 70 birds race=3", true}};
  for (const auto& c : cases)
  {
    SClipSpec clip;
    std::string reason;
    ASSERT_TRUE(ParseClipLine(c.line, clip, reason)) << c.line << ": " << reason;
    EXPECT_TRUE(IsTransparentClipKind(clip.kind)) << c.line;
    std::vector<SRgbaPicture> frames(clip.frames);
    for (int f = 0; f < clip.frames; ++f)
      ASSERT_TRUE(PaintClipFrame(clip, f, "", frames[f], reason)) << c.line << ": " << reason;
    const int middle = clip.frames / 2;
    EXPECT_GT(OpaqueCount(frames[middle]), 0) << c.line;
    EXPECT_LT(OpaqueCount(frames[middle]), clip.width * clip.height) << c.line << " leaves no hole";
    EXPECT_NE(frames[middle].rgba, frames[middle + 1].rgba) << c.line << " stands still";
    if (c.emptyEnds)
    {
      EXPECT_EQ(OpaqueCount(frames.front()), 0) << c.line;
      EXPECT_EQ(OpaqueCount(frames.back()), 0) << c.line;
    }
    else
      EXPECT_GT(OpaqueCount(frames.front()), 0) << c.line;
  }
}

TEST(CapitalMedia, AMovingLayerWithoutItsClipOrSoundIsFound)
{
  zvtest::TempDir dir;
  const std::filesystem::path root = dir / "root";
  std::filesystem::create_directories(root / "Imgs1");
  std::filesystem::create_directories(root / "Imgs2");
  std::filesystem::create_directories(root / "Sounds2");
  zvtest::WriteFile(root / "Imgs1/capital.dat",
                    "[HUMAN]\nLayerCount=4\n"
                    "LAYER_0=1, , CAPHUMAN, 0, 0, 0, , 0, 0, 0, 0, 0, 0, 0\n"
                    "LAYER_1=1, , CFLAGH, 1, 39, 2, , 0, 0, 0, -1, -1, -1, -1\n"
                    "LAYER_2=1, , CGONE, 1, 99, 2, , 4, 2, 1, -1, -1, -1, -1\n"
                    "LAYER_3=1, , CFLAGH, 1, 199, 2, , 3, 0, 1, -1, -1, -1, -1\n");
  zvtest::WriteFile(dir / "capital.txt", "CFLAGH 24 20 2 100 flag race=0\n");
  SClipBuild build;
  build.palette = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string();
  build.list = (dir / "capital.txt").string();
  build.folder = (dir / "clips").string();
  build.sheet = (dir / "sheet.png").string();
  build.records = (dir / "clips/clips.list").string();
  std::string error;
  ASSERT_TRUE(BuildClips(build, error)) << error;
  ASSERT_TRUE(BuildKydbContainer((root / "Imgs2/capital.ff").string(), build.records,
                                 SKydbOptions{false, true, false}, error))
      << error;
  SContainerRecord index;
  ASSERT_TRUE(MakeWdbIndexRecord({}, index, error) &&
              WriteResourceContainer((root / "Sounds2/capital.wdb").string(), {index}, error))
      << error;
  std::vector<std::string> findings;
  CheckCapitalLayerMedia(root.string(), findings);
  // A clip named twice is looked for once; its sound when either layer sounds.
  EXPECT_EQ(findings, (std::vector<std::string>{"capital.ff lacks CGONE.SMK, named by capital.dat",
                                                "capital.wdb lacks CGONE, named by capital.dat",
                                                "capital.wdb lacks CFLAGH, named by capital.dat"}));
}

// A building joined with "+" to the things before it stands whole in its
// rectangle, the things at its foot in front of it by turns right and left.
TEST(CapitalArt, ThingsStandAtTheFootOfTheirBuilding)
{
  zvtest::TempDir art;
  const auto block = [&](const char* name, int width, int height, const SRgb& colour)
  {
    SRgbaPicture picture = MakePicture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        PutPixel(picture, x, y, colour);
    std::string error;
    ASSERT_TRUE(WritePng((art / name).string(), picture, error)) << error;
  };
  block("hall.png", 40, 40, {200, 40, 40});
  block("barrel.png", 20, 30, {40, 40, 200});
  block("crate.png", 10, 10, {40, 200, 40});
  SRgbaPicture picture;
  std::string error;
  ASSERT_TRUE(ImportCapitalBuilding(art.Path().string(), {"hall.png+barrel.png+crate.png", ""}, 80, 40,
                                    picture, error))
      << error;
  // Where each colour lies: its leftmost and rightmost column, its top row.
  struct SSpan
  {
    int left = 1 << 20, right = -1, top = 1 << 20;
  };
  std::map<int, SSpan> spans;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
    {
      const uint8_t* p = PixelAt(picture, x, y);
      if (p[3] < 128)
        continue;
      const int which = p[0] > 150 ? 0 : p[2] > 150 ? 1 : p[1] > 150 ? 2 : -1;
      if (which < 0)
        continue;
      SSpan& span = spans[which];
      span.left = std::min(span.left, x);
      span.right = std::max(span.right, x);
      span.top = std::min(span.top, y);
    }
  ASSERT_EQ(spans.size(), 3u);
  const SSpan hall = spans[0], barrel = spans[1], crate = spans[2];
  // The barrel, shrunk to under half the hall's height, stands at its right
  // foot over its edge; the crate at its left foot.
  EXPECT_GT(barrel.right, hall.right);
  EXPECT_LT(barrel.left, hall.right);
  EXPECT_GT(barrel.top, hall.top + (hall.right - hall.left) / 2);
  EXPECT_LT(crate.left, hall.left);
  EXPECT_GT(crate.right, hall.left);
  EXPECT_FALSE(
      ImportCapitalBuilding(art.Path().string(), {"hall.png+missing.png", ""}, 80, 40, picture, error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

// Two buildings of one race never show one picture: a race's list holds a
// picture for each of its buildings, and names none twice; the sample's
// list passes.
TEST(CapitalArt, EveryBuildingOfARaceShowsAPictureOfItsOwn)
{
  std::vector<SCapitalLayer> layers;
  for (const char* building : {"G000BB0001", "G000BB0002", "G000BB0003"})
  {
    SCapitalLayer layer;
    layer.race = 'H';
    layer.building = building;
    layer.image = std::string("IMG") + building;
    layers.push_back(layer);
  }
  struct SCase
  {
    const char* what;
    std::vector<SCapitalArt> pictures;
    const char* reason;
  };
  const SCase cases[] = {
      {"a picture each", {{"a.png", ""}, {"b.png", ""}, {"c.png", ""}}, ""},
      {"more pictures than buildings", {{"a.png", ""}, {"b.png", ""}, {"c.png", ""}, {"d.png", ""}}, ""},
      {"fewer pictures than buildings",
       {{"a.png", ""}, {"b.png", ""}},
       "buildings G000BB0001 and G000BB0003 of race H show one picture, a.png"},
      {"a picture named twice",
       {{"a.png", ""}, {"b.png", ""}, {"a.png", "ash"}},
       "buildings G000BB0001 and G000BB0003 of race H show one picture, a.png"},
      {"things before a building of their own",
       {{"a.png+x.png", ""}, {"b.png", ""}, {"c.png+x.png", ""}},
       ""},
      {"one building with other things before it",
       {{"a.png+x.png", ""}, {"b.png", ""}, {"a.png+y.png", ""}},
       "buildings G000BB0001 and G000BB0003 of race H show one picture, a.png"},
  };
  for (const SCase& c : cases)
  {
    std::string error;
    const bool ok = CheckCapitalArt({{'H', c.pictures}}, layers, error);
    EXPECT_EQ(ok, std::string(c.reason).empty()) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }

  std::map<char, std::vector<SCapitalArt>> art;
  std::vector<SCapitalLayer> sample;
  std::string error;
  ASSERT_TRUE(ReadCapitalArtList((zvtest::SourceDir() / "Content" / "Pictures" / "Capitals.csv").string(),
                                 art, error))
      << error;
  ASSERT_TRUE(ReadCapitalLayers((zvtest::RootDir() / "Imgs1" / "capital.dat").string(), sample, error))
      << error;
  EXPECT_TRUE(CheckCapitalArt(art, sample, error)) << error;
}
