#pragma once

#include "Engine/Images/ITransImage.h"

#include <cstdint>
#include <memory>
#include <vector>

// A picture drawn smaller: another picture (owned) shrunk to fit a box,
// keeping its proportions, each of its pixels taken from the picture's
// pixel under its centre. A picture that fits the box is drawn as it is,
// or, when it is to grow, as large as the box allows.
class CShrunkImg : public ITransImage
{
public:
  CShrunkImg(ITransImage* picture, int boxWidth, int boxHeight, bool grow = false);
  ~CShrunkImg() override;

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  bool IsValid() override { return m_picture != nullptr && m_picture->IsValid(); }

private:
  // Draws the picture once on a ground of 0 and once on 255: a pixel the
  // two agree on is the picture's, the others are its holes.
  void Shrink();

  std::unique_ptr<ITransImage> m_picture;
  int m_width = 0;
  int m_height = 0;
  bool m_shrunk = false;
  // The shrunk pixels, rows top first, and where they are not holes.
  std::vector<uint8_t> m_pixels;
  std::vector<uint8_t> m_opaque;
};
