// The player name between the settings file's code page and the window's
// UTF-8.
#include "Config/Settings/NameText.h"
#include "Config/Settings/CConfigSettings.h"

#include <gtest/gtest.h>

#include <string>

TEST(ConfigNameText, ConvertsBetweenTheFileAndTheWindow)
{
  struct Case
  {
    std::string file;
    std::string window;
  } cases[] = {
      {"Ilse", "Ilse"},
      {"\xC9lan", "\xC3\x89lan"},                                           // É
      {"\x80 \x9F \xFF", "\xE2\x82\xAC \xC5\xB8 \xC3\xBF"},                 // € Ÿ ÿ
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // unused bytes keep their number
      {"", ""},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(NameText::ToUtf8(c.file), c.window) << c.file;
    EXPECT_EQ(NameText::FromUtf8(c.window), c.file) << c.file;
  }
  // Every byte comes back unchanged.
  std::string all;
  for (int b = 1; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(NameText::FromUtf8(NameText::ToUtf8(all)), all);
}

TEST(ConfigNameText, CharactersTheCodePageLacksBecomeQuestionMarks)
{
  struct Case
  {
    std::string window;
    std::string file;
  } cases[] = {
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"}, // two characters outside the code page
      {"a\xF0\x9F\x90\x89z", "a?z"},      // four bytes, one character
      {"a\xC3", "a?"},                    // cut short
      {"a\x80z", "a?z"},                  // a lone continuation byte
      {"a\xC3(z", "a?(z"},                // a lead without its continuation
      {"\xC0\xAF", "??"},                 // an overlong form
      {"\xF8z", "?z"},                    // no lead byte at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameText::FromUtf8(c.window), c.file) << c.window;
  // Fifteen characters of the window are fifteen bytes in the file.
  EXPECT_EQ(CConfigSettings::CutName(NameText::FromUtf8("\xC3\x89" + std::string(20, 'e'))),
            "\xC9" + std::string(14, 'e'));
}
