#pragma once

#include <cstdint>
#include <cstring>

// A 128-bit interface key in its usual field layout.
struct GUID
{
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};

using IID = GUID;

inline bool operator==(const GUID& a, const GUID& b)
{
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof(a.Data4)) == 0;
}
