#pragma once

#include "Engine/Images/ITransImage.h"

// A solid rectangle of one palette index. A width outside 0..1023 or a
// height outside 0..767 makes an empty image that draws nothing.
class CImageFill : public ITransImage
{
public:
  CImageFill(int width, int height, int index);

  // Needs a clip inside the target.
  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  bool IsValid() override { return m_width > 0 && m_height > 0; }

private:
  int32_t m_index = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
};
