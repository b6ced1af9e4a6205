/*
 * Checks the wrapping of chat lines and the shortening of names, with a made-up measure in place
 * of a font so that widths can be worked out by hand.
 */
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
  // A width of 105 holds 15 characters: "DARKNESSFALLS was" has 17 and breaks at the blank, and
  // the longer word is cut after 15. A width below one character still takes one a line.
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

// A name and its mark in a width: whole when it fits, else the name cut
// with "..." (never after a blank) and the mark whole.
TEST(ChatWrap, ANameTooLongForItsRowIsCutBeforeItsMark)
{
  struct Case
  {
    const char* name;
    const char* mark;
    int width;
    const char* shown;
  };
  // At 189 there is room for 27 characters: the mark takes 11 and the dots 3, leaving 13 for
  // "Zhaleth Ember". At 84 only one is left beside the mark, too few for the dots, so the name
  // goes entirely.
  const Case cases[] = {
      {"Edda", " (waiting)", 140, "Edda (waiting)"},
      {"Zhaleth Emberborn", " (computer)", 196, "Zhaleth Emberborn (computer)"},
      {"Zhaleth Emberborn", " (computer)", 189, "Zhaleth Ember... (computer)"},
      {"Zhaleth Emberborn", " (computer)", 154, "Zhaleth... (computer)"},
      {"Zhaleth Emberborn", "", 70, "Zhaleth..."},
      {"Zhaleth", " (computer)", 84, " (computer)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitNameAndMark(c.name, c.mark, c.width, ChatWrapSevenEach), c.shown)
        << c.name << " in " << c.width;
}
