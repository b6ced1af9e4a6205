#pragma once

#include <cstddef>

// One descriptor to wait on and what it became.
struct SocketWait
{
  int fd = -1;
  bool wantRead = false;
  bool wantWrite = false;
  bool readable = false;
  bool writable = false;
  bool broken = false; // error or hang-up: reading tells which
};

// Waits up to the time (milliseconds, -1 without limit) until one of the
// descriptors is ready, and fills in what each became. The number of ready
// descriptors; 0 on time-out or interruption, -1 on error.
int WaitSockets(SocketWait* waits, std::size_t count, int timeoutMs);
