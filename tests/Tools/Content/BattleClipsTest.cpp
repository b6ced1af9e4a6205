// The battle clips: painted from a unit's figure and the attack's look, both
// sides mirror twins, clips that look alike packed once; the media check of
// a small broken battle container.
#include "Content/Art/BattleClipPainter.h"
#include "Content/Check/MediaCheck.h"
#include "Content/Containers/KydbList.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/ClipList.h"
#include "Content/Tables/DbfTools.h"
#include "Platform/Video/CSmackDecoder.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Takes clip lists through building, decoding and checking, and compares the results with expected
// pixels, records and findings. The fixture writes a list into its own folder, BuildClips turns it
// into .smk files and a records list, and the tests decode those files or pack the records into a
// container. Build must therefore run before Frames or any other reading of the out folder. The
// painter's test goes round the files: it parses single lines and paints their frames straight
// into pictures.
const char* const kBattleFixtureList =
    "UM0001A 72 84 12 70 strike large=0 race=G000RR0001 side=A source=1 class=3 reach=3\n"
    "UM0001D 72 84 12 70 strike large=0 race=G000RR0001 side=D source=1 class=3 reach=3\n"
    "US0001A 32 24 12 70 spell side=A source=5 class=3 reach=1\n"
    "US0002A 32 24 12 70 spell side=A source=5 class=3 reach=1\n";

// Googletest makes a new fixture object for each test, so every test builds into a folder of its
// own and no clip of one test is seen by another.
class BattleClips : public ::testing::Test
{
protected:
  // ASSERT_TRUE returns from the function it stands in, so this has to return void. A failed build
  // is recorded as a failure, but the calling test carries on after the call.
  void Build(const std::string& list)
  {
    zvtest::WriteFile(dir / "battle.txt", list);
    SClipBuild build;
    build.palette = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string();
    build.list = (dir / "battle.txt").string();
    build.folder = (dir / "out").string();
    build.sheet = (dir / "sheet.png").string();
    // The records go into the out folder beside the clips; the tests read them back there, and the
    // media check's test packs its container from them.
    build.records = (dir / "out/clips.list").string();
    std::string error;
    ASSERT_TRUE(BuildClips(build, error)) << error;
  }

  // Every frame of a written clip, decoded.
  std::vector<std::vector<uint8_t>> Frames(const std::string& name)
  {
    CSmackDecoder movie;
    std::string error;
    const std::string bytes = zvtest::ReadFile(dir / "out" / (name + ".smk"));
    EXPECT_TRUE(movie.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), error)) << name << ": " << error;
    std::vector<std::vector<uint8_t>> frames;
    // The count is tested before DecodeNext, so nothing is decoded past the last frame. Each frame
    // is copied out of the decoder before the next one is decoded; a clip that stops early leaves
    // fewer frames and fails the comparison below.
    while (frames.size() < movie.FrameCount() && movie.DecodeNext())
      frames.emplace_back(movie.Pixels(), movie.Pixels() + movie.Width() * movie.Height());
    EXPECT_EQ(frames.size(), movie.FrameCount()) << name;
    return frames;
  }

  zvtest::TempDir dir;
};

// The mean column of a frame's drawn pixels.
double DrawnCentre(const std::vector<uint8_t>& frame, int width)
{
  double sum = 0;
  int count = 0;
  // Starts at 1 to leave out the top-left pixel, which names the key and is no part of the
  // drawing. The remainder gives the column: at width 72, index 150 is row 2, column 6.
  for (std::size_t i = 1; i < frame.size(); ++i)
    if (frame[i] != kClipKeyIndex)
    {
      sum += static_cast<double>(i % static_cast<std::size_t>(width));
      ++count;
    }
  // An empty frame gives -1, left of every real column, instead of dividing by zero.
  return count > 0 ? sum / count : -1;
}

int Drawn(const SRgbaPicture& picture)
{
  int count = 0;
  // Alpha is the fourth byte of each pixel, hence the start at 3; a pixel counts as drawn from
  // half opaque upwards.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    count += picture.rgba[i] >= 128;
  return count;
}

bool HasRed(const SRgbaPicture& picture)
{
  // One pixel is enough. The colour bounds are strict: 151, 79, 79 counts as red, while 150, 79,
  // 79 or an orange with green at 80 does not.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
    if (picture.rgba[i + 3] >= 128 && picture.rgba[i] > 150 && picture.rgba[i + 1] < 80 &&
        picture.rgba[i + 2] < 80)
      return true;
  return false;
}
} // namespace

