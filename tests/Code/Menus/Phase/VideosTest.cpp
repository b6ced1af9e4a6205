/*
 * Checks how the menus' videos are found and handed out. The first test gives the store an opener
 * that records each request and finds nothing, which shows what is opened, how and how often. The
 * second opens the built clip file and walks both name lists, then opens the full-screen movies
 * straight from their folder.
 */
#include "Menus/Phase/CMenuVideos.h"

#include "Base/Settings/SettingsPaths.h"
#include "Engine/Video/CSmackAnim.h"
#include "Engine/Video/CSmackMovie.h"
#include "ImgLib/ImgLibPools.h"
#include "Menus/Start/MenuClipFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

TEST(MenuVideos, EachNameIsOpenedOnceWhenFirstAskedForWithItsDrawingAndMissingOnesAreNull)
{
  std::vector<std::string> opaque, transparent, log;
  CMenuVideos videos(
      [&](const std::string& record, bool clear)
      {
        (clear ? transparent : opaque).push_back(record);
        // Null tells the store that the clip is missing, so every Get below fails and the count
        // stays at 0.
        return nullptr;
      },
      [&](const std::string& line) { log.push_back(line); });
  // Nothing is opened before a screen asks.
  EXPECT_TRUE(opaque.empty() && transparent.empty());
  for (const char* name : {"noir", "noir", "intlord", "intdal01", "intdal01", "huface4"})
    EXPECT_EQ(videos.Get(name), nullptr) << name;
  // A name of neither list is not looked for in the clips.
  EXPECT_EQ(videos.Get("unknown"), nullptr);
  EXPECT_EQ(opaque, (std::vector<std::string>{"noir.smk", "intlord.smk", "huface4.smk"}));
  EXPECT_EQ(transparent, (std::vector<std::string>{"intdal01.smk"}));
  EXPECT_EQ(videos.GetCount(), 0u);
  // Seven requests give five lines: the repeats of noir and intdal01 are silent, so a miss is
  // remembered, and unknown is logged though the opener was never asked for it.
  EXPECT_EQ(log, (std::vector<std::string>{"Menus: video 'noir' missing from the menu clips\n",
                                           "Menus: video 'intlord' missing from the menu clips\n",
                                           "Menus: video 'intdal01' missing from the menu clips\n",
                                           "Menus: video 'huface4' missing from the menu clips\n",
                                           "Menus: video 'unknown' missing from the menu clips\n"}));
}

TEST(MenuVideos, TheBuiltClipsHoldEveryClipAndVideoTheMenusAskFor)
{
  // The pools exist before the first clip is opened, and the inner block destroys the store before
  // they are released.
  ImgLibPools::Create();
  {
    std::vector<std::string> log;
    CMenuVideos videos(MenuClipOpener((zvtest::RootDir() / "Interf/menus.ff").string()),
                       [&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(videos.GetCount(), 0u);
    for (const std::set<std::string>* names : {&CMenuVideos::OpaqueNames(), &CMenuVideos::TransparentNames()})
      for (const std::string& name : *names)
      {
        CSmackAnim* clip = videos.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        // The loop holds the lists by address, so comparing pointers tells which list the name
        // came from.
        EXPECT_EQ(clip->IsTransparent(), names == &CMenuVideos::TransparentNames()) << name;
        EXPECT_EQ(clip->GetFrame(), 0) << name;
      }
    EXPECT_EQ(videos.GetCount(), CMenuVideos::OpaqueNames().size() + CMenuVideos::TransparentNames().size());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    // The backgrounds fill the menus' screen.
    EXPECT_EQ(videos.Get("dalfix01")->GetSize().width, 640);
    EXPECT_EQ(videos.Get("dalfix01")->GetSize().height, 480);
    // A clip asked for again is the same one, back at its first frame.
    CSmackAnim* background = videos.Get("dalfix01");
    // Moves the clip off its first frame, so that frame 0 below shows the rewind done by Get.
    background->NextFrame(true);
    background->NextFrame(true);
    EXPECT_EQ(videos.Get("dalfix01"), background);
    EXPECT_EQ(background->GetFrame(), 0);
  }
  // The full-screen videos the start and the main menu play.
  for (const char* name : {"Intro", "intro", "credits"})
  {
    CSmackMovie movie(
        ComposePath((zvtest::RootDir() / "Video").string(), std::string(name) + ".smk").c_str());
    EXPECT_TRUE(movie.IsOpen()) << name;
  }
  ImgLibPools::Release();
}
