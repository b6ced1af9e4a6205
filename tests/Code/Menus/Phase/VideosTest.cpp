#include "Menus/Phase/CMenuVideos.h"

#include <gtest/gtest.h>

#include <algorithm>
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
