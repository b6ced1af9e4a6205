#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class C2DImage;

// The content of a 2D engine as its users see it: background tiles on a
// 28 x 14 raster and placed images, each with an identifier, a point of the
// plane and a depth (1..32767; higher depths are drawn over lower ones). The
// map owns every tile and image it accepted. The identifier -1 means no
// image.
class C2DEngineMap
{
public:
  static constexpr int16_t kNoImage = -1;

  virtual ~C2DEngineMap() = default;
  // False for a point off the raster; the old tile of the cell is deleted.
  virtual bool SetTile(const POINT& point, C2DImage* tile) = 0;
  virtual bool ClearTile(const POINT& point) = 0;
  virtual C2DImage* GetImage(int16_t id) = 0;
  // As AddImage; the image also gets the animation tick.
  virtual int16_t AddAnimatedImage(const POINT& point, int depth, C2DImage* image) = 0;
  // The identifier; 0 for a null image or a depth below 1, -1 for a point
  // or depth out of range or when every identifier is in use. A refused
  // image stays with the caller.
  virtual int16_t AddImage(const POINT& point, int depth, C2DImage* image) = 0;
  // Deletes the image; false for an identifier not placed.
  virtual bool RemoveImage(int16_t id) = 0;
  virtual bool MoveImage(int16_t id, int depth, const POINT& point) = 0;
  virtual void RemoveImagesAtDepth(int depth) = 0;
  virtual void RemoveAllImages() = 0;
};
