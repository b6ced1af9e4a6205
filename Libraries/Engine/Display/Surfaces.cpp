/*
 * Makes off-screen surfaces and keeps the shared default palette that SetDefaultPalette overwrites
 * and CreateDisplayDIB passes to each new DIB surface. Memory surfaces are given only a size.
 */
#include "Engine/Display/Surfaces.h"

#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Palette/CPalette.h"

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
