// The capitals' pictures as the content builds them: where the buildings
// stand in the view, the moving layers' clips, the media check of the
// clips and sounds the layers name, and the buildings told apart by their
// outlines.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/BuildingPainter.h"
#include "Content/Art/CapitalPainter.h"
#include "Content/Art/ClipPainter.h"
#include "Content/Art/ImageDbDump.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureOutline.h"
#include "Content/Art/PngFiles.h"
#include "Content/Check/CapitalMediaCheck.h"
#include "Content/Containers/KydbList.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/ClipList.h"
#include "Engine/Images/ImageDb.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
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

namespace
{
// A small building for the outline cases: a house of `width` x `height`
// whose roof rises to its left corner (so that it is not its own mirror
// image), in `colour`, shifted `dx` across, on a picture of 40 x 30.
SRgbaPicture OutlineFixture(int width, int height, const SRgb& colour, bool mirrored = false, int dx = 0)
{
  SRgbaPicture picture = MakePicture(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
    {
      const int across = x - (40 - width) / 2 - dx;
      const int along = mirrored ? width - 1 - across : across;
      const int top = 30 - height + along * height / (2 * std::max(1, width));
      if (across >= 0 && across < width && y >= top)
        PutPixel(picture, x, y, colour);
    }
  return picture;
}
} // namespace

// Two buildings that show one outline are refused whatever their colours:
// a building tinted again, turned round or shifted in its rectangle, in one
// race or in two; buildings of their own shapes pass.
TEST(CapitalArt, TwoBuildingsOfOneOutlineAreRefusedWhateverTheirColours)
{
  const SRgbaPicture house = OutlineFixture(30, 20, {200, 60, 40});
  const struct
  {
    const char* what;
    char race;
    SRgbaPicture other;
    const char* finding;
  } cases[] = {
      {"a tower beside the house", 'H', OutlineFixture(8, 28, {200, 60, 40}), ""},
      {"a low wide hall", 'H', OutlineFixture(38, 9, {200, 60, 40}), ""},
      {"the house tinted grey", 'H', OutlineFixture(30, 20, {120, 120, 120}),
       "buildings H1 and H2 of race H show one outline (100% alike)"},
      {"the house turned round", 'H', OutlineFixture(30, 20, {60, 60, 200}, true),
       "buildings H1 and H2 of race H show one outline (100% alike)"},
      {"the house moved across its rectangle", 'H', OutlineFixture(30, 20, {200, 60, 40}, false, 4),
       "buildings H1 and H2 of race H show one outline (100% alike)"},
      {"the house greyed for another race", 'U', OutlineFixture(30, 20, {150, 150, 160}),
       "buildings H1 and H2 of races H and U show one outline tinted twice (100% alike)"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> findings =
        FindAlikeCapitalOutlines({{'H', "H1", OutlineOf(house)}, {c.race, "H2", OutlineOf(c.other)}});
    if (std::string(c.finding).empty())
      EXPECT_TRUE(findings.empty()) << findings.front();
    else
      EXPECT_EQ(findings, std::vector<std::string>{c.finding});
  }
}

// Every kind our painter draws shows an outline of its own in a capital's
// rectangle; a race's list that names one kind for two buildings is refused
// by the capitals' build, and a kind it does not know is named.
TEST(CapitalArt, EveryDrawnBuildingKindHasAnOutlineOfItsOwn)
{
  std::vector<SCapitalOutline> shown;
  for (const std::string& kind : DrawnBuildingKinds())
  {
    SRgbaPicture picture;
    std::string error;
    ASSERT_TRUE(ImportCapitalBuilding("", {kDrawnBuildingPrefix + kind, "", 'U'}, 80, 64, picture, error))
        << kind << ": " << error;
    shown.push_back({'U', kind, OutlineOf(picture)});
  }
  EXPECT_EQ(FindAlikeCapitalOutlines(shown), std::vector<std::string>{});

  std::vector<SCapitalLayer> layers;
  for (const char* building : {"G000BB0001", "G000BB0002"})
  {
    SCapitalLayer layer;
    layer.race = 'H';
    layer.building = building;
    layer.image = std::string("IMG") + building;
    layer.right = 79;
    layer.bottom = 63;
    layers.push_back(layer);
  }
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string(), error)) << error;
  std::vector<SNamedPicture> pictures;
  EXPECT_TRUE(PaintCapitals(palette, "", {{'H', {{"drawn:tower", "", 'H'}, {"drawn:gate", "", 'H'}}}}, layers,
                            pictures, error))
      << error;
  pictures.clear();
  EXPECT_FALSE(PaintCapitals(palette, "", {{'H', {{"drawn:tower", "", 'H'}, {"drawn:tower", "", 'H'}}}},
                             layers, pictures, error));
  EXPECT_EQ(error, "buildings G000BB0001 and G000BB0002 of race H show one outline (100% alike)");
  SRgbaPicture picture;
  EXPECT_FALSE(ImportCapitalBuilding("", {"drawn:windmill", "", 'H'}, 80, 64, picture, error));
  EXPECT_EQ(error, "no drawn building \"windmill\"");
}

// The capitals the content built: every building of a race is told from
// the others by its outline, and none is another race's building tinted
// again (the drawn stand-ins of a build without the art packages aside).
TEST(CapitalArt, TheBuiltCapitalsShowEveryBuildingInAnOutlineOfItsOwn)
{
  std::map<char, std::vector<SCapitalArt>> art;
  std::vector<SCapitalLayer> layers;
  std::string error;
  ASSERT_TRUE(
      ReadCapitalArtList((zvtest::SourceDir() / "Content/Pictures/Capitals.csv").string(), art, error))
      << error;
  ASSERT_TRUE(ReadCapitalLayers((zvtest::RootDir() / "Imgs1/capital.dat").string(), layers, error)) << error;
  const bool imported = std::filesystem::exists(zvtest::RootDir() / "Credits/versions.txt");
  const std::map<std::string, SCapitalArt> shownArt = CapitalArtOfBuildings(art, layers);
  ImageDb db((zvtest::RootDir() / "Imgs1/capital.dbi").string().c_str());
  std::vector<SCapitalOutline> shown;
  for (const SCapitalLayer& layer : layers)
  {
    const auto found = shownArt.find(layer.building);
    if (layer.base || layer.animated || found == shownArt.end() ||
        (!imported && !IsDrawnCapitalArt(found->second)))
      continue;
    SRgbaPicture picture;
    ASSERT_TRUE(RenderDbImage(db, layer.image.c_str(), picture, error)) << layer.image << ": " << error;
    shown.push_back({layer.race, layer.building, OutlineOf(picture)});
  }
  EXPECT_GE(shown.size(), imported ? 71u : 20u);
  EXPECT_EQ(FindAlikeCapitalOutlines(shown), std::vector<std::string>{});
}
