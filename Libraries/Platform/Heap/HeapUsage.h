#pragma once

#include <cstddef>

// The general heap of the process as the C library reports it.
struct HeapUsage
{
  std::size_t arenaBytes = 0;   // bytes the heap holds from the system
  std::size_t inUseBytes = 0;   // bytes handed out, large mappings included
  std::size_t mappedBlocks = 0; // blocks served by their own mapping
};

HeapUsage GetHeapUsage();
