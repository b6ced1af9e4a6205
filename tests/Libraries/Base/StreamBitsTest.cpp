/*
 * Moves bytes through one stream class in its three forms: a writer that grows its own buffer, a
 * writer over a fixed buffer and a reader. The same Serialize call copies in or out depending on
 * the form, and advances a position shared with Reserve, Skip and InPlace. A move is done whole or
 * not at all, so the tests check after each refusal that position, size and bytes stayed put. The
 * constructor's flag decides who frees the memory, which matters when a buffer passes from a
 * writer to a reader.
 */
#include "Base/Streams/CStreamBits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Writes `count` bytes of value `fill` in one Serialize call.
bool WriteBytes(CStreamBits& s, int count, uint8_t fill)
{
  // The count must not be negative, since it becomes an unsigned vector size.
  std::vector<uint8_t> bytes(std::size_t(count), fill);
  return s.Serialize(bytes.data(), count);
}
}

TEST(StreamBits, GrowthStepsTakeTheSmallestStepAboveTheNeed)
{
  // The step must be larger than the need, not equal to it: 1023 bytes fit in 1024, but 1024 bytes
  // take 4096. From 524288 on there is no larger step, and the write is refused.
  struct Case
  {
    int need;
    int capacity; // 0: no room can be made
  };
  const Case cases[] = {{1, 1024},        {1023, 1024},     {1024, 4096},    {4095, 4096},
                        {4096, 16384},    {16384, 65536},   {65536, 131072}, {131072, 262144},
                        {262144, 524288}, {524287, 524288}, {524288, 0},     {1000000, 0}};
  for (const Case& c : cases)
  {
    // A new stream for each case makes the capacity depend on this one need and not on earlier
    // growth.
    CStreamBits s;
    EXPECT_EQ(WriteBytes(s, c.need, 0xAB), c.capacity != 0) << c.need;
    EXPECT_EQ(s.GetCapacity(), c.capacity) << c.need;
    EXPECT_EQ(s.GetSize(), c.capacity ? c.need : 0) << c.need;
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

TEST(StreamBits, GrowingKeepsWhatWasWritten)
{
  CStreamBits s;
  for (int i = 0; i < 5000; ++i)
  {
    int32_t v = i * 7;
    ASSERT_TRUE(s.Serialize(&v, 4));
  }
  // 5000 values of 4 bytes make 20000, above the 16384 step, so the buffer has moved up through
  // 1024, 4096 and 16384 to 65536. Reading all values back shows that each move kept the contents.
  EXPECT_EQ(s.GetSize(), 20000);
  EXPECT_EQ(s.GetCapacity(), 65536);
  // The false leaves the memory with the writer, so s must outlive r.
  CStreamBits r(s.GetData(), s.GetSize(), false);
  for (int i = 0; i < 5000; ++i)
  {
    int32_t v = -1;
    ASSERT_TRUE(r.Serialize(&v, 4));
    ASSERT_EQ(v, i * 7);
  }
  uint8_t extra = 0;
  // The reader ends at the 20000 bytes it was given, although the block behind them is larger.
  EXPECT_FALSE(r.Serialize(&extra, 1));
}

TEST(StreamBits, FixedWriteStreamStopsAtItsCapacityAndKeepsItsState)
{
  uint8_t buffer[8] = {};
  // The stream is told of 6 of the 8 bytes; the last two stay zero unless a write runs over.
  CStreamBits s(buffer, 6);
  EXPECT_TRUE(s.IsWriting());
  EXPECT_FALSE(s.IsGrowable());
  uint32_t word = 0x04030201;
  EXPECT_TRUE(s.Serialize(&word, 4));
  EXPECT_FALSE(s.HasFailed());
  // 4 + 4 exceeds 6, so not even the two bytes that would fit are written. A later write of 2
  // still succeeds.
  EXPECT_FALSE(s.Serialize(&word, 4));
  EXPECT_TRUE(s.HasFailed()); // a writer can tell that its result was cut
  EXPECT_EQ(s.GetPosition(), 4);
  EXPECT_EQ(s.GetSize(), 4);
  uint16_t half = 0x0605;
  EXPECT_TRUE(s.Serialize(&half, 2));
  // The words land lowest byte first, which expects a little-endian machine.
  const uint8_t expected[8] = {1, 2, 3, 4, 5, 6, 0, 0};
  EXPECT_EQ(std::memcmp(buffer, expected, 8), 0);
  uint8_t one = 9;
  EXPECT_FALSE(s.Serialize(&one, 1));
  EXPECT_EQ(buffer[6], 0);

  // A null buffer has no room whatever capacity is claimed, and the stream does not start growing
  // instead.
  CStreamBits none(nullptr, 100);
  EXPECT_FALSE(none.Serialize(&one, 1));
  EXPECT_FALSE(none.Reserve(1));
}

TEST(StreamBits, ReadPastTheEndLeavesDestinationAndPosition)
{
  const uint8_t data[5] = {1, 2, 3, 4, 5};
  CStreamBits r(data, 5, false);
  EXPECT_TRUE(r.IsReading());
  uint8_t first[2] = {};
  ASSERT_TRUE(r.Serialize(first, 2));
  uint8_t dest[4] = {9, 9, 9, 9};
  // Only 3 bytes are left. Asking for 4 copies none of them, and the following read of 3 gets 3,
  // 4, 5.
  EXPECT_FALSE(r.Serialize(dest, 4));
  EXPECT_TRUE(r.HasFailed());
  EXPECT_EQ(dest[0], 9);
  EXPECT_EQ(dest[3], 9);
  EXPECT_EQ(r.GetPosition(), 2);
  EXPECT_EQ(r.GetSize(), 5); // the read stream's size is its length, whatever was read
  EXPECT_TRUE(r.Serialize(dest, 3));
  EXPECT_EQ(dest[2], 5);
  EXPECT_EQ(r.GetSize(), 5);
}

TEST(StreamBits, BadArgumentsMoveNothing)
{
  uint8_t byte = 0;
  CStreamBits w;
  EXPECT_FALSE(w.Serialize(nullptr, 4));
  EXPECT_FALSE(w.Serialize(&byte, 0));
  EXPECT_FALSE(w.Serialize(&byte, -3));
  // Refused calls must not allocate either.
  EXPECT_EQ(w.GetData(), nullptr);
  EXPECT_FALSE(w.Reserve(0));
  EXPECT_TRUE(w.HasFailed()); // only the move of four bytes from nowhere counts
  CStreamBits empty;
  EXPECT_FALSE(empty.Serialize(&byte, 0));
  EXPECT_FALSE(empty.HasFailed());
  // Null data makes the length 0, so the claimed 10 bytes can never be read.
  CStreamBits r(nullptr, 10, false);
  EXPECT_EQ(r.GetSize(), 0);
  EXPECT_FALSE(r.Serialize(&byte, 1));
  const uint8_t data[1] = {7};
  CStreamBits neg(data, -1, false);
  EXPECT_FALSE(neg.Serialize(&byte, 1));
}

TEST(StreamBits, ReserveAndSkipLeaveRoomForTheCaller)
{
  // Skip is Reserve under another name; both must behave alike.
  for (bool (CStreamBits::*room)(int) : {&CStreamBits::Reserve, &CStreamBits::Skip})
  {
    CStreamBits s;
    uint8_t head = 0x11;
    ASSERT_TRUE(s.Serialize(&head, 1));
    ASSERT_TRUE((s.*room)(2000));
    // 1 byte written plus 2000 reserved gives 2001, and the next step above that is 4096.
    EXPECT_EQ(s.GetPosition(), 2001);
    EXPECT_EQ(s.GetCapacity(), 4096);
    EXPECT_EQ(s.GetData()[0], 0x11);
    EXPECT_EQ(s.GetData()[2000], 0); // reserved room starts zeroed
    // The pointer is fetched again after the reservation because growing may have moved the block.
    // The room covers indexes 1 to 2000, so the tail lands at 2001.
    std::memset(s.GetData() + 1, 0x22, 2000);
    uint8_t tail = 0x33;
    ASSERT_TRUE(s.Serialize(&tail, 1));
    EXPECT_EQ(s.GetData()[2000], 0x22);
    EXPECT_EQ(s.GetData()[2001], 0x33);

    EXPECT_FALSE((s.*room)(0));
    EXPECT_FALSE((s.*room)(-5));
    // The largest growth on top of the 2002 bytes in use cannot be met, and the position must not
    // move.
    EXPECT_FALSE((s.*room)(CStreamBits::kMaxGrowth));
    EXPECT_EQ(s.GetPosition(), 2002);

    uint8_t buffer[10];
    CStreamBits fixed(buffer, 10);
    // A fixed buffer can be reserved to its last byte, but no further.
    EXPECT_TRUE((fixed.*room)(10));
    EXPECT_FALSE((fixed.*room)(1));

    CStreamBits r(buffer, 10, false);
    EXPECT_FALSE((r.*room)(1));
    EXPECT_EQ(r.GetPosition(), 0);
  }
}

TEST(StreamBits, AnUnownedGrowableBufferPassesToAnOwningReader)
{
  uint8_t* data = nullptr;
  int size = 0;
  {
    // Built with false, the writer leaves its block allocated when it is destroyed. Pointer and
    // size must be taken before that, and exactly one later owner has to free the block.
    CStreamBits w(false);
    uint32_t v = 0xDEADBEEF;
    ASSERT_TRUE(w.Serialize(&v, 4));
    data = w.GetData();
    size = w.GetSize();
  }
  CStreamBits r(data, size, true); // frees the block when it goes
  uint32_t v = 0;
  ASSERT_TRUE(r.Serialize(&v, 4));
  EXPECT_EQ(v, 0xDEADBEEFu);
}

TEST(StreamBits, InPlaceHandsOutTheNextBytesOrNothing)
{
  uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Case
  {
    const char* what;
    bool reading;
    bool growable;
    int before; // bytes moved first
    int length;
    bool given;
    bool failed;
  };
  const Case cases[] = {
      {"reader, all of it", true, false, 0, 8, true, false},
      {"reader, the rest", true, false, 3, 5, true, false},
      {"reader, one past the end", true, false, 3, 6, false, true},
      {"fixed writer, the rest", false, false, 6, 2, true, false},
      {"fixed writer, one past its room", false, false, 6, 3, false, true},
      {"growing writer, beyond its buffer", false, true, 6, 3000, true, false},
      {"growing writer, beyond its largest buffer", false, true, 0, CStreamBits::kMaxGrowth, false, true},
      {"no bytes", true, false, 0, 0, false, false},
      {"a negative length", false, false, 0, -4, false, false},
  };
  // A failure is recorded only for a positive length that does not fit: 3 + 5 fills the reader's 8
  // bytes, 3 + 6 fails, while lengths of 0 and -4 just give null.
  for (const Case& c : cases)
  {
    uint8_t target[8] = {};
    CStreamBits reader(bytes, 8, false);
    CStreamBits fixed(target, 8);
    CStreamBits growing;
    CStreamBits& s = c.reading ? reader : c.growable ? growing : fixed;
    uint8_t scratch[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // Serialize answers false for zero bytes, so cases that start at position 0 skip it.
    ASSERT_TRUE(c.before == 0 || s.Serialize(scratch, c.before)) << c.what;
    uint8_t* at = s.InPlace(c.length);
    EXPECT_EQ(at != nullptr, c.given) << c.what;
    EXPECT_EQ(s.HasFailed(), c.failed) << c.what;
    EXPECT_EQ(s.GetPosition(), c.before + (c.given ? c.length : 0)) << c.what;
    // GetData is read after InPlace, since 6 + 3000 bytes make the growing writer take a larger
    // block.
    if (at)
    {
      // The bytes lie in the stream's own buffer, right after the ones moved.
      EXPECT_EQ(at, s.GetData() + c.before) << c.what;
      if (c.reading)
      {
        EXPECT_EQ(at[0], bytes[c.before]) << c.what;
      }
      else
      {
        // Writing through the pointer must change the stream itself, not a copy.
        at[0] = 42;
        EXPECT_EQ(s.GetData()[c.before], 42) << c.what;
      }
    }
  }
}
