// Our menu clips and videos: painted from a clip list, encoded, packed into
// a named-record file and read back by our decoder and by ffmpeg; the media
// check over a small installation and over the built one.
#include "Base/Files/CWdbIndex.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Check/MediaCheck.h"
#include "Content/Containers/KydbList.h"
#include "Content/Media/CClipFigures.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/ClipList.h"
#include "Content/Tables/DbfTools.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Palette/CPalette.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Platform/Os/FileHandles.h"
#include "Platform/Video/CSmackDecoder.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
// Each line gives name, width, height, frame count, milliseconds per frame, kind and then
// key=value arguments; a sound may follow after a bar. The tests below repeat these sizes and
// frame counts, so a change here must be made there too.
const char* const kClipFixtureList =
    "# three small clips\n"
    "LAND 64 48 3 100 backdrop race=1 motif=peaks\n"
    "DOORS 32 32 4 50 shutter\n"
    "TITLE 64 48 2 100 title race=2 motif=gate text=AB/CD | tone 440 150 30\n";

// GoogleTest makes a new fixture object for each test, so no test sees another's clips. A test
// must call BuildClips before Open, since SetUp writes only the clip list and fills in the paths.
class ClipBuild : public ::testing::Test
{
protected:
  void SetUp() override
  {
    zvtest::WriteFile(dir / "clips.txt", kClipFixtureList);
    build.palette = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string();
    build.list = (dir / "clips.txt").string();
    build.folder = (dir / "out").string();
    build.sheet = (dir / "sheet.png").string();
    // BuildClips writes this record list beside the clips, and BuildKydbContainer takes it as its
    // input, which is why packing has to come second.
    build.records = (dir / "out/clips.list").string();
  }

  // Reads the loose clip from the output folder, not from a packed container. Every call returns a
  // new decoder that stands before its first frame, so the caller must run DecodeNext before
  // looking at pixels.
  CSmackDecoder Open(const std::string& name)
  {
    CSmackDecoder movie;
    std::string error;
    const std::string bytes = zvtest::ReadFile(dir / "out" / (name + ".smk"));
    // An ASSERT macro returns without a value and would not compile in a function that returns a
    // decoder. A failure is therefore only recorded, and the caller goes on with a movie that did
    // not open.
    EXPECT_TRUE(movie.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), error)) << name << ": " << error;
    return movie;
  }

  zvtest::TempDir dir;
  SClipBuild build;
};

std::string FirstFinding(const SMediaReport& report)
{
  // Calling front() on an empty vector is undefined, hence the test first. The text is returned by
  // value and so outlives the report.
  return report.findings.empty() ? "" : report.findings.front();
}
}

