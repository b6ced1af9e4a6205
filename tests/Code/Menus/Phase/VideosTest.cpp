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

TEST(MenuVideos, EveryNameIsAskedForOnceWithItsDrawingAndMissingOnesAreNull)
{
  std::vector<std::string> opaque, transparent, log;
  CMenuVideos videos(
      [&](const std::string& record, bool clear)
      {
        (clear ? transparent : opaque).push_back(record);
        return nullptr;
      },
      [&](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(opaque.size(), CMenuVideos::OpaqueNames().size());
  EXPECT_EQ(transparent.size(), 12u);
  EXPECT_NE(std::find(transparent.begin(), transparent.end(), "intdal01.smk"), transparent.end());
  EXPECT_NE(std::find(opaque.begin(), opaque.end(), "huface4.smk"), opaque.end());
  EXPECT_EQ(videos.GetCount(), 0u);
  EXPECT_EQ(videos.Get("noir"), nullptr);
  EXPECT_EQ(videos.Get("noir"), nullptr);
  EXPECT_EQ(videos.Get("intlord"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"Menus: video 'noir' missing from the menu clips\n",
                                           "Menus: video 'intlord' missing from the menu clips\n"}));
}

TEST(MenuVideos, TheBuiltClipsHoldEveryClipAndVideoTheMenusAskFor)
{
  ImgLibPools::Create();
  {
    std::vector<std::string> log;
    CMenuVideos videos(MenuClipOpener((zvtest::RootDir() / "Interf/menus.ff").string()),
                       [&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(videos.GetCount(), CMenuVideos::OpaqueNames().size() + CMenuVideos::TransparentNames().size());
    for (const std::set<std::string>* names : {&CMenuVideos::OpaqueNames(), &CMenuVideos::TransparentNames()})
      for (const std::string& name : *names)
      {
        CSmackAnim* clip = videos.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->IsTransparent(), names == &CMenuVideos::TransparentNames()) << name;
      }
    EXPECT_TRUE(log.empty()) << log.front();
    // The backgrounds fill the menus' screen.
    EXPECT_EQ(videos.Get("dalfix01")->GetSize().width, 640);
    EXPECT_EQ(videos.Get("dalfix01")->GetSize().height, 480);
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
