#pragma once

#include <cstddef>
#include <cstdint>

// Whole transfers on a POSIX descriptor: they go on after short reads or
// writes and interrupted calls, and stop only at the end of the file or at an
// error. Each answers the bytes it moved. The "At" forms work at a file offset
// and leave the descriptor's position alone. Async-signal-safe.
std::size_t ReadFully(int fd, void* out, std::size_t size);
std::size_t WriteFully(int fd, const void* data, std::size_t size);
std::size_t ReadFullyAt(int fd, std::int64_t offset, void* out, std::size_t size);
std::size_t WriteFullyAt(int fd, std::int64_t offset, const void* data, std::size_t size);
