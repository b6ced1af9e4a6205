#include "Content/Art/PictureLikeness.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/IconPainter.h"
#include "Content/Art/LordPortraitRules.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/MountLooks.h"
#include "Content/Art/UnitFaceRules.h"
#include "Content/Art/UnitPainter.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// A bust: shoulders and a head, in two colours, shaded from the top.
SRgbaPicture Bust(int width, int height, const SRgb& cloth, const SRgb& skin)
{
  SRgbaPicture p = MakePicture(width, height);
  drawkit::FillPolygon(p,
                       {{width * 0.1, height * 1.0},
                        {width * 0.15, height * 0.55},
                        {width * 0.85, height * 0.55},
                        {width * 0.9, height * 1.0}},
                       cloth);
  drawkit::FillPolygon(p, drawkit::Ellipse(width * 0.5, height * 0.32, width * 0.18, height * 0.2), skin);
  drawkit::FillPolygon(p, drawkit::Ellipse(width * 0.42, height * 0.3, width * 0.04, height * 0.03),
                       {20, 20, 20});
  drawkit::FillRect(p, static_cast<int>(width * 0.2), static_cast<int>(height * 0.7),
                    static_cast<int>(width * 0.4), static_cast<int>(height * 0.8), {240, 220, 90});
  return p;
}

// A creature: a long body low and wide, a head at one end.
SRgbaPicture Beast(int width, int height, const SRgb& hide)
{
  SRgbaPicture p = MakePicture(width, height);
  drawkit::FillPolygon(p, drawkit::Ellipse(width * 0.45, height * 0.75, width * 0.4, height * 0.18), hide);
  drawkit::FillPolygon(p, drawkit::Ellipse(width * 0.85, height * 0.45, width * 0.1, height * 0.12),
                       {200, 190, 170});
  return p;
}

SRgbaPicture Mirrored(const SRgbaPicture& p)
{
  return MirrorPicture(p);
}
}

TEST(PictureLikenessTest, OnePictureRecolouredScaledOrTurnedIsAlikeAnotherIsNot)
{
  const SRgbaPicture person = Bust(60, 80, {40, 60, 160}, {220, 180, 150});
  struct SCase
  {
    const char* name;
    SRgbaPicture other;
    ELikenessColours colours;
    bool alike;
  };
  const SCase cases[] = {
      {"itself", person, ELikenessColours::kIgnored, true},
      {"recoloured", Bust(60, 80, {160, 40, 40}, {150, 120, 100}), ELikenessColours::kIgnored, true},
      {"drawn twice as large", Bust(120, 160, {40, 60, 160}, {220, 180, 150}), ELikenessColours::kIgnored,
       true},
      {"turned the other way", Mirrored(person), ELikenessColours::kIgnored, true},
      {"another shape", Beast(60, 80, {40, 60, 160}), ELikenessColours::kIgnored, false},
      {"recoloured, where colours count", Bust(60, 80, {160, 40, 40}, {150, 120, 100}),
       ELikenessColours::kCount, false},
      {"itself, where colours count", person, ELikenessColours::kCount, true},
  };
  for (const SCase& c : cases)
  {
    const SLikeness likeness = LikenessOf(person, c.other, c.colours);
    EXPECT_EQ(LooksAlike(likeness, c.colours), c.alike) << c.name << ": " << DescribeLikeness(likeness);
  }
}

TEST(PictureLikenessTest, APictureOnAPlainSquareGroundIsComparedByWhatStandsOnIt)
{
  // The art's item icons stand on a dark square: two different things on
  // one ground are not alike, one thing on two grounds is.
  auto onGround = [](const SRgbaPicture& thing, const SRgb& ground)
  {
    SRgbaPicture square = MakePicture(56, 56);
    drawkit::FillRect(square, 0, 0, 56, 56, ground);
    OverlayPicture(square, FitPicture(TrimPicture(thing), 44, 44), 6, 6);
    return square;
  };
  const SRgbaPicture ring = onGround(Beast(40, 40, {230, 200, 60}), {20, 18, 16});
  const SRgbaPicture sameRing = onGround(Beast(40, 40, {230, 200, 60}), {40, 30, 20});
  const SRgbaPicture bust = onGround(Bust(40, 40, {230, 200, 60}, {230, 200, 60}), {20, 18, 16});
  EXPECT_TRUE(LooksAlike(LikenessOf(ring, sameRing, ELikenessColours::kCount), ELikenessColours::kCount));
  EXPECT_FALSE(LooksAlike(LikenessOf(ring, bust, ELikenessColours::kCount), ELikenessColours::kCount));
}

class PictureRulesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string error;
    ASSERT_TRUE(
        m_palette.Load((zvtest::SourceDir() / "Content" / "Pictures" / "Zorvath.pal").string(), error))
        << error;
    Write("portraits/knight.png", Bust(120, 160, {60, 70, 170}, {220, 180, 150}));
    Write("portraits/beast.png", Beast(160, 120, {120, 90, 60}));
    Write("portraits/other-knight.png", Bust(120, 160, {160, 40, 40}, {200, 160, 130}));
    Write("items/ring.png", Beast(10, 9, {230, 200, 60}));
    Write("items/vase.png", Bust(40, 50, {200, 150, 60}, {200, 150, 60}));
    Write("items/vase-2.png", Bust(44, 55, {210, 160, 70}, {210, 160, 70}));
    Write("items/sword.png", Beast(40, 40, {200, 200, 210}));
  }

  void Write(const std::string& relative, const SRgbaPicture& picture)
  {
    std::string error;
    fs::create_directories((m_dir.Path() / relative).parent_path());
    ASSERT_TRUE(WritePng((m_dir.Path() / relative).string(), picture, error)) << error;
  }

  std::string Root() const { return m_dir.Path().string(); }

  zvtest::TempDir m_dir;
  CMasterPalette m_palette;
};

TEST_F(PictureRulesTest, ALordWhosePortraitIsAUnitsFaceIsRefusedHisOwnPasses)
{
  CUnitPainter painter(m_palette, Root());
  SUnitArt knight;
  knight.unitId = "G000UU1013";
  knight.face = "FH013L00";
  knight.portrait = "portraits/knight.png";
  SUnitArt beast = knight;
  beast.unitId = "G000UU1051";
  beast.face = "FH051L00";
  beast.portrait = "portraits/beast.png";
  const std::vector<SUnitArt> rows = {knight, beast};
  const std::map<std::string, char> races = {{"G000UU1013", 'H'}, {"G000UU1051", 'H'}};
  struct SCase
  {
    const char* name;
    SLordArt lord;
    bool refused;
  };
  // The knight's picture under another file name and recolour is still the
  // knight; so is another lord showing him.
  const SCase cases[] = {
      {"his own person", {"FH000L01", "portraits/beast.png", "", "mirror"}, true},
      {"a unit's face recoloured under another name",
       {"FE000L01", "portraits/other-knight.png", "ash", ""},
       true},
  };
  for (const SCase& c : cases)
  {
    std::string error;
    EXPECT_EQ(CheckLordPortraits(painter, rows, races, {c.lord}, error), !c.refused)
        << c.name << ": " << error;
    if (c.refused)
    {
      EXPECT_NE(error.find("the lord portrait " + c.lord.face + " looks like the face of unit"),
                std::string::npos)
          << error;
    }
  }
  // A lord no unit shows passes; two lords showing one person do not.
  std::string error;
  const std::vector<SUnitArt> knightOnly = {knight};
  const SLordArt own{"FH000L02", "portraits/beast.png", "", ""};
  EXPECT_TRUE(CheckLordPortraits(painter, knightOnly, races, {own}, error)) << error;
  EXPECT_FALSE(CheckLordPortraits(painter, knightOnly, races,
                                  {own, {"FH000L03", "portraits/beast.png", "pale", ""}}, error));
  EXPECT_NE(error.find("the lord portrait FH000L02 looks like the lord portrait FH000L03"), std::string::npos)
      << error;
  // Drawn placeholders are all alike and are not compared.
  CUnitPainter drawn(m_palette, "");
  EXPECT_TRUE(CheckLordPortraits(drawn, rows, races, {{"FH000L01", "portraits/knight.png", "", ""}}, error));
}

