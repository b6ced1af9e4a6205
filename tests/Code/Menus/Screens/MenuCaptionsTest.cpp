#include "Menus/Screens/MenuCaptions.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

// The captions the menus fill are the ones the interface bindings list with
// their texts, where the content check finds their text boxes in the scripts
// and measures each text in its box in every language: a caption the code
// fills but the bindings lack is never measured, and one the bindings list
// but the code forgets stays blank on the screen.
TEST(MenuCaptions, TheMenusFillExactlyTheCaptionsTheBindingsListWithTheirTexts)
{
  std::ifstream in(zvtest::SourceDir() / "Content/Interface/Bindings.txt");
  ASSERT_TRUE(in.good());
  using Captions = std::set<std::pair<std::string, std::string>>;
  std::map<std::string, Captions> listed;
  for (std::string line; std::getline(in, line);)
  {
    std::istringstream words(line);
    std::string script, dialog, control, text;
    if (words >> script >> dialog >> control >> text && script == "Menus")
      listed[dialog].insert({control, text});
  }
  ASSERT_FALSE(listed.empty());
  for (const char* dialog : {"DLG_PROTOCOL", "DLG_SESSION", "DLG_HOST", "DLG_LOAD_SKIRMISH", "DLG_LOBBY"})
    EXPECT_TRUE(listed.count(dialog)) << dialog << " has no caption";
  for (const auto& [dialog, captions] : listed)
  {
    const auto filled = MenuCaptions(dialog.c_str());
    EXPECT_EQ(Captions(filled.begin(), filled.end()), captions) << dialog;
    EXPECT_EQ(filled.size(), captions.size()) << dialog << " fills a caption twice";
  }
  EXPECT_TRUE(MenuCaptions("DLG_MAIN_MENU").empty());
  EXPECT_TRUE(MenuCaptions(nullptr).empty());
}
