#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class IDisplay;

// An image drawn with transparency onto 8-bit pixels.
class ITransImage
{
public:
  // The target of DrawToBits: its pitch and its height.
  struct STarget
  {
    int32_t pitch = 0;
    int32_t height = 0;
  };

  virtual ~ITransImage() = default;
  // Draws with its top-left corner at the position, within the clip (right
  // and bottom exclusive), which lies inside the target.
  virtual void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) = 0;
  // Locks the display and draws with DrawToBits; nothing when the lock fails.
  virtual void Draw(IDisplay* display, POINT position, const RECT* clip) = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  // Whether the image has something to draw.
  virtual bool IsValid() = 0;
};