TEST_F(ClipBuild, EveryClipIsWrittenWithItsFramesSizeKeyAndSoundAndPacksByRecordName)
{
  std::string error;
  ASSERT_TRUE(BuildClips(build, error)) << error;
  ASSERT_TRUE(
      BuildKydbContainer((dir / "menus.ff").string(), build.records, SKydbOptions{false, true, false}, error))
      << error;
  const CNamedRecordIndex container((dir / "menus.ff").string().c_str());
  ASSERT_TRUE(container.IsOpen());
  // The figures of kClipFixtureList again, written out by hand so that the decoder's answers are
  // held against the list's text.
  const struct
  {
    const char* name;
    uint32_t width, height, frames;
  } cases[] = {{"LAND", 64, 48, 3}, {"DOORS", 32, 32, 4}, {"TITLE", 64, 48, 2}};
  for (const auto& c : cases)
  {
    uint32_t size = 0;
    // The handle belongs to the caller. Only the size is wanted, so it is closed at once, after
    // the ASSERT has ruled out an invalid one.
    const OsFile file = container.OpenRecord((std::string(c.name) + ".smk").c_str(), &size);
    ASSERT_NE(file, kInvalidOsFile) << c.name;
    OsCloseFile(file);
    // The record must be as long as the loose file, which shows that packing neither cut nor
    // padded it.
    EXPECT_EQ(size, std::filesystem::file_size(dir / "out" / (std::string(c.name) + ".smk"))) << c.name;
    CSmackDecoder movie = Open(c.name);
    EXPECT_EQ(movie.Width(), c.width) << c.name;
    EXPECT_EQ(movie.Height(), c.height) << c.name;
    EXPECT_EQ(movie.FrameCount(), c.frames) << c.name;
  }
  // The doors leave their key colour where they do not cover, and in the
  // top-left pixel that names it even once they have closed.
  CSmackDecoder doors = Open("DOORS");
  for (uint32_t f = 0; f < 4; ++f)
  {
    ASSERT_TRUE(doors.DecodeNext()) << doors.Error();
    // Index 0 is the top-left pixel, which stays on the key through all four frames.
    EXPECT_EQ(doors.Pixels()[0], kClipKeyIndex) << f;
    // Index 16 lies in the top row, just right of the middle of a clip 32 wide. In frames 0 to 2
    // it is still uncovered and holds the key; in frame 3 it must equal pixel 15, its neighbour
    // across the middle.
    EXPECT_EQ(doors.Pixels()[16], f < 3 ? kClipKeyIndex : doors.Pixels()[15]) << f;
  }
  CSmackDecoder title = Open("TITLE");
  // TITLE is the one fixture clip with a sound part, so it is the one whose track is looked at.
  EXPECT_EQ(title.Track(0).rate, 22050u);
  // A title ends on its picture, not on black: a briefing's frame keeps the
  // last frame once the clip has played.
  for (uint32_t f = 0; f < title.FrameCount(); ++f)
    ASSERT_TRUE(title.DecodeNext()) << title.Error();
  // Filled only after the loop above has decoded every frame, so it counts the colours of the last
  // picture. Colours are compared rather than indices, because two palette entries may hold the
  // same colour.
  std::set<std::uint32_t> colours;
  for (uint32_t y = 0; y < title.Height(); ++y)
    for (uint32_t x = 0; x < title.Width(); ++x)
    {
      // The palette holds three bytes per index, and rows are stepped by the pitch, which need not
      // equal the width.
      const uint8_t* rgb = title.Palette() + 3 * title.Pixels()[y * title.Pitch() + x];
      // Packs the three bytes into one number for the set: 252, 0, 16 becomes 0xFC0010.
      colours.insert(std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2]);
    }
  // A frame gone to black would give a single colour.
  EXPECT_GT(colours.size(), 4u);
  EXPECT_GT(std::filesystem::file_size(dir / "sheet.png"), 0u);
}

