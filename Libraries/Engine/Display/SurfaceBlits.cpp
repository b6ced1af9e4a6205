/*
 * Copies, fills, remaps and clips rectangles of 8-bit pixels. Plain copies, transparent copies and
 * fills share one blitter handle, so OpenSharedBlitter must succeed before them; the remapping
 * functions use their own loops and work without it. Callers whose rectangle may leave the surface
 * run a clip function first and pass on the values it adjusted.
 */
#include "Engine/Display/SurfaceBlits.h"
#include "Base/Shell/CGlobalServices.h"

#include "Platform/Video/SmackBlit.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace
{
HSMACKBLIT g_blitter = nullptr;

// The blitter takes unsigned values; a negative one would address far
// outside the surface, so such calls do nothing.
bool AllNonNegative(std::initializer_list<int> values)
{
  for (int value : values)
  {
    if (value < 0)
    {
      return false;
    }
  }
  return true;
}

uint32_t U(int value)
{
  return static_cast<uint32_t>(value);
}
}

bool OpenSharedBlitter()
{
  // Opening again keeps the handle already held, and the closing callback is registered only when
  // a new one was opened.
  if (!g_blitter)
  {
    g_blitter = SmackBlitOpen(1);
    if (g_blitter)
      CGlobalServices::Started("SharedBlitter", &CloseSharedBlitter);
  }
  return g_blitter != nullptr;
}

void CloseSharedBlitter()
{
  SmackBlitClose(g_blitter);
  g_blitter = nullptr;
}

HRESULT BlitSurface(uint8_t* dest, int destPitch, int destX, int destY, const uint8_t* source,
                    int sourcePitch, int sourceX, int sourceY, int width, int height)
{
  if (!g_blitter || !AllNonNegative({destPitch, destX, destY, sourcePitch, sourceX, sourceY, width, height}))
  {
    return E_FAIL;
  }
  SmackBlit(g_blitter, dest, U(destPitch), U(destX), U(destY), source, U(sourcePitch), U(sourceX), U(sourceY),
            U(width), U(height));
  return S_OK;
}

HRESULT BlitSurfaceTrans(uint8_t* dest, int destPitch, int destX, int destY, const uint8_t* source,
                         int sourcePitch, int sourceX, int sourceY, int width, int height, int8_t transparent)
{
  if (!g_blitter || !AllNonNegative({destPitch, destX, destY, sourcePitch, sourceX, sourceY, width, height}))
  {
    return E_FAIL;
  }
  // The index arrives signed, so the cast brings it back to 0-255: -1 means index 255.
  SmackBlitTrans(g_blitter, dest, U(destPitch), U(destX), U(destY), source, U(sourcePitch), U(sourceX),
                 U(sourceY), U(width), U(height), static_cast<uint8_t>(transparent));
  return S_OK;
}

HRESULT FillSurfaceRect(uint8_t* dest, int destPitch, int x, int y, int width, int height, uint8_t colour)
{
  if (!g_blitter || !AllNonNegative({destPitch, x, y, width, height}))
  {
    return E_FAIL;
  }
  SmackBlitClear(g_blitter, dest, U(destPitch), U(x), U(y), U(width), U(height), colour);
  return S_OK;
}

HRESULT BlitRemapped(uint8_t* dest, int destPitch, int destX, int destY, const uint8_t* source,
                     int sourcePitch, int sourceX, int sourceY, int width, int height, const uint8_t* table)
{
  // A width or height of zero or less copies nothing and still answers S_OK.
  for (int row = 0; row < height; ++row)
  {
    // Widened before multiplying, so the row offset is computed in pointer size rather than int.
    uint8_t* out = dest + static_cast<std::ptrdiff_t>(destY + row) * destPitch + destX;
    const uint8_t* in = source + static_cast<std::ptrdiff_t>(sourceY + row) * sourcePitch + sourceX;
    for (int i = 0; i < width; ++i)
    {
      out[i] = table[in[i]];
    }
  }
  return S_OK;
}

bool ClipBlitRect(int& sourceX, int& sourceY, int& destX, int& destY, int& width, int& height,
                  const RECT& clip)
{
  // The source moves by as much as the destination. With clip.left 0, destX -5, sourceX 0 and
  // width 20 become destX 0, sourceX 5 and width 15.
  if (destX < clip.left)
  {
    width -= clip.left - destX;
    sourceX += clip.left - destX;
    destX = clip.left;
  }
  // Uses the values already cut on the left: destX 0 and width 15 against clip.right 10 leave
  // width 10.
  if (destX + width > clip.right)
  {
    width = clip.right - destX;
  }
  if (destY < clip.top)
  {
    height -= clip.top - destY;
    sourceY += clip.top - destY;
    destY = clip.top;
  }
  if (destY + height > clip.bottom)
  {
    height = clip.bottom - destY;
  }
  // A copy wholly outside ends with a width or height of zero or less. The arguments have been
  // changed by then, so they are of no use after false.
  return width > 0 && height > 0;
}

bool ClipBlitToSurface(int& sourceX, int& sourceY, int& destX, int& destY, int& width, int& height,
                       const RECT& clip, int surfaceWidth, int surfaceHeight)
{
  const RECT bounds{std::max(0, clip.left), std::max(0, clip.top), std::min(surfaceWidth, clip.right),
                    std::min(surfaceHeight, clip.bottom)};
  // An empty overlap answers false before ClipBlitRect runs, leaving the arguments untouched.
  return bounds.left < bounds.right && bounds.top < bounds.bottom &&
         ClipBlitRect(sourceX, sourceY, destX, destY, width, height, bounds);
}

void RemapRect(uint8_t* pixels, const RECT& rect, int pitch, const uint8_t* table)
{
  for (int row = rect.top; row < rect.bottom; ++row)
  {
    uint8_t* out = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
    for (int x = rect.left; x < rect.right; ++x)
    {
      // Works in place, each pixel being read once and then overwritten, so a second call maps the
      // already mapped values again.
      out[x] = table[out[x]];
    }
  }
}
