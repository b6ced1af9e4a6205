/*
 * Finds a text by scanning the current table from the front; with a repeated id the first entry
 * that has a text wins.
 */
#include "Base/Strings/StringResources.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
std::atomic<const StringResource*> g_table{nullptr};
std::atomic<std::size_t> g_count{0};
}

void SetStringResources(const StringResource* table, std::size_t count)
{
  g_count = 0;
  g_table = table;
  g_count = table ? count : 0;
}

int LoadStringResource(unsigned id, char* buffer, int size)
{
  if (!buffer || size <= 0)
    return 0;
  // Emptied before the search, so an unknown id leaves an empty text.
  buffer[0] = '\0';
  const StringResource* table = g_table;
  const std::size_t count = g_count;
  for (std::size_t i = 0; table && i < count; ++i)
  {
    if (table[i].id != id || !table[i].text)
      continue;
    // With a size of 4, "Hello" is cut to "Hel" and 3 is returned.
    const int length = static_cast<int>(std::min<std::size_t>(std::strlen(table[i].text), size - 1));
    std::memcpy(buffer, table[i].text, length);
    buffer[length] = '\0';
    return length;
  }
  return 0;
}
