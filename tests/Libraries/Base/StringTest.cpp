/*
 * Checks three string classes: one that grows on the heap or through a given allocator, one that
 * stores empty text as a null pointer, and one of fixed size that cuts what does not fit. Most
 * cases aim at the edges where a buffer is replaced: capacity steps, text taken from the string
 * being changed, and lengths that would overflow. Bad positions and lengths must throw and leave
 * the string usable. Comparisons work on unsigned bytes throughout.
 */
#include "Base/Containers/IKyAllocator.h"
#include "Base/Errors/os_length_error.h"
#include "Base/Errors/os_out_of_range.h"
#include "Base/Strings/easy_string.h"
#include "Base/Strings/ky_string.h"
#include "Base/Strings/quick_string.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Only exceptions of type E are caught; another type escapes and fails the test. The marker text
// differs from every expected message, so a missing throw shows up too.
template <class E, class F> std::string CaughtText(F action)
{
  try
  {
    action();
  }
  catch (const E& e)
  {
    return e.what();
  }
  return "<nothing thrown>";
}
}

TEST(KyString, CapacityGrowsInSixteens)
{
  ky_string s;
  EXPECT_EQ(s.Capacity(), 0u);
  EXPECT_STREQ(s.c_str(), "");
  s = "123456789012345";
  // Capacity is a multiple of 16 with room for the terminating zero: 15 + 1 fits 16, 16 + 1 needs
  // 32, and 32 + 1 needs 48.
  EXPECT_EQ(s.Capacity(), 16u);
  s = "1234567890123456";
  EXPECT_EQ(s.Capacity(), 32u);
  EXPECT_EQ(s.Length(), 16u);
  s.AppendFill('x', 16);
  EXPECT_EQ(s.Capacity(), 48u);
  EXPECT_EQ(s.Length(), 32u);
  EXPECT_EQ(s.c_str()[32], 0);
}

TEST(KyString, CompareByPositionAndCount)
{
  ky_string s("abc");
  // The rest of the string from the position is compared with the given count of characters. If
  // one is a prefix of the other, the longer is greater.
  EXPECT_EQ(s.Compare(0, "ab", 2), 1);
  EXPECT_EQ(s.Compare(0, "abcd", 4), -1);
  EXPECT_EQ(s.Compare(0, "abc", 3), 0);
  EXPECT_EQ(s.Compare(1, "bd", 2), -1);
  // A position equal to the length is valid and means an empty rest; one beyond it throws.
  EXPECT_EQ(s.Compare(3, "", 0), 0);
  EXPECT_EQ(ky_string("\xe9").Compare(0, "a", 1), 1); // bytes compare unsigned
  EXPECT_EQ(CaughtText<os_out_of_range>([&] { s.Compare(4, "a", 1); }), "out of range error");
}

TEST(KyString, FindSubstringReplaceErase)
{
  ky_string s("one two one");
  EXPECT_EQ(s.Find("one"), 0);
  EXPECT_EQ(s.Find("one", 1), 8);
  EXPECT_EQ(s.Find("three"), -1);
  EXPECT_EQ(s.Find("one", 11), -1);
  EXPECT_STREQ(s.Substring(4, 3).c_str(), "two");
  EXPECT_STREQ(s.Substring(8).c_str(), "one");
  EXPECT_EQ(CaughtText<os_out_of_range>([&] { s.Substring(12); }), "out of range error");

  s.Replace(4, 3, "three", 5);
  EXPECT_STREQ(s.c_str(), "one three one");
  s.Replace(0, 100, "x", 1); // the count is cut to the characters there are
  EXPECT_STREQ(s.c_str(), "x");
  // The position is checked even when nothing is removed or inserted: 2 lies past the length of 1.
  EXPECT_THROW(s.Replace(2, 0, "", 0), os_out_of_range);

  // Growing past the capacity keeps prefix and rest.
  ky_string g("abcdefghij");
  g.Replace(5, 0, "0123456789", 10);
  EXPECT_STREQ(g.c_str(), "abcde0123456789fghij");
  // 10 + 10 characters and the zero need 21 bytes, so the capacity goes from 16 to 32.
  EXPECT_EQ(g.Capacity(), 32u);
  // Without a count, Erase removes one character.
  g.Erase(0);
  EXPECT_STREQ(g.c_str(), "bcde0123456789fghij");
  // A replacement taken from the string itself.
  g.Replace(0, 4, g.c_str() + 4, 4);
  EXPECT_STREQ(g.c_str(), "01230123456789fghij");
}

