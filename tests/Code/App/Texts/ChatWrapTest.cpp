#include "App/Texts/ChatWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Seven pixels a character.
int ChatWrapSevenEach(const std::string& text)
{
  return static_cast<int>(text.size()) * 7;
}
}

TEST(ChatWrap, ALongLineBreaksAtItsLastBlankThatFitsAndAWordTooLongIsCut)
{
  struct Case
  {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 70, {}},
      {"short", 70, {"short"}},
      {"ten chars!", 70, {"ten chars!"}},
      {"The code DARKNESSFALLS was used.", 105, {"The code", "DARKNESSFALLS", "was used."}},
      {"The code DARKNESSFALLSONMAPS was used.", 105, {"The code", "DARKNESSFALLSON", "MAPS was used."}},
      {"two  blanks between", 70, {"two", "blanks", "between"}},
      {"abc", 1, {"a", "b", "c"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapChatLine(c.text, c.width, ChatWrapSevenEach), c.lines) << c.text << " in " << c.width;
}
