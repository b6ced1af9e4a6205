/*
 * Exercises the full-transfer helpers on a pipe, where data comes in pieces, and on a file, where
 * transfers at an offset must not disturb the descriptor's own position.
 */
#include "Platform/Os/DescriptorIo.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>

TEST(DescriptorIo, ReadFullyGathersShortReadsUntilTheEnd)
{
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::thread writer(
      [&]
      {
        for (const char* piece : {"ab", "cde", "f"})
        {
          WriteFully(ends[1], piece, std::char_traits<char>::length(piece));
          std::this_thread::yield();
        }
        ::close(ends[1]);
      });
  char buffer[16] = {};
  // Sixteen bytes are asked for and six are sent, so this returns only once the writer closes its
  // end.
  EXPECT_EQ(ReadFully(ends[0], buffer, sizeof buffer), 6u); // stops at the end
  writer.join();
  ::close(ends[0]);
  EXPECT_EQ(std::string(buffer), "abcdef");
  // An invalid descriptor moves nothing and yields a count of 0.
  EXPECT_EQ(ReadFully(-1, buffer, 4), 0u);
  EXPECT_EQ(WriteFully(-1, buffer, 4), 0u);
}

TEST(DescriptorIo, OffsetTransfersLeaveThePositionAlone)
{
  zvtest::TempDir dir;
  const int fd = ::open((dir / "data").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(WriteFully(fd, "0123456789", 10), 10u);
  EXPECT_EQ(WriteFullyAt(fd, 2, "xy", 2), 2u);
  char buffer[8] = {};
  EXPECT_EQ(ReadFullyAt(fd, 0, buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "01xy");
  EXPECT_EQ(ReadFullyAt(fd, 8, buffer, 8), 2u); // short at the end of the file
  // Still 10 from the first write, despite the transfers at offsets 2, 0 and 8.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 10);
  ::close(fd);
}