TEST(KyString, SelfAppendAndCopies)
{
  ky_string s("abcdefghijkl");
  // 24 characters and the zero exceed the capacity of 16. The source sits in the old block, which
  // must live until the copy is done.
  s.AppendText(s.c_str(), s.Length()); // grows while reading itself
  EXPECT_STREQ(s.c_str(), "abcdefghijklabcdefghijkl");
  ky_string copy(s);
  copy += "!";
  EXPECT_STREQ(s.c_str(), "abcdefghijklabcdefghijkl");
  EXPECT_STREQ((copy + ky_string("?")).c_str(), "abcdefghijklabcdefghijkl!?");
  // The index of the terminating zero is already out of range for At.
  EXPECT_EQ(CaughtText<os_out_of_range>([&] { s.At(s.Length()); }), "out of range error");
}

TEST(KyString, LengthErrors)
{
  ky_string s("abc");
  // In 32 bits 3 + 0xFFFFFFFF wraps to 2, which would look like a small string, so the sum has to
  // be caught before it wraps.
  EXPECT_EQ(CaughtText<os_length_error>([&] { s.AppendFill('x', 0xFFFFFFFFu); }), "length error");
  EXPECT_STREQ(s.c_str(), "abc");
  // The source holds one character only, so the count must be refused before anything is read from
  // it.
  EXPECT_THROW(s.Replace(0, 0, "x", 0xFFFFFFFEu), os_length_error);
}

namespace
{
// Counts the blocks handed out and not yet returned, so 0 at the end means that nothing leaked.
struct CountingAllocator : IKyAllocator
{
  void* Allocate(size_t count, size_t elementSize, const void*) override
  {
    ++live;
    return std::calloc(count, elementSize);
  }
  void Free(void* block) override
  {
    --live;
    std::free(block);
  }
  int live = 0;
};
}

TEST(KyString, BuffersComeFromItsAllocator)
{
  CountingAllocator pool;
  {
    ky_string s(&pool);
    s = "short";
    s += " and now longer than sixteen";
    // The longer text needed a new block; a count of 1 shows that the first was given back.
    EXPECT_EQ(pool.live, 1);
    EXPECT_STREQ(s.c_str(), "short and now longer than sixteen");
    ky_string copy(s); // a copy lives on the general heap
    EXPECT_EQ(pool.live, 1);
  }
  // The inner scope has ended, so the destructor must have returned the last block to the pool.
  EXPECT_EQ(pool.live, 0);
}

TEST(EasyString, NullIsTheEmptyText)
{
  easy_string a("text");
  a = "";
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_STREQ(a.c_str(), "");
  easy_string b("other");
  b = a;
  EXPECT_EQ(b.Get(), nullptr);
  easy_string c("self");
  // The source is the string's own buffer, so freeing it before copying would lose the text.
  c = c.c_str();
  EXPECT_STREQ(c.c_str(), "self");
  const easy_string& self = c;
  c = self; // assignment to itself
  EXPECT_STREQ(c.c_str(), "self");
  easy_string moved(std::move(c));
  EXPECT_STREQ(moved.c_str(), "self");
  EXPECT_EQ(moved.Length(), 4u);
  EXPECT_TRUE(easy_string("a") < easy_string("b"));
  EXPECT_TRUE(easy_string() == easy_string(""));
}

TEST(QuickString, CutsAndOrdersBytewise)
{
  quick_string<8> name("LONGNAME123");
  // The 8 counts characters without the terminating zero, so "LONGNAME" fits whole and "123" is
  // dropped.
  EXPECT_STREQ(name.c_str(), "LONGNAME");
  EXPECT_EQ(name.Length(), 8);
  EXPECT_TRUE(quick_string<8>("ABC") < quick_string<8>("ABD"));
  // 0xC0 sorts after 'Z' as an unsigned byte; as a signed char it would be negative and come
  // first.
  EXPECT_TRUE(quick_string<8>("Z") < quick_string<8>("\xC0"));
  EXPECT_TRUE(quick_string<15>(nullptr).IsEmpty());
}