TEST_F(BattleClips, TheDefendersClipsMirrorTheAttackersAndLookalikesArePackedOnce)
{
  Build(kBattleFixtureList);
  const auto attacker = Frames("UM0001A");
  const auto defender = Frames("UM0001D");
  ASSERT_EQ(attacker.size(), 12u);
  ASSERT_EQ(defender.size(), 12u);
  for (std::size_t f = 0; f < attacker.size(); ++f)
    for (int y = 0; y < 84; ++y)
      for (int x = 0; x < 72; ++x)
      {
        // The top-left pixel names the key in both.
        if (y == 0 && (x == 0 || x == 71))
          continue;
        // Column x of the defender is column 71 - x of the attacker in the same row: for x = 10, y
        // = 1, index 82 is compared with index 133.
        ASSERT_EQ(defender[f][static_cast<std::size_t>(y * 72 + x)],
                  attacker[f][static_cast<std::size_t>(y * 72 + 71 - x)])
            << "frame " << f << " at " << x << ", " << y;
      }
  // The list's two spell lines differ only in their names, so the second gets no file. The records
  // still hold both names, each pointing to US0001A.smk.
  EXPECT_FALSE(std::filesystem::exists(dir / "out/US0002A.smk"));
  const std::string records = zvtest::ReadFile(dir / "out/clips.list");
  EXPECT_NE(records.find("US0001A.SMK US0001A.smk store\nUS0002A.SMK US0001A.smk store\n"), std::string::npos)
      << records;
}

TEST_F(BattleClips, AFigureRestsOnItsFeetAtBothEndsAndLungesTowardsTheFoeOnTheBlow)
{
  Build(kBattleFixtureList);
  const auto frames = Frames("UM0001A");
  ASSERT_EQ(frames.size(), 12u);
  EXPECT_EQ(frames.front(), frames.back()) << "the clip ends where the still stands";
  // A frame is stored row by row, so its last 72 bytes are the bottom row.
  const auto bottom = frames.front().end() - 72;
  EXPECT_TRUE(std::any_of(bottom, frames.front().end(), [](uint8_t p) { return p != kClipKeyIndex; }))
      << "the figure stands on the bottom row";
  EXPECT_GT(DrawnCentre(frames[8], 72), DrawnCentre(frames[0], 72) + 4);
  // Measured against the attacker's resting frame, not the defender's own. Mirroring turns a
  // centre c into 71 - c, so the two rests agree only as far as the figure stands near column
  // 35.5.
  EXPECT_LT(DrawnCentre(Frames("UM0001D")[8], 72), DrawnCentre(frames[0], 72) - 4);
}

TEST(BattleClipPainter, EveryKindDrawsWithinItsHolesAndOnlyWoundsFlashRed)
{
  const struct
  {
    const char* line;
    bool red; // on the blow's frame
  } cases[] = {
      {"CROIX 72 84 14 70 grave", false},
      {"UPGRADE 72 84 14 70 upgrade", false},
      {"SELSMALL 68 80 8 90 ring tone=select", false},
      {"HEAALL 132 264 8 90 ring tone=heal", false},
      {"PLYSMALL 68 80 8 60 mark", false},
      {"FSURREND 96 24 8 60 button sign=flag", false},
      {"FSKIP 96 24 8 60 button sign=wait", false},
      {"FRETREAT 96 24 8 60 button sign=back", false},
      {"PARALYZE 72 84 12 70 chains step=bind", false},
      {"PARASTLL 120 108 4 120 chains step=hold", false},
      {"UPARALYZ 72 84 10 70 chains step=break", false},
      {"PETRIFYS 72 84 12 70 stone step=bind", false},
      {"PETRSTIL 72 84 4 120 stone step=hold", false},
      {"UPETRIFL 120 108 10 70 stone step=break", false},
      {"US1A 192 176 12 70 spell side=A source=5 class=3 reach=1", false},
      {"US2D 192 176 12 70 spell side=D source=1 class=3 reach=3", false},
      {"UI1A1 72 84 12 70 impact side=A source=1 class=3", true},
      {"UI2A1 72 84 12 70 impact side=A source=2 class=1", false},
      {"UI3A1 72 84 12 70 impact side=A source=3 class=5", false},
      {"UI4D1 72 84 12 70 impact side=D source=4 class=4", true},
      {"UI5A1 72 84 12 70 impact side=A source=5 class=3", true},
      {"UI6A1 72 84 12 70 impact side=A source=6 class=3", true},
      {"UI7A1 72 84 12 70 impact side=A source=7 class=2", false},
      {"UI8A1 72 84 12 70 impact side=A source=8 class=3", true},
  };
  for (const auto& c : cases)
  {
    SClipSpec clip;
    std::string reason;
    ASSERT_TRUE(ParseClipLine(c.line, clip, reason)) << c.line << ": " << reason;
    // Single frames may be nearly empty, so only the fullest frame of a clip has to show more than
    // 20 pixels.
    int most = 0;
    for (int frame = 0; frame < clip.frames; ++frame)
    {
      SRgbaPicture picture;
      // None of these kinds needs a unit's figure, so null is passed for it; the strike at the end
      // shows a kind that is refused without one.
      ASSERT_TRUE(PaintBattleClipFrame(clip, frame, nullptr, picture, reason)) << c.line << ": " << reason;
      ASSERT_EQ(picture.width, clip.width);
      ASSERT_EQ(picture.height, clip.height);
      // At least one pixel must stay open in every frame: a 72 x 84 clip may draw at most 6047 of
      // its 6048.
      EXPECT_LT(Drawn(picture), clip.width * clip.height) << c.line << " frame " << frame << " covers all";
      most = std::max(most, Drawn(picture));
      // The red column is read for impacts alone. Every impact row has 12 frames, so frame 8 is
      // reached in each.
      if (frame == 8 && clip.kind == "impact")
      {
        EXPECT_EQ(HasRed(picture), c.red) << c.line;
      }
    }
    EXPECT_GT(most, 20) << c.line << " draws nothing";
  }
  // The grave stays: its last frame shows the mound and the cross.
  SClipSpec grave;
  std::string reason;
  ASSERT_TRUE(ParseClipLine(cases[0].line, grave, reason));
  SRgbaPicture last;
  // Frames count from 0, so the grave's 14 frames end at 13.
  ASSERT_TRUE(PaintBattleClipFrame(grave, grave.frames - 1, nullptr, last, reason));
  EXPECT_GT(Drawn(last), 100);
  // A figure's clip without its figure is refused with a reason.
  SClipSpec strike;
  ASSERT_TRUE(ParseClipLine("UM1A 72 84 12 70 strike art=units/x.png side=A", strike, reason));
  EXPECT_FALSE(PaintBattleClipFrame(strike, 0, nullptr, last, reason));
  EXPECT_EQ(reason, "no figure for the unit's picture 'units/x.png'");
}

