/*
 * Formats memory figures as text and passes them to the caller's log between a start and an end
 * marker. The general heap comes first, then one line for each pool that CHeapPool::ForEach
 * reports, and each of the two sections closes with its own total.
 */
#include "Base/Containers/MemoryLog.h"

#include "Base/CLogFile.h"
#include "Platform/Heap/CHeapPool.h"
#include "Platform/Heap/HeapUsage.h"

#include <cstdio>

namespace
{
// Rounds down to whole kilobytes: 2047 bytes give 1, and anything below 1024 gives 0.
unsigned Kb(std::size_t bytes)
{
  return static_cast<unsigned>(bytes / 1024);
}

void WriteHeaps(CLogFile& log)
{
  char line[160];
  log.WriteLine("Heap Walk...");
  // One general heap: in-use bytes and the blocks that have a mapping of
  // their own (the C library does not count its other blocks).
  const HeapUsage heap = GetHeapUsage();
  std::snprintf(line, sizeof line, "%sHeap handle: 0x%07X size: %5uk alloc: %8u", "*", 0u,
                Kb(heap.inUseBytes), static_cast<unsigned>(heap.mappedBlocks));
  log.WriteLine(line);
  std::snprintf(line, sizeof line, "Total: %uk\n", Kb(heap.inUseBytes));
  log.WriteLine(line);
}

void WritePools(CLogFile& log)
{
  char line[200];
  log.WriteLine("Pool list...");
  std::size_t totalUsed = 0;
  CHeapPool::ForEach(
      [&](const CHeapPool::Usage& pool)
      {
        std::snprintf(line, sizeof line, "%sPool handle: 0x%07llX size: %5uk used: %8u alloc: %8u page: %2uk",
                      " ", static_cast<unsigned long long>(pool.handle), Kb(pool.size),
                      static_cast<unsigned>(pool.used), static_cast<unsigned>(pool.allocations),
                      pool.pageSize / 1024);
        log.WriteLine(line);
        // Sums raw bytes and converts once after the walk, so fractions are not lost per pool: two
        // pools using 600 bytes each total 1k, not 0k.
        totalUsed += pool.used;
      });
  std::snprintf(line, sizeof line, "Total: %uk\n", Kb(totalUsed));
  log.WriteLine(line);
}
}

void WriteMemoryLog(CLogFile& log)
{
  log.WriteLine("\n---- Start of memory log ----\n");
  WriteHeaps(log);
  WritePools(log);
  log.WriteLine("\n---- End of memory log ----\n");
}
