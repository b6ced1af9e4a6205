// The campaign chapters' clips: each chapter's scene read from its own map,
// painted for its briefing, victory and defeat, and the media check that
// refuses two chapters' clips showing one picture.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ChapterScene.h"
#include "Content/Art/ClipPainter.h"
#include "Content/Check/ChapterClipCheck.h"
#include "Content/Media/ChapterStory.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/ClipList.h"
#include "Content/Tables/DbfTools.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::string Scenarios()
{
  return (zvtest::SourceDir() / "Content/Scenarios").string();
}

std::string Items()
{
  return (zvtest::SourceDir() / "Content/Globals/GItem.csv").string();
}

// The last frame of a clip line painted as the clip builder paints it.
SClipPicture LastFrame(const std::string& line)
{
  SClipSpec clip;
  std::string reason;
  EXPECT_TRUE(ParseClipLine(line, clip, reason)) << line << ": " << reason;
  SRgbaPicture painted;
  EXPECT_TRUE(PaintClipFrame(clip, clip.frames - 1, Scenarios(), painted, reason)) << line << ": " << reason;
  SClipPicture picture{painted.width, painted.height, {}};
  for (std::size_t i = 0; i + 4 <= painted.rgba.size(); i += 4)
    picture.rgb.insert(picture.rgb.end(), {painted.rgba[i], painted.rgba[i + 1], painted.rgba[i + 2]});
  return picture;
}
}

// What each chapter's map tells its clips: the ground it is made of, the
// goal, its defenders and the ruin's prize.
TEST(ChapterStory, TheSceneIsReadFromTheChaptersOwnMap)
{
  const struct
  {
    const char* story;
    int race;
    int foeRace;
    EChapterGround ground;
    EChapterGoal goal;
    EChapterPrize prize;
    EChapterFigure firstGuard;
  } cases[] = {
      {"campaign2_1.scen", 0, 3, EChapterGround::kWater, EChapterGoal::kVillage, EChapterPrize::kNone,
       EChapterFigure::kOrc},
      {"campaign2_2.scen", 0, 2, EChapterGround::kMixed, EChapterGoal::kRuin, EChapterPrize::kBanner,
       EChapterFigure::kBrute},
      {"campaign3_2.scen", 1, 3, EChapterGround::kMountain, EChapterGoal::kRuin, EChapterPrize::kArmour,
       EChapterFigure::kBrute},
      {"campaign4_3.scen", 2, 3, EChapterGround::kOpen, EChapterGoal::kBand, EChapterPrize::kNone,
       EChapterFigure::kLeader},
      {"campaign5_4.scen", 3, 1, EChapterGround::kForest, EChapterGoal::kCapital, EChapterPrize::kNone,
       EChapterFigure::kGuardian},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.story);
    SChapterScene scene;
    std::string error;
    ASSERT_TRUE(ReadChapterScene(Scenarios() + "/" + c.story, Items(), scene, error)) << error;
    EXPECT_EQ(scene.race, c.race);
    EXPECT_EQ(scene.foeRace, c.foeRace);
    EXPECT_EQ(scene.ground, c.ground);
    EXPECT_EQ(scene.goal, c.goal);
    EXPECT_EQ(scene.prize, c.prize);
    ASSERT_FALSE(scene.guards.empty());
    EXPECT_EQ(scene.guards.front().kind, c.firstGuard);
  }
  SChapterScene scene;
  std::string error;
  EXPECT_FALSE(ReadChapterScene(Scenarios() + "/nowhere.scen", Items(), scene, error));
  EXPECT_NE(error.find("nowhere.scen"), std::string::npos) << error;
}

// Two chapters' clips of one moment show two scenes; the same scene under a
// numeral of its own, as the briefings were, counts as one picture.
TEST(ChapterClips, EachChapterPaintsItsOwnSceneAndANumeralMakesNoSceneOfItsOwn)
{
  const std::string items = " items=../Globals/GItem.csv";
  for (const char* moment : {"briefing", "won", "lost"})
  {
    SCOPED_TRACE(moment);
    const std::string size = std::string(moment) == "briefing" ? "320 200 24" : "64 64 12";
    const std::string head = "CLIP " + size + " 100 chapter moment=" + moment + items + " story=";
    const double apart =
        ClipPictureDifference(LastFrame(head + "campaign2_1.scen"), LastFrame(head + "campaign3_1.scen"));
    EXPECT_GE(apart, kClipAlikeShare);
  }
  const double numerals =
      ClipPictureDifference(LastFrame("A 320 200 24 100 title race=0 motif=castle text=I"),
                            LastFrame("B 320 200 24 100 title race=0 motif=castle text=II"));
  EXPECT_LT(numerals, kClipAlikeShare);
  SClipSpec clip;
  SRgbaPicture picture;
  std::string reason;
  ASSERT_TRUE(
      ParseClipLine("C 64 64 2 100 chapter story=campaign2_1.scen moment=dawn" + items, clip, reason));
  EXPECT_FALSE(PaintClipFrame(clip, 0, Scenarios(), picture, reason));
  EXPECT_EQ(reason, "unknown moment 'dawn'");
}