TEST_F(PictureRulesTest, ItemIconsOfOnePictureAndBlownUpSpritesAreRefused)
{
  const std::map<std::string, std::string> sources = {{"IJEW01", "items/ring.png"},
                                                      {"IVAL01", "items/vase.png"},
                                                      {"IJEW04", "items/vase-2.png"},
                                                      {"IWEA01", "items/sword.png"}};
  CIconPainter painter(m_palette, Root(), nullptr, sources);
  std::vector<SNamedPicture> icons;
  std::string error;
  EXPECT_FALSE(painter.Paint({"IJEW01", "item", 2, 0, "G000IG0017"}, icons, error));
  EXPECT_NE(error.find("items/ring.png draws 8 x 5 pixels: blown up"), std::string::npos) << error;
  ASSERT_TRUE(painter.Paint({"IVAL01", "item", 11, 0, "G000IG0031"}, icons, error)) << error;
  ASSERT_TRUE(painter.Paint({"IWEA01", "item", 3, 0, "G000IG0004"}, icons, error)) << error;
  EXPECT_TRUE(painter.ItemLookalikes().empty());
  // Two files that draw one vase.
  ASSERT_TRUE(painter.Paint({"IJEW04", "item", 2, 0, "G000IG0020"}, icons, error)) << error;
  const std::vector<std::string> found = painter.ItemLookalikes();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].rfind("IVAL01 looks like IJEW04", 0), 0u) << found[0];
}

TEST_F(PictureRulesTest, OnlyALargeCreaturesFigureThatNeedsNoBlowingUpMakesItsFace)
{
  SUnitArt row;
  row.unitId = "G000UU4402";
  row.face = "FU402L00";
  row.sprite = "units/wyrm.png";
  row.portrait = row.sprite;
  SGameUnit unit;
  unit.unitId = row.unitId;
  unit.raceId = "G000RR0004";
  unit.large = true;
  std::string error;
  EXPECT_TRUE(CheckUnitFace(row, unit, error)) << error;
  unit.large = false;
  EXPECT_FALSE(CheckUnitFace(row, unit, error));
  EXPECT_NE(error.find("has no face of its own"), std::string::npos) << error;
  // The painter measures: a small figure of a large creature is refused.
  Write("units/wyrm.png", Beast(30, 24, {200, 190, 170}));
  CUnitPainter painter(m_palette, Root());
  std::vector<SNamedPicture> faces;
  EXPECT_FALSE(painter.PaintFaces(row, 'U', faces, error));
  EXPECT_NE(error.find("its face would be its figure blown up: 27 pixels wide"), std::string::npos) << error;
  Write("units/wyrm.png", Beast(150, 120, {200, 190, 170}));
  CUnitPainter large(m_palette, Root());
  EXPECT_TRUE(large.PaintFaces(row, 'U', faces, error)) << error;
}

TEST(MountLookTest, SmokeAndBonesAreReadAndDrawn)
{
  struct SCase
  {
    const char* word;
    bool read;
  };
  const SCase cases[] = {{"smoke", true},
                         {"bones=30:56:40:20", true},
                         {"bones=30:56:40", false},
                         {"bones=0:56:40:20", false},
                         {"bones=30:56:40:101", false},
                         {"fog", false}};
  for (const SCase& c : cases)
  {
    SMountLook look;
    EXPECT_EQ(ParseMountLook(c.word, look), c.read) << c.word;
  }
  // Smoke frays towards the ground: the lowest rows lose most of their
  // pixels, the top keeps them; bones open gaps between the ribs.
  SRgbaPicture horse = MakePicture(100, 100);
  drawkit::FillRect(horse, 10, 10, 90, 100, {120, 80, 50});
  SMountLook smoke;
  ASSERT_TRUE(ParseMountLook("smoke", smoke));
  const SRgbaPicture smoky = LookedMount(horse, smoke);
  auto drawnIn = [](const SRgbaPicture& p, int y0, int y1)
  {
    int drawn = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < p.width; ++x)
        drawn += PixelAt(p, x, y)[3] >= 128 ? 1 : 0;
    return drawn;
  };
  EXPECT_EQ(drawnIn(smoky, 10, 30), drawnIn(horse, 10, 30));
  EXPECT_LT(drawnIn(smoky, 90, 100) * 4, drawnIn(horse, 90, 100));
  SMountLook bones;
  ASSERT_TRUE(ParseMountLook("bones=20:40:60:20", bones));
  const SRgbaPicture bare = LookedMount(horse, bones);
  EXPECT_LT(drawnIn(bare, 40, 60), drawnIn(horse, 40, 60) * 3 / 4);
  EXPECT_EQ(drawnIn(bare, 10, 38), drawnIn(horse, 10, 38));
}