TEST_F(BattleClips, TheMediaCheckFindsMissingShortAndMiscountedBattleClips)
{
  // Impacts paint without a figure, so these clips need no unit art. UI0001D1, UM0002A and UM0002D
  // are left out on purpose; the findings expected below rest on their absence.
  Build("UM0001A 16 16 12 70 impact source=1 class=3\n"
        "UM0001D 16 16 12 70 impact source=1 class=3 side=D\n"
        "US0001A 16 16 12 70 impact source=5 class=3\n"
        "US0001D 16 16 12 70 impact source=5 class=3 side=D\n"
        "UI0001A1 16 16 12 70 impact source=2 class=3\n");
  std::filesystem::create_directories(dir / "root/Imgs2");
  std::filesystem::create_directories(dir / "root/Imgdata");
  std::string error;
  ASSERT_TRUE(BuildKydbContainer((dir / "root/Imgs2/battle.ff").string(), (dir / "out/clips.list").string(),
                                 SKydbOptions{false, true, false}, error))
      << error;
  // The table's second unit has its own attack clip, which nobody made;
  // its spell reacts on a frame beyond the clip's twelve.
  zvtest::WriteFile(dir / "iunit.csv",
                    "UNIT_ID:C:10,FACE:C:8,HIT:C:8,UNITMOVE:C:8,UNITFRAME:N:5,SPELL:C:8,SPELLFRAME:N:5,"
                    "SPELLDIR:L:1,INDIVSPELL:C:8,INDIVFRAME:N:5,INDIVDIR:L:1\n"
                    "G000UU0001,FH001L00,,UM0001A,8,US0001A,8,T,UI0001A1,8,T\n"
                    "G000UU0002,FH002L00,,UM0002A,8,US0001A,12,F,UI0001A1,8,F\n");
  // In the table, the first unit's clips and frames all fit. The second unit's spell frame 12 is
  // one too far, since a clip of twelve frames runs from 0 to 11.
  ASSERT_TRUE(
      BuildDbfFromCsv((dir / "root/Imgdata/iunit.dbf").string(), {(dir / "iunit.csv").string()}, error))
      << error;
  // The list checked says another frame count and names a clip never packed.
  zvtest::WriteFile(dir / "checked.txt", "UM0001A 16 16 12 70 impact\nUM0001D 16 16 13 70 impact\n"
                                         "US0001A 16 16 12 70 impact\nUS0001D 16 16 12 70 impact\n"
                                         "UI0001A1 16 16 12 70 impact\nUI0001D1 16 16 12 70 impact\n");
  SMediaCheck check;
  check.root = (dir / "root").string();
  check.clips = (dir / "lists").string();
  check.battle = (dir / "checked.txt").string();
  const SMediaReport report = CheckMedia(check);
  std::vector<std::string> battle;
  // The root holds little more than the battle container and the unit table, and the lists folder
  // is never created, so the report may also speak of other media. Only findings that begin with
  // battle.ff are kept, in their order.
  std::copy_if(report.findings.begin(), report.findings.end(), std::back_inserter(battle),
               [](const std::string& f) { return f.rfind("battle.ff", 0) == 0; });
  // Order counts in this comparison: what the checked list finds comes before what the table
  // finds, and the missing defender's twin UM0002D comes last, although the table names only
  // UM0002A.
  EXPECT_EQ(battle, (std::vector<std::string>{
                        "battle.ff UM0001D.SMK has 12 frames, its list says 13",
                        "battle.ff lacks UI0001D1.SMK", "battle.ff lacks UM0002A.SMK, named by iunit.dbf",
                        "battle.ff US0001A.SMK has 12 frames, iunit.dbf reacts on frame 12",
                        "battle.ff lacks UM0002D.SMK, named by iunit.dbf"}));
}
