// The strategic map's clips: named from the image tables, painted from the
// still figures, packed and held to their frame counts by the media check.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MapClipPainter.h"
#include "Content/Art/SpellClipPainter.h"
#include "Content/Art/UnitPainter.h"
#include "Content/Check/MediaCheck.h"
#include "Content/Containers/KydbList.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/MapClipBuilder.h"
#include "Content/Media/MapClipList.h"
#include "Content/Tables/DbfTools.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The pointer leads into the caller's vector, so it is good only while that vector lives
// unchanged. Null means that no clip has the name.
const SClipSpec* FindMapClip(const std::vector<SClipSpec>& clips, const std::string& name)
{
  const auto it =
      std::find_if(clips.begin(), clips.end(), [&name](const SClipSpec& c) { return c.name == name; });
  return it != clips.end() ? &*it : nullptr;
}

// The topmost row holding a drawn pixel, or the height when none.
int TopRow(const SRgbaPicture& picture)
{
  // Rows are scanned from the top down, so the first hit is the answer. A pixel counts as drawn
  // from an alpha of 128 up, the same threshold DrawnPixels and Warmth use.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (PixelAt(picture, x, y)[3] >= 128)
        return y;
  return picture.height;
}

// Counts by alpha alone: each pixel is four bytes with alpha last, so the walk starts at byte 3
// and steps by 4.
int DrawnPixels(const SRgbaPicture& picture)
{
  int count = 0;
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    count += picture.rgba[i] >= 128 ? 1 : 0;
  return count;
}

// The mean red minus blue of the drawn pixels: warm colours above 0.
double Warmth(const SRgbaPicture& picture)
{
  double sum = 0;
  int count = 0;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
    if (picture.rgba[i + 3] >= 128)
    {
      // The difference keeps its sign: a pixel of 180, 40, 40 adds 140, while one of 40, 40, 180
      // takes 140 away.
      sum += picture.rgba[i] - picture.rgba[i + 2];
      ++count;
    }
  // A picture with nothing drawn gives 0 instead of dividing by zero, and 0 fails both the "above
  // 0" and the "below 0" expectation of the spell test.
  return count > 0 ? sum / count : 0;
}

// The clip's kind picks the painter, and only the map painter is handed the still. A refusal is
// recorded as a failure with the clip's name and the painter's error, but the test goes on with
// whatever the picture then holds.
SRgbaPicture PaintedFrame(const SClipSpec& clip, int frame, const SRgbaPicture& still = SRgbaPicture())
{
  SRgbaPicture picture;
  std::string error;
  const bool painted = IsSpellClipKind(clip.kind) ? PaintSpellClipFrame(clip, frame, picture, error)
                                                  : PaintMapClipFrame(clip, frame, still, picture, error);
  EXPECT_TRUE(painted) << clip.name << ": " << error;
  return picture;
}