// Where clipbuild has the units' own figures, a chapter's defenders stand as
// them, each by its unit type, in the hour's light; without them they are
// drawn by their kind.
TEST(ChapterClips, TheDefendersStandAsTheirUnitsOwnFigures)
{
  SChapterScene scene;
  std::string error;
  ASSERT_TRUE(ReadChapterScene(Scenarios() + "/campaign2_1.scen", Items(), scene, error)) << error;
  ASSERT_FALSE(scene.guards.empty());
  // A figure of pure magenta for every defender's unit type, a man's height.
  UnitFigureBank figures;
  for (const SChapterFigure& guard : scene.guards)
  {
    EXPECT_EQ(guard.unit.rfind("G000UU", 0), 0u) << guard.unit;
    SRgbaPicture figure = MakePicture(20, 56);
    for (int y = 0; y < figure.height; ++y)
      for (int x = 0; x < figure.width; ++x)
        PutPixel(figure, x, y, {255, 0, 255});
    figures.emplace(guard.unit, figure);
  }
  const auto magenta = [&](const UnitFigureBank* bank, const char* moment)
  {
    SClipSpec clip;
    std::string reason;
    EXPECT_TRUE(ParseClipLine(std::string("C 320 200 4 100 chapter story=campaign2_1.scen "
                                          "items=../Globals/GItem.csv moment=") +
                                  moment,
                              clip, reason));
    SRgbaPicture picture;
    EXPECT_TRUE(PaintClipFrame(clip, clip.frames - 1, Scenarios(), picture, reason, bank)) << reason;
    int count = 0;
    for (std::size_t i = 0; i + 4 <= picture.rgba.size(); i += 4)
      count += picture.rgba[i + 1] * 3 < picture.rgba[i] && picture.rgba[i] > 60 &&
                       std::abs(picture.rgba[i] - picture.rgba[i + 2]) < 12
                   ? 1
                   : 0;
    return count;
  };
  for (const char* moment : {"briefing", "lost"})
  {
    SCOPED_TRACE(moment);
    // Each defender a figure of a few dozen pixels at least.
    EXPECT_GT(magenta(&figures, moment), 40 * static_cast<int>(scene.guards.size()));
    EXPECT_EQ(magenta(nullptr, moment), 0);
  }
}

// The media check names two chapters whose victories show one picture, and
// passes chapters whose clips show their own scenes.
TEST(ChapterClips, TheMediaCheckRefusesTwoChaptersClipsWithOnePicture)
{
  zvtest::TempDir dir;
  // The chapters' maps and the item table beside the list, as the build
  // keeps them beside theirs.
  for (const char* story : {"campaign2_1.scen", "campaign2_2.scen"})
    std::filesystem::copy_file(zvtest::SourceDir() / "Content/Scenarios" / story, dir / story);
  std::filesystem::copy_file(Items(), dir / "GItem.csv");
  zvtest::WriteFile(dir / "clips.txt",
                    "HU1WIN 64 64 3 100 victory race=0\n"
                    "HU2WIN 64 64 3 100 victory race=0\n"
                    "HU1LOSE 64 64 3 100 chapter story=campaign2_1.scen items=GItem.csv moment=lost\n"
                    "HU2LOSE 64 64 3 100 chapter story=campaign2_2.scen items=GItem.csv moment=lost\n");
  SClipBuild build;
  build.palette = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string();
  build.list = (dir / "clips.txt").string();
  build.folder = (dir / "root/Briefing").string();
  build.sheet = (dir / "sheet.png").string();
  std::string error;
  ASSERT_TRUE(BuildClips(build, error)) << error;
  std::filesystem::create_directories(dir / "root/Campaign");
  zvtest::WriteFile(dir / "CScen.csv",
                    "CAMP_ID:C:10,SCEN_NO:N:5,SCEN_ID:C:10,SMK_BRIEF:C:8,SMK_WIN:C:8,SMK_LOSE:C:8\n"
                    "C000CC0002,10,S102SC0001,,HU1WIN,HU1LOSE\n"
                    "C000CC0002,20,S102SC0002,,hu2win,HU2LOSE\n");
  ASSERT_TRUE(
      BuildDbfFromCsv((dir / "root/Campaign/CScen.dbf").string(), {(dir / "CScen.csv").string()}, error))
      << error;
  std::vector<std::string> findings;
  CheckChapterClips((dir / "root").string(), findings);
  EXPECT_EQ(findings, std::vector<std::string>{"Briefing/HU1WIN.smk and HU2WIN.smk show one picture"});
}

// The skirmishes' clips tell no chapter's story: before and after every
// skirmish map they show a field of their own, not the first chapter's
// village nor any other chapter's scene.
TEST(ChapterClips, TheSkirmishesShowAFieldOfTheirOwn)
{
  const std::string items = " items=../Globals/GItem.csv";
  for (const char* moment : {"briefing", "won", "lost"})
  {
    SCOPED_TRACE(moment);
    const std::string size = std::string(moment) == "briefing" ? "320 200 24" : "64 64 12";
    const SClipPicture skirmish = LastFrame("SKIR " + size + " 100 skirmish moment=" + moment);
    for (const char* story : {"campaign1_1.scen", "campaign2_1.scen", "campaign4_3.scen"})
    {
      const SClipPicture chapter =
          LastFrame("CH " + size + " 100 chapter moment=" + std::string(moment) + items + " story=" + story);
      EXPECT_GE(ClipPictureDifference(skirmish, chapter), kClipAlikeShare) << story;
    }
  }
  SClipSpec clip;
  SRgbaPicture picture;
  std::string reason;
  ASSERT_TRUE(ParseClipLine("S 64 64 2 100 skirmish moment=noon", clip, reason)) << reason;
  EXPECT_FALSE(PaintClipFrame(clip, 0, Scenarios(), picture, reason));
  EXPECT_EQ(reason, "unknown moment 'noon'");
}
