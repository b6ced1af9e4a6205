/*
 * Moves whole buffers by repeating one system call through Transfer, which passes each step the
 * bytes already done, so that the buffer pointer, the remaining size and any file offset advance
 * together.
 */
#include "Platform/Os/DescriptorIo.h"

#include <unistd.h>

#include <cerrno>

namespace
{
// Calls step(done) until `size` bytes are moved; step answers what one
// system call moved.
template <class Step> std::size_t Transfer(std::size_t size, Step step)
{
  std::size_t done = 0;
  while (done < size)
  {
    const ssize_t n = step(done);
    // Nothing was moved, so the same step is tried again from the same place.
    if (n < 0 && errno == EINTR)
      continue;
    // End of file and errors both stop here; the caller sees only a count below size. For 100
    // bytes asked, 60 moved and then a 0, it is 60.
    if (n <= 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}
}

std::size_t ReadFully(int fd, void* out, std::size_t size)
{
  auto* p = static_cast<char*>(out);
  return Transfer(size, [&](std::size_t done) { return ::read(fd, p + done, size - done); });
}

std::size_t WriteFully(int fd, const void* data, std::size_t size)
{
  const auto* p = static_cast<const char*>(data);
  return Transfer(size, [&](std::size_t done) { return ::write(fd, p + done, size - done); });
}

std::size_t ReadFullyAt(int fd, std::int64_t offset, void* out, std::size_t size)
{
  auto* p = static_cast<char*>(out);
  return Transfer(size, [&](std::size_t done)
                  { return ::pread(fd, p + done, size - done, static_cast<off_t>(offset + done)); });
}

std::size_t WriteFullyAt(int fd, std::int64_t offset, const void* data, std::size_t size)
{
  const auto* p = static_cast<const char*>(data);
  return Transfer(size, [&](std::size_t done)
                  { return ::pwrite(fd, p + done, size - done, static_cast<off_t>(offset + done)); });
}
