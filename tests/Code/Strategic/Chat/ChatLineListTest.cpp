// The chat lines over the map: five at most, all gone ten seconds after the
// last one came, empty lines ignored.
#include "Strategic/Chat/CChatLineList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Texts(const CChatLineList& lines)
{
  std::vector<std::string> texts;
  for (int i = 0; i < lines.GetCount(); ++i)
    texts.emplace_back(lines.GetLine(i).text.c_str());
  return texts;
}

TEST(ChatLines, AddingKeepsTheLatestFiveInOrder)
{
  const struct
  {
    std::vector<const char*> added;
    std::vector<std::string> kept;
  } cases[] = {
      {{}, {}},
      {{"a"}, {"a"}},
      {{"a", "", "b"}, {"a", "b"}},
      {{"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
      {{"a", "b", "c", "d", "e", "f"}, {"b", "c", "d", "e", "f"}},
      {{"a", "b", "c", "d", "e", "f", "g", "h"}, {"d", "e", "f", "g", "h"}},
      {{"a", "b", "c", "d", "e", "f", nullptr}, {"b", "c", "d", "e", "f"}},
  };
  for (const auto& c : cases)
  {
    CChatLineList lines;
    std::uint32_t now = 1000;
    for (const char* text : c.added)
      lines.Add(nullptr, text, now += 100);
    EXPECT_EQ(Texts(lines), c.kept);
  }
}

// The lines go together 10 s after the last one, however old the others;
// an empty line does not keep them longer.
TEST(ChatLines, AllLinesExpireTogetherTenSecondsAfterTheLast)
{
  const struct
  {
    std::uint32_t at; // when the check is made
    int left;         // lines left then
  } cases[] = {
      {15000, 2},
      {17000, 2},
      {17001, 0},
  };
  for (const auto& c : cases)
  {
    CChatLineList lines;
    lines.Add(nullptr, "old", 1000);
    lines.Add(nullptr, "new", 7000);
    lines.Add(nullptr, "", 12000);
    EXPECT_EQ(lines.GetExpiry(), 17000u);
    EXPECT_EQ(lines.Expire(c.at), c.left) << c.at;
  }
}

TEST(ChatLines, ExpiryHoldsAcrossTheClocksWrap)
{
  CChatLineList lines;
  lines.Add(nullptr, "late", 0xFFFFF000u);
  EXPECT_EQ(lines.Expire(0xFFFFFF00u), 1);
  EXPECT_EQ(lines.Expire(0x00001000u), 1);
  EXPECT_EQ(lines.Expire(0x00002000u), 0);
}
}
