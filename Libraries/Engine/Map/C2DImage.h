#pragma once

#include "Engine/Map/C2DTarget.h"

// An image placed on the plane of a 2D engine. The engine reads its size
// once, when it is set as a tile or placed, and calls Draw only when the
// image lies wholly inside the target's clip rectangle.
class C2DImage
{
public:
  virtual ~C2DImage() = default;
  virtual int GetHeight() = 0;
  virtual int GetWidth() = 0;
  // Draws with the top-left corner at (x, y).
  virtual void Draw(C2DTarget* target, int x, int y) = 0;
  // Draws the part inside the target's clip rectangle.
  virtual void DrawClipped(C2DTarget* target, int x, int y) = 0;
  // Advances by one animation frame.
  virtual void Animate() = 0;
};
