#pragma once

#include <cstddef>

// The program's string resources: texts by number, given by each program at
// start-up from a table in its code.
struct StringResource
{
  unsigned id;
  const char* text; // Windows-1252
};

// Replaces the table; the table must outlive its use.
void SetStringResources(const StringResource* table, std::size_t count);

// Copies the text of the id into the buffer, cut to size - 1 characters and
// terminated; answers the characters copied, 0 for an unknown id.
int LoadStringResource(unsigned id, char* buffer, int size);
