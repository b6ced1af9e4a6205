#pragma once

#include <cstdint>

class CDisplayDIB;
class CDisplayMemory;

// Makers of off-screen surfaces; the caller owns the result.
CDisplayDIB* CreateDisplayDIB(int width, int height);
CDisplayMemory* CreateDisplayMemory(int width, int height);
// The palette (256 screen-order entries) of every DIB surface made from now
// on; black until set, and null changes nothing.
void SetDefaultPalette(const uint8_t* screenEntries);