// A one-leader, one-spell installation: the image and spell tables written
// here, the still figures those of the built iso.dbi.
class MapClipFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The folders must exist before the tables and the database are written into them. A fatal
    // failure in here makes googletest skip the test's body.
    const std::filesystem::path root = dir / "root";
    for (const char* folder : {"Imgdata", "Globals", "Imgs1", "Imgs2"})
      std::filesystem::create_directories(root / folder);
    Table(root / "Imgdata/istack.dbf", "UNIT_ID:C:10,MOVING:C:8\nG000UU1101,AUNH1010\n");
    Table(root / "Imgdata/ispell.dbf", "SPELL_ID:C:10,ANIM:C:8,EFFECT:C:8\nG000SS0020,SA0020,SE0020\n");
    // The literal is split inside a field's declaration; joined, it reads DAMAGE_SRC:N:5, and the
    // row below the header gives category 1 and damage source 5.
    Table(root / "Globals/GSpells.dbf", "SPELL_ID:C:10,CATEGORY:N:5,CASTING_C:C:29,DAMAGE_SRC:N:"
                                        "5\nG000SS0020,1,G0000:R0020:Y0000:E0000:W0000,5\n");
    // This overload throws when the built iso.dbi is absent, so an unbuilt tree shows up here and
    // not as a puzzling finding later.
    std::filesystem::copy_file(zvtest::RootDir() / "Imgs1/iso.dbi", root / "Imgs1/iso.dbi");
    build.palette = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string();
    build.root = root.string();
    build.work = (dir / "work").string();
    build.sheets = (dir / "sheets").string();
  }

  // Each call writes over the same table.csv, so the tables have to be built one after another. A
  // failed assertion leaves only this helper, not SetUp.
  void Table(const std::filesystem::path& path, const std::string& csv)
  {
    zvtest::WriteFile(dir / "table.csv", csv);
    std::string error;
    ASSERT_TRUE(BuildDbfFromCsv(path.string(), {(dir / "table.csv").string()}, error)) << error;
  }

  // Reads the list that BuildMapClips leaves in the work folder, so that must have run first.
  // Calling it again after a list or a clip has changed brings the container up to date.
  void Pack(const char* container)
  {
    std::string error;
    ASSERT_TRUE(BuildKydbContainer((dir / "root/Imgs2" / (std::string(container) + ".ff")).string(),
                                   (dir / "work" / (std::string(container) + ".list")).string(),
                                   SKydbOptions{false, true, false}, error))
        << error;
  }

  // The findings about the map's and the spells' clips.
  std::vector<std::string> MapFindings()
  {
    // The root checked is the fixture's own, but the clip lists come from the source tree.
    // Findings that name neither container are dropped, and the rest keep the report's order.
    const SMediaReport report = CheckMedia(SMediaCheck{
        (dir / "root").string(), (zvtest::SourceDir() / "Content/Clips").string(), std::string()});
    std::vector<std::string> found;
    for (const std::string& finding : report.findings)
      if (finding.find("iso.ff") != std::string::npos || finding.find("spells.ff") != std::string::npos)
        found.push_back(finding);
    return found;
  }

  // Googletest constructs the fixture anew for each test, so damage done to one tree does not
  // reach another. The installation lies under root; work and sheets stay beside it.
  zvtest::TempDir dir;
  SMapClipBuild build;
};
}

// Runs on the built tree, not the fixture's, so the totals follow that tree's tables. Eight
// facings, each with a shadow, make 16 clips a walker: 102 x 16 + 5 x 16 + 4 + 4 = 1,720 for the
// map.
TEST(MapClipList, EveryLeaderWalksInEightFacingsAndEverySpellHasItsCastAndEffect)
{
  SMapClipLists lists;
  std::string error;
  ASSERT_TRUE(ListMapClips(zvtest::RootDir().string(), lists, error)) << error;
  const struct
  {
    const char* name;
    const char* kind;
    int width, height, frames;
    const char* still;
  } cases[] = {{"AUNH1010", "walk", 48, 64, 8, "GUNH1010"}, {"ASHH1017", "walkshadow", 48, 64, 8, "GUNH1017"},
               {"AUNU8883", "walk", 48, 64, 8, "GUNU8883"}, {"AUNE9995", "boat", 48, 64, 8, ""},
               {"ASHN9990", "boatshadow", 48, 64, 8, ""},   {"AUNN7778", "death", 48, 64, 20, ""},
               {"AUNN7788", "summondeath", 48, 64, 20, ""}, {"ABATTLE", "battle", 64, 64, 16, ""},
               {"ANOBLE", "noble", 64, 64, 16, ""},         {"SA0020", "spellcast", 96, 96, 12, ""},
               {"SE0020", "spelleffect", 96, 96, 12, ""},   {"ACRE0008", "crystal", 20, 26, 8, ""},
               {"ACRD0008", "crystal", 20, 26, 8, ""}};
  for (const auto& c : cases)
  {
    // Two letters are compared because "summondeath" also begins with an s, yet is looked up among
    // the map's clips.
    const bool spell = c.kind[0] == 's' && c.kind[1] == 'p';
    const SClipSpec* clip = FindMapClip(spell ? lists.spells : lists.iso, c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->kind, c.kind) << c.name;
    EXPECT_EQ(clip->width, c.width) << c.name;
    EXPECT_EQ(clip->height, c.height) << c.name;
    EXPECT_EQ(clip->frames, c.frames) << c.name;
    EXPECT_EQ(clip->Text("still"), c.still) << c.name;
  }
  // Every leader with a figure, and each race's standard, in 8 facings with
  // shadows; each race's boat likewise; the four map events and the four
  // manas' crystals. Two clips for each of the 34 spells.
  EXPECT_EQ(lists.iso.size(), (97u + 5u) * 16u + 5u * 16u + 4u + 4u);
  EXPECT_EQ(FindMapClip(lists.iso, "ACRU0008")->Text("colour"), "orange");
  EXPECT_EQ(FindMapClip(lists.iso, "ACRH0008")->Text("colour"), "yellow");
  EXPECT_EQ(lists.spells.size(), 68u);
  // The spell's colour follows its damage (a fire attack), else its mana.
  EXPECT_EQ(FindMapClip(lists.spells, "SE0020")->Text("source"), "fire");
  EXPECT_EQ(FindMapClip(lists.spells, "SE0001")->Text("source"), "life");
  EXPECT_EQ(FindMapClip(lists.spells, "SE0032")->Text("source"), "death");
}