TEST_F(ClipBuild, FfmpegReadsOurVideosToTheSameFramesAsOurDecoder)
{
  // The shell returns non-zero when the program cannot be run. GTEST_SKIP then leaves the test, so
  // a machine without ffmpeg reports a skip and not a failure.
  if (std::system("ffmpeg -version > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "ffmpeg is not installed";
  std::string error;
  ASSERT_TRUE(BuildClips(build, error)) << error;
  for (const char* name : {"LAND", "TITLE"})
  {
    const std::filesystem::path movie = dir / "out" / (std::string(name) + ".smk");
    const std::filesystem::path rgb = dir / (std::string(name) + ".rgb");
    // The output is bare RGB, three bytes a pixel with no headers and the frames back to back;
    // LAND gives 64 x 48 x 3 x 3 = 27648 bytes. Mapping only the video stream keeps TITLE's sound
    // out of it.
    const std::string command =
        "ffmpeg -v error -y -i " + movie.string() + " -map 0:v -f rawvideo -pix_fmt rgb24 " + rgb.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    CSmackDecoder ours = Open(name);
    // Built in the same layout as ffmpeg's output. The palette is read anew after each DecodeNext,
    // so a frame is coloured with the palette that is valid for it.
    std::string expected;
    for (uint32_t f = 0; f < ours.FrameCount(); ++f)
    {
      ASSERT_TRUE(ours.DecodeNext()) << ours.Error();
      for (uint32_t y = 0; y < ours.Height(); ++y)
        for (uint32_t x = 0; x < ours.Width(); ++x)
          expected.append(
              reinterpret_cast<const char*>(ours.Palette() + ours.Pixels()[y * ours.Pitch() + x] * 3), 3);
    }
    // Compared inside EXPECT_TRUE so that a failure prints the clip's name and not thousands of
    // raw bytes. A different number of frames fails as well, since the lengths then differ.
    EXPECT_TRUE(zvtest::ReadFile(rgb) == expected) << name;
  }
}

// A painted colour that lies nearest the key or a display colour takes a
// picture colour: on the key a transparent clip would show a hole there.
TEST(ClipFrame, PaintedPixelsTakePictureColoursAndOnlyHolesTheKey)
{
  uint8_t screen[CPalette::kBytes];
  std::string error;
  ASSERT_TRUE(ReadPaletteFile((zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string(), screen, error))
      << error;
  const CPalette palette(screen);
  // Red, green, blue and alpha of a picture one row high. The checks below go by position: pixel 0
  // is the top-left corner, and pixel 5, with alpha 0, is the hole.
  const uint8_t painted[][4] = {{0, 252, 252, 255}, {0, 0, 0, 255},     {255, 255, 255, 255},
                                {255, 0, 0, 255},   {0, 250, 240, 255}, {9, 9, 9, 0}};
  SRgbaPicture picture;
  picture.width = 6;
  picture.height = 1;
  for (const auto& pixel : painted)
    picture.rgba.insert(picture.rgba.end(), pixel, pixel + 4);
  for (bool transparent : {true, false})
  {
    const std::vector<uint8_t> indices = ClipFrameIndices(picture, palette, transparent);
    ASSERT_EQ(indices.size(), 6u);
    if (transparent)
    {
      EXPECT_EQ(indices[0], kClipKeyIndex) << "the top-left pixel carries the key of a transparent clip";
    }
    // Pixel 0 is left out for a transparent clip because it carries the key there, though it was
    // painted opaque. Pixel 5 is checked on its own below. The cast to int prints the index as a
    // number rather than a character.
    for (int i = transparent ? 1 : 0; i < 5; ++i)
      EXPECT_TRUE(masterpalette::IsPictureIndex(indices[i])) << "pixel " << i << " took " << int(indices[i]);
    // A clip that is not transparent has no key to show, so its hole falls to index 0.
    EXPECT_EQ(indices[5], transparent ? kClipKeyIndex : 0) << "a hole";
  }
}

// The lord menu's portrait is the lord's own imported portrait where the art
// is at hand (the face the lord wears in the game), the drawn face without
// it; a face the lords' list lacks is refused by name.
TEST(ClipFrame, TheLordMenusPortraitIsTheLordsOwnPortrait)
{
  zvtest::TempDir dir;
  // One flat green, chosen to fall inside the limits that greenIn counts by; change the two
  // together.
  SRgbaPicture art = MakePicture(40, 60);
  for (int y = 0; y < art.height; ++y)
    for (int x = 0; x < art.width; ++x)
      PutPixel(art, x, y, {20, 200, 40});
  std::string error;
  std::filesystem::create_directories(dir / "art/portraits");
  ASSERT_TRUE(WritePng((dir / "art/portraits/lord.png").string(), art, error)) << error;
  // FACE is what a clip's lord= argument is matched with, and PORTRAIT is a path below the art
  // folder. The clip's lords= names this table relative to the folder handed to Prepare and
  // PaintClipFrame.
  zvtest::WriteFile(dir / "Lords.csv", "FACE,PORTRAIT,RECOLOUR\nFH000L01,portraits/lord.png,\n");
  const std::string palette = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string();
  const auto clipOf = [](const std::string& line)
  {
    SClipSpec clip;
    std::string reason;
    EXPECT_TRUE(ParseClipLine(line, clip, reason)) << reason;
    return clip;
  };
  const SClipSpec face = clipOf("HUFACE1 64 64 4 150 portrait race=0 look=1 lord=FH000L01 lords=Lords.csv");
  // Counts the green pixels of frame 3, the last of the four as frames count from 0. Prepare must
  // have run on the figures first, because Of looks up what it made ready for this clip.
  const auto greenIn = [&](const CClipFigures& figures)
  {
    SRgbaPicture picture;
    std::string reason;
    EXPECT_TRUE(
        PaintClipFrame(face, 3, dir.Path().string(), picture, reason, &figures.Units(), figures.Of(face)))
        << reason;
    int count = 0;
    // Steps through whole RGBA pixels. The art's 20, 200, 40 passes all three limits, with room
    // for some change of shade.
    for (std::size_t i = 0; i + 4 <= picture.rgba.size(); i += 4)
      count += picture.rgba[i + 1] > 150 && picture.rgba[i] < 60 && picture.rgba[i + 2] < 90 ? 1 : 0;
    return count;
  };
  CClipFigures imported(palette, (dir / "art").string());
  ASSERT_TRUE(imported.Prepare({face}, dir.Path().string(), error)) << error;
  // A quarter of the frame, 1024 of its 4096 pixels.
  EXPECT_GT(greenIn(imported), 64 * 64 / 4) << "the lord's own portrait fills the frame";
  // A dash in place of the art folder means there is no art. Prepare still succeeds, Of gives
  // null, and PaintClipFrame takes that null as the sign to draw the face.
  CClipFigures drawn(palette, "-");
  ASSERT_TRUE(drawn.Prepare({face}, dir.Path().string(), error)) << error;
  EXPECT_EQ(drawn.Of(face), nullptr);
  EXPECT_EQ(greenIn(drawn), 0) << "without the art the face is drawn";
  CClipFigures missing(palette, (dir / "art").string());
  // The table above has no row for this face, so Prepare fails even though the art folder exists.
  EXPECT_FALSE(missing.Prepare({clipOf("UNFACE1 64 64 4 150 portrait race=3 lord=FU000L03 lords=Lords.csv")},
                               dir.Path().string(), error));
  EXPECT_NE(error.find("FU000L03"), std::string::npos) << error;
}

// A rolling text shows every mark of its sentences; a character the font
// cannot draw is refused with its line rather than rolled as a gap. The
// game's own credits roll through.
TEST(ClipScroll, ARollPaintsTheMarksOfItsSentencesAndRefusesWhatTheFontCannotDraw)
{
  // An empty error means that the text must be painted. The others give the line, counted from 1,
  // and the character refused.
  const struct
  {
    const char* text;
    const char* error;
  } cases[] = {
      {"Made by: the team (all of us), 1/2 & \"more\"; thanks!\nWho's next? A + B.\n", ""},
      {"Fine\nA tilde ~ here\n", ":2: the font draws no '~'"},
      {"Fine\nA brace {\n", ":2: the font draws no '{'"},
  };
  zvtest::TempDir dir;
  for (const auto& c : cases)
  {
    zvtest::WriteFile(dir / "roll.txt", c.text);
    SClipSpec clip;
    std::string reason;
    // Parsing succeeds for the bad texts too: the file's characters are judged only when a frame
    // is painted.
    ASSERT_TRUE(ParseClipLine("ROLL 64 48 4 100 scroll file=roll.txt", clip, reason)) << reason;
    SRgbaPicture picture;
    const bool painted = PaintClipFrame(clip, 2, dir.Path().string(), picture, reason);
    EXPECT_EQ(painted, c.error[0] == 0) << c.text;
    // The reason must stay empty on success, and on failure it starts with the full path of the
    // text file.
    EXPECT_EQ(reason, c.error[0] == 0 ? "" : (dir / "roll.txt").string() + c.error) << c.text;
  }
  const std::filesystem::path clips = zvtest::SourceDir() / "Content/Clips";
  std::vector<SClipSpec> videos;
  std::string error;
  ASSERT_TRUE(ReadClipList((clips / "videos.txt").string(), videos, error)) << error;
  const auto credits = std::find_if(videos.begin(), videos.end(),
                                    [](const SClipSpec& clip) { return clip.name == "CREDITS"; });
  ASSERT_NE(credits, videos.end());
  SRgbaPicture picture;
  // The clips folder is passed as the base so that the file the credits name is found beside the
  // list.
  EXPECT_TRUE(PaintClipFrame(*credits, credits->frames / 2, clips.string(), picture, error)) << error;
}

TEST(ClipList, BadLinesAreRefusedWithTheirLineAndReason)
{
  // Each line breaks one rule: 62 is no multiple of 4, 644 is one but exceeds 640. A line that
  // stops early is reported by its first missing number, so CUT gets the message of a bad frame
  // count. Of a repeated key, the second is named.
  const struct
  {
    const char* line;
    const char* error;
  } cases[] = {
      {"TOOLONGNAME 64 48 1 100 black", "the name must be 1 to 8 characters of A-Z, 0-9 and _"},
      {"lower 64 48 1 100 black", "the name must be 1 to 8 characters of A-Z, 0-9 and _"},
      {"ODD 62 48 1 100 black", "the sides must be multiples of 4 up to 640 x 480"},
      {"HUGE 644 480 1 100 black", "the sides must be multiples of 4 up to 640 x 480"},
      {"NONE 64 48 0 100 black", "the frame count must be 1 to 400"},
      {"SLOW 64 48 1 0 black", "the time per frame must be 1 to 1000 ms"},
      {"CUT 64 48", "the frame count must be 1 to 400"},
      {"ODDKIND 64 48 1 100 sparkle", "unknown kind 'sparkle'"},
      {"ARGS 64 48 1 100 emblem race", "'race' is not one key=value"},
      {"TWICE 64 48 1 100 emblem race=1 race=2", "'race=2' is not one key=value"},
  };
  zvtest::TempDir dir;
  for (const auto& c : cases)
  {
    // The bad line always stands third, behind a comment and a good line, so the expected ":3:"
    // also proves that comment lines are counted.
    zvtest::WriteFile(dir / "clips.txt", std::string("# a comment\nFINE 4 4 1 100 black\n") + c.line + "\n");
    std::vector<SClipSpec> clips;
    std::string error;
    EXPECT_FALSE(ReadClipList((dir / "clips.txt").string(), clips, error)) << c.line;
    EXPECT_EQ(error, (dir / "clips.txt").string() + ":3: " + c.error) << c.line;
  }
  // The name alone makes a duplicate, whatever the size, and the second line is the one reported.
  zvtest::WriteFile(dir / "clips.txt", "FINE 4 4 1 100 black\nFINE 8 8 1 100 black\n");
  std::vector<SClipSpec> clips;
  std::string error;
  EXPECT_FALSE(ReadClipList((dir / "clips.txt").string(), clips, error));
  EXPECT_EQ(error, (dir / "clips.txt").string() + ":2: 'FINE' is listed twice");
}

TEST_F(ClipBuild, TheMediaCheckFindsAMissingClipAndAFrameCountOtherThanListed)
{
  std::string error;
  ASSERT_TRUE(BuildClips(build, error)) << error;
  std::filesystem::create_directories(dir / "root/Interf");
  ASSERT_TRUE(BuildKydbContainer((dir / "root/Interf/menus.ff").string(), build.records,
                                 SKydbOptions{false, true, false}, error))
      << error;
  std::filesystem::create_directories(dir / "lists");
  // This list is meant to disagree with the container: DOORS has 4 frames there and GONE was never
  // built. TITLE is packed but not listed, and that must give no finding.
  zvtest::WriteFile(dir / "lists/menus.txt", "LAND 64 48 3 100 backdrop\nDOORS 32 32 5 50 shutter\n"
                                             "GONE 32 32 1 50 black\n");
  const SMediaReport report =
      CheckMedia(SMediaCheck{(dir / "root").string(), (dir / "lists").string(), std::string()});
  // Takes the leading findings up to the first that does not speak of menus.ff. This small
  // installation lacks much else, and what is reported about that is ignored; the menu findings
  // have to come first in the report.
  const std::vector<std::string> menus(report.findings.begin(),
                                       std::find_if(report.findings.begin(), report.findings.end(),
                                                    [](const std::string& f)
                                                    { return f.find("menus.ff") == std::string::npos; }));
  EXPECT_EQ(menus, (std::vector<std::string>{"menus.ff DOORS.SMK has 4 frames, its list says 5",
                                             "menus.ff lacks GONE.SMK"}))
      << FirstFinding(report);
}

TEST_F(ClipBuild, TheMediaCheckListsEveryChapterClipTheCampaignTableNamesAndTheFolderLacks)
{
  // The briefing folder holds one chapter's briefing; the list names it and
  // a victory never built, the table names those and a defeat no list names.
  zvtest::WriteFile(dir / "clips.txt", "HU1BRF 64 48 2 100 title race=0 motif=castle text=I\n");
  std::string error;
  ASSERT_TRUE(BuildClips(build, error)) << error;
  std::filesystem::create_directories(dir / "root/Briefing");
  // Only the briefing is put in place, so the other two clips of the table's row must be found
  // missing.
  std::filesystem::copy_file(dir / "out/HU1BRF.smk", dir / "root/Briefing/HU1BRF.smk");
  std::filesystem::create_directories(dir / "lists");
  zvtest::WriteFile(dir / "lists/briefings.txt", "HU1BRF 64 48 2 100 title race=0 motif=castle text=I\n"
                                                 "HU1WIN 64 64 12 100 victory race=0\n");
  std::filesystem::create_directories(dir / "root/Campaign");
  // Each heading gives a column's name, type and width, C for characters and N for a number.
  zvtest::WriteFile(dir / "CScen.csv",
                    "CAMP_ID:C:10,SCEN_NO:N:5,SCEN_ID:C:10,SMK_BRIEF:C:8,SMK_WIN:C:8,SMK_LOSE:C:8\n"
                    "C000CC0002,10,S102SC0001,HU1BRF,HU1WIN,HU1LOSE\n");
  ASSERT_TRUE(
      BuildDbfFromCsv((dir / "root/Campaign/CScen.dbf").string(), {(dir / "CScen.csv").string()}, error))
      << error;
  const SMediaReport report =
      CheckMedia(SMediaCheck{(dir / "root").string(), (dir / "lists").string(), std::string()});
  std::vector<std::string> briefings;
  // Finding the prefix at position 0 means the text starts with it. HU1WIN stands both in the list
  // and in the table, yet may be reported only once.
  std::copy_if(report.findings.begin(), report.findings.end(), std::back_inserter(briefings),
               [](const std::string& f) { return f.rfind("Briefing/", 0) == 0; });
  EXPECT_EQ(briefings,
            (std::vector<std::string>{"Briefing/HU1WIN.smk is missing", "Briefing/HU1LOSE.smk is missing"}))
      << FirstFinding(report);
}

TEST(MediaCheck, TheInstallationHoldsEveryClipVideoAndSoundThatIsNamed)
{
  // Runs on the built installation, so that must exist first. The battle list is taken from the
  // build folder, while the other lists come from the sources.
  const SMediaReport report =
      CheckMedia(SMediaCheck{zvtest::RootDir().string(), (zvtest::SourceDir() / "Content/Clips").string(),
                             (zvtest::BinaryDir() / "Content/Clips/battle.txt").string()});
  EXPECT_TRUE(report.findings.empty())
      << report.findings.size() << " findings, the first: " << FirstFinding(report);
  // The battle's own sounds, which no table names.
  const CWdbIndex battle((zvtest::RootDir() / "Sounds1/battle.wdb").string().c_str());
  for (const char* name :
       {CKelUnitImgs::GetUpgradeSound(), CKelUnitImgs::GetParalyzeSound(), CKelUnitImgs::GetUnparalyzeSound(),
        CKelUnitImgs::GetPetrifySound(), CKelUnitImgs::GetUnpetrifySound()})
    EXPECT_TRUE(battle.HasName(name)) << name;
}
