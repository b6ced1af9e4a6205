/*
 * Tests three small helpers on their own: a tree from strings to numbers, a coding of bytes as
 * printable text, and a millisecond timer. The coding is checked against a known text first and
 * then by encoding and decoding back.
 */
#include "Base/FunctionTimer.h"
#include "Base/Strings/BinaryText.h"
#include "Base/Strings/CStringTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StringTree, InsertFindAndClear)
{
  CStringTree tree;
  EXPECT_TRUE(tree.Insert("NAME_TXT", 1));
  EXPECT_TRUE(tree.Insert("NAME", 2));
  EXPECT_TRUE(tree.Insert("", 3));
  EXPECT_TRUE(tree.Insert("\xC9TAT", 4)); // a byte above 0x7F sorts below ASCII
  // A key already present is refused and keeps its value; the loop below still finds 2 for NAME.
  EXPECT_FALSE(tree.Insert("NAME", 9));
  EXPECT_FALSE(tree.Insert(nullptr, 9));
  int value = 0;
  for (auto [key, expected] : {std::pair{"NAME_TXT", 1}, {"NAME", 2}, {"", 3}, {"\xC9TAT", 4}})
  {
    EXPECT_TRUE(tree.Find(key, &value)) << key;
    EXPECT_EQ(value, expected);
  }
  EXPECT_FALSE(tree.Find("NAM", &value));
  EXPECT_FALSE(tree.Find("NAME_", nullptr));
  EXPECT_TRUE(tree.Find("NAME", nullptr));
  CStringTree copy(tree);
  tree.Clear();
  EXPECT_TRUE(tree.IsEmpty());
  EXPECT_FALSE(tree.Find("NAME", &value));
  EXPECT_TRUE(copy.Find("NAME_TXT", &value));
  EXPECT_EQ(value, 1);
}

TEST(StringTree, ManySortedKeys)
{
  CStringTree tree;
  // The keys arrive in rising order, which would turn a tree without balancing into a chain 5000
  // nodes deep.
  for (int i = 0; i < 5000; ++i)
  {
    ASSERT_TRUE(tree.Insert(std::to_string(100000 + i).c_str(), i));
  }
  int value = 0;
  EXPECT_TRUE(tree.Find("104321", &value));
  EXPECT_EQ(value, 4321);
}

TEST(BinaryText, EncodesSixBitsPerCharacter)
{
  char text[16];
  int length = 0;
  EncodeBinaryText(text, &length, reinterpret_cast<const uint8_t*>("abc"), 3);
  EXPECT_EQ(length, 5);
  // The 24 bits of "abc" split into 24, 22, 9 and 35; adding 33 to each gives the characters 9, 7,
  // * and D. The length of 5 includes the closing zero.
  EXPECT_STREQ(text, "97*D");
  // Sizes are the bits divided by six, rounded up, plus the zero: 4 bytes are 32 bits, so 6
  // characters and 1.
  for (auto [count, size] : {std::pair{0, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 7}})
  {
    EXPECT_EQ(EncodedBinaryTextSize(count), size) << count;
  }
}

TEST(BinaryText, DecodesBackAllByteValues)
{
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 256; ++i)
  {
    bytes.push_back(uint8_t(255 - i));
  }
  for (int count : {1, 2, 3, 4, 256})
  {
    std::vector<char> text(EncodedBinaryTextSize(count));
    int length = 0;
    EncodeBinaryText(text.data(), &length, bytes.data(), count);
    for (int i = 0; i + 1 < length; ++i)
    {
      EXPECT_GE(text[i], 33);
      EXPECT_LE(text[i], 96);
    }
    EXPECT_EQ(text[length - 1], 0);
    std::vector<uint8_t> back(count + 1);
    int decoded = 0;
    DecodeBinaryText(back.data(), &decoded, text.data(), length - 1);
    EXPECT_EQ(decoded, count);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + count, back.begin())) << count;
  }
  uint8_t out[8];
  int decoded = 0;
  DecodeBinaryText(out, &decoded, "\x01\xff", 2); // damaged text: still bounded
  // Two characters carry 12 bits, enough for one whole byte.
  EXPECT_EQ(decoded, 1);
}

TEST(FunctionTimer, MeasuresMilliseconds)
{
  FunctionTimer timer("blit");
  EXPECT_STREQ(timer.GetName(), "blit");
  int elapsed = timer.Stop();
  EXPECT_GE(elapsed, 0);
  EXPECT_LT(elapsed, 1000);
  EXPECT_EQ(timer.GetElapsed(), elapsed);
  timer.Restart();
  EXPECT_EQ(timer.GetElapsed(), 0);
  std::string longName(400, 'n');
  FunctionTimer named(longName.c_str());
  // The timer keeps 256 characters of a longer name.
  EXPECT_EQ(std::string(named.GetName()).size(), 256u);
}