TEST(MapClipPainter, AWalkBobsAndStridesOverItsStillWhileItsShadowStaysOnTheGround)
{
  // The still is a plain bar, 12 pixels wide from row 10 down to the feet, so the top row of a
  // painted frame shows directly how far the body has moved.
  SRgbaPicture still = MakePicture(kFigureWidth, kFigureHeight);
  for (int y = 10; y <= kFigureFeet; ++y)
    for (int x = 18; x < 30; ++x)
      PutPixel(still, x, y, {180, 40, 40});
  SClipSpec walk;
  walk.name = "AUNH1012";
  walk.kind = "walk";
  walk.width = kFigureWidth;
  walk.height = kFigureHeight;
  walk.frames = kMapWalkFrames;
  walk.args["facing"] = "2";
  walk.args["still"] = "GUNH1012";
  SClipSpec shadow = walk;
  shadow.kind = "walkshadow";
  std::vector<int> tops;
  for (int frame = 0; frame < walk.frames; ++frame)
  {
    tops.push_back(TopRow(PaintedFrame(walk, frame, still)));
    // The shadow may reach at most a third of the figure's height above its feet: a figure 48 rows
    // tall allows 16.
    EXPECT_GE(TopRow(PaintedFrame(shadow, frame, still)), kFigureFeet - (kFigureFeet - 10) / 3) << frame;
  }
  // The figure rises between its steps, and the legs are apart at a quarter
  // stride where they meet at the start.
  EXPECT_EQ(*std::max_element(tops.begin(), tops.end()) - *std::min_element(tops.begin(), tops.end()), 1);
  const SRgbaPicture start = PaintedFrame(walk, 0, still), stride = PaintedFrame(walk, 2, still);
  EXPECT_NE(start.rgba, stride.rgba);
  // A still of another size is refused, not drawn out of bounds.
  SRgbaPicture picture;
  std::string error;
  // The painter is called directly, because PaintedFrame would record the expected refusal as a
  // failure.
  EXPECT_FALSE(PaintMapClipFrame(walk, 0, MakePicture(32, 32), picture, error));
  EXPECT_EQ(error, "AUNH1012: its still GUNH1012 is 32 x 32, not 48 x 64");
}

// A crystal stands in its mana's colour and glints: its frames differ.
TEST(MapClipPainter, CrystalsShineInTheirManasColour)
{
  SClipSpec crystal;
  crystal.name = "ACRE0008";
  crystal.kind = "crystal";
  crystal.width = kMapCrystalWidth;
  crystal.height = kMapCrystalHeight;
  crystal.frames = kMapCrystalFrames;
  crystal.args["colour"] = "red";
  const SRgbaPicture red = PaintedFrame(crystal, 0);
  // At 20 x 26 the area is 520, and a third rounds down to 173, so at least 174 pixels must be
  // drawn.
  EXPECT_GT(DrawnPixels(red), crystal.width * crystal.height / 3);
  EXPECT_NE(red.rgba, PaintedFrame(crystal, crystal.frames / 2).rgba);
  crystal.args["colour"] = "white";
  // Both colours are compared on frame 0, so the glint's progress does not enter into the
  // difference.
  EXPECT_GT(Warmth(red), Warmth(PaintedFrame(crystal, 0)) + 60);
}

