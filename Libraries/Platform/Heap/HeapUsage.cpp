#include "Platform/Heap/HeapUsage.h"

#include <malloc.h>

HeapUsage GetHeapUsage()
{
  const struct mallinfo2 info = mallinfo2();
  HeapUsage usage;
  usage.arenaBytes = info.arena + info.hblkhd;
  usage.inUseBytes = info.uordblks + info.hblkhd;
  usage.mappedBlocks = info.hblks;
  return usage;
}
