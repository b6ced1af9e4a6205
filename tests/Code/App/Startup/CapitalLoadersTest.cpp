/*
 * Checks which three paths the start-up hands to the installed opener, and that the opener's
 * answer becomes the result.
 */
#include "App/Startup/LoadCapitalLoaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CapitalLoaders, TheStartUpOpensTheThreeFilesOfTheirFoldersAndStopsWhenTheyDoNotOpen)
{
  EXPECT_TRUE(LoadCapitalLoaders("a", "b", "c", false)) << "without an opener there is nothing to open";
  for (const bool opens : {true, false})
  {
    std::vector<std::string> asked;
    SetCapitalLoadersOpener(
        [&](const std::string& images, const std::string& clips, const std::string& sounds)
        {
          asked = {images, clips, sounds};
          return opens;
        });
    EXPECT_EQ(LoadCapitalLoaders("/i1", "/i2", "/s2", false), opens);
    EXPECT_EQ(asked, (std::vector<std::string>{"/i1/capital.dbi", "/i2/capital.ff", "/s2/capital.wdb"}));
  }
  // The opener refers to variables of the loop above, so it must not stay installed after them.
  SetCapitalLoadersOpener({});
}