TEST(MapClipPainter, DeathsFadeAwayAndSpellsTakeTheirSourcesColour)
{
  SClipSpec death;
  death.name = "AUNN7778";
  death.kind = "death";
  death.width = kMapFigureWidth;
  death.height = kMapFigureHeight;
  death.frames = kMapDeathFrames;
  EXPECT_GT(DrawnPixels(PaintedFrame(death, 0)), 100);
  // The division rounds down: if frame 12 draws 403 pixels, the last may draw at most 99. A frame
  // 12 with nothing drawn fails too, as 0 is not less than 0.
  EXPECT_LT(DrawnPixels(PaintedFrame(death, death.frames - 1)), DrawnPixels(PaintedFrame(death, 12)) / 4);
  SClipSpec spell;
  spell.name = "SE0020";
  spell.kind = "spelleffect";
  spell.width = spell.height = kSpellClipSide;
  spell.frames = kSpellEffectFrames;
  // One spec serves all nine categories, with its arguments overwritten before each painting, so
  // only category and source vary.
  for (const char* category : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
  {
    spell.args["category"] = category;
    spell.args["source"] = "fire";
    const double fire = Warmth(PaintedFrame(spell, 3));
    spell.args["source"] = "frost";
    const double frost = Warmth(PaintedFrame(spell, 3));
    EXPECT_GT(fire, 0) << category;
    EXPECT_LT(frost, 0) << category;
  }
}

TEST_F(MapClipFixture, TheMediaCheckFindsAMissingMapClipAndAFrameCountOtherThanItsOwn)
{
  std::string error;
  ASSERT_TRUE(BuildMapClips(build, error)) << error;
  Pack("iso");
  Pack("spells");
  // The undamaged build must give no findings, so that those expected further down can be put down
  // to the damage alone.
  EXPECT_EQ(MapFindings(), std::vector<std::string>());
  EXPECT_TRUE(std::filesystem::exists(dir / "sheets/iso.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "sheets/spells.png"));
  // One walk left out of the container, the noble's clip cut to 3 frames.
  std::string list = zvtest::ReadFile(dir / "work/iso.list");
  const std::size_t line = list.find("AUNH1015.SMK");
  ASSERT_NE(line, std::string::npos);
  // The count runs from the name through its newline: a name of 12 characters alone on its line
  // gives 13. On a last line without a newline, npos + 1 wraps to 0 and the count becomes huge,
  // which erases to the end.
  list.erase(line, list.find('\n', line) + 1 - line);
  zvtest::WriteFile(dir / "work/iso.list", list);
  SClipPalette palette;
  ASSERT_TRUE(ReadClipPalette(build.palette, palette, error)) << error;
  const std::vector<std::vector<uint8_t>> frames(3, std::vector<uint8_t>(kMapClashSide * kMapClashSide, 0));
  // Written over the clip already built, whose entry in the list stays, so the next packing takes
  // up the short one.
  ASSERT_TRUE(WriteClipMovie((dir / "work/iso/ANOBLE.smk").string(), frames, kMapClashSide, kMapClashSide,
                             100, palette, error))
      << error;
  // The check reads the container, so neither change shows until it is packed again.
  Pack("iso");
  EXPECT_EQ(MapFindings(), (std::vector<std::string>{"iso.ff lacks AUNH1015.SMK",
                                                     "iso.ff ANOBLE.SMK has 3 frames, its list says 16"}));
  // A container that is not there is one finding, not one a clip.
  std::filesystem::remove(dir / "root/Imgs2/spells.ff");
  // The two findings about iso.ff still stand, so the one about the missing container is looked
  // for at the end.
  EXPECT_EQ(MapFindings().back(), "Imgs2/spells.ff does not open");
}
