#include "Engine/Surfaces.h"

#include "Engine/CDisplayDIB.h"
#include "Engine/CDisplayMemory.h"
#include "Engine/CPalette.h"

#include <cstring>

namespace
{
uint8_t g_defaultPalette[CPalette::kBytes] = {};
}

CDisplayDIB* CreateDisplayDIB(int width, int height)
{
  return new CDisplayDIB(g_defaultPalette, width, height);
}

CDisplayMemory* CreateDisplayMemory(int width, int height)
{
  return new CDisplayMemory(width, height);
}

void SetDefaultPalette(const uint8_t* screenEntries)
{
  if (screenEntries)
  {
    std::memcpy(g_defaultPalette, screenEntries, sizeof(g_defaultPalette));
  }
}
