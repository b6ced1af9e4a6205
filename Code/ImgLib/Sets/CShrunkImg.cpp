/*
 * Scales a picture once, at construction, and afterwards draws from the stored result. The
 * constructor settles the final size and calls Shrink, which samples the picture into a pixel
 * array and a matching hole mask. DrawToBits copies from those two, or hands the call to the
 * picture itself when no scaling was done, and Draw goes through DrawTransImage with this object
 * as the source.
 */
#include "ImgLib/Sets/CShrunkImg.h"

#include "Engine/Images/TransImageDraw.h"

#include <algorithm>

CShrunkImg::CShrunkImg(ITransImage* picture, int boxWidth, int boxHeight, bool grow) : m_picture(picture)
{
  if (m_picture == nullptr)
    return;
  m_width = m_picture->GetWidth();
  m_height = m_picture->GetHeight();
  if (m_width <= 0 || m_height <= 0 || boxWidth <= 0 || boxHeight <= 0 ||
      (m_width <= boxWidth && m_height <= boxHeight && !grow) ||
      (m_width == boxWidth && m_height == boxHeight))
    return;
  // The side that overflows most (or, growing, is nearest its edge) decides
  // the scale.
  if (static_cast<long long>(m_width) * boxHeight >= static_cast<long long>(m_height) * boxWidth)
  {
    // The height must be worked out before the width is overwritten. A 100 x 50 picture in a 40 x
    // 40 box compares 4000 with 2000, so the width decides: height 50 * 40 / 100 = 20, width 40.
    // The floor of 1 keeps very flat pictures from vanishing.
    m_height = std::max(1, m_height * boxWidth / m_width);
    m_width = boxWidth;
  }
  else
  {
    m_width = std::max(1, m_width * boxHeight / m_height);
    m_height = boxHeight;
  }
  m_shrunk = true;
  Shrink();
}

CShrunkImg::~CShrunkImg() = default;

void CShrunkImg::Shrink()
{
  // The source size is asked of the picture again because m_width and m_height already hold the
  // scaled size.
  const int width = m_picture->GetWidth();
  const int height = m_picture->GetHeight();
  const STarget whole{width, height};
  std::vector<uint8_t> onBlack(static_cast<std::size_t>(width) * height, 0);
  std::vector<uint8_t> onWhite(onBlack.size(), 255);
  m_picture->DrawToBits(onBlack.data(), whole, POINT{0, 0}, nullptr);
  m_picture->DrawToBits(onWhite.data(), whole, POINT{0, 0}, nullptr);
  m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
  m_opaque.assign(m_pixels.size(), 0);
  for (int y = 0; y < m_height; ++y)
  {
    // Doubling both sides finds the pixel centre in whole numbers: 50 rows shrunk to 20 read row 1
    // for y = 0 and row 48 for y = 19.
    const int sourceY = std::min(height - 1, (2 * y + 1) * height / (2 * m_height));
    for (int x = 0; x < m_width; ++x)
    {
      const int sourceX = std::min(width - 1, (2 * x + 1) * width / (2 * m_width));
      const std::size_t from = static_cast<std::size_t>(sourceY) * width + sourceX;
      const std::size_t to = static_cast<std::size_t>(y) * m_width + x;
      m_pixels[to] = onBlack[from];
      // A drawn pixel of index 7 reads 7 on both grounds; a hole reads 0 and 255.
      m_opaque[to] = onBlack[from] == onWhite[from] ? 1 : 0;
    }
  }
}

void CShrunkImg::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  if (!m_shrunk)
  {
    if (m_picture != nullptr)
      m_picture->DrawToBits(pixels, target, position, clip);
    return;
  }
  if (pixels == nullptr)
    return;
  const RECT whole{0, 0, target.pitch, target.height};
  // A given clip replaces the target's bounds, so it must itself lie inside the target.
  const RECT& area = clip != nullptr ? *clip : whole;
  const int top = std::max<int>(area.top, position.y);
  const int bottom = std::min<int>(area.bottom, position.y + m_height);
  const int left = std::max<int>(area.left, position.x);
  const int right = std::min<int>(area.right, position.x + m_width);
  for (int y = top; y < bottom; ++y)
  {
    const std::size_t row = static_cast<std::size_t>(y - position.y) * m_width;
    uint8_t* line = pixels + static_cast<std::size_t>(y) * target.pitch;
    for (int x = left; x < right; ++x)
      if (m_opaque[row + (x - position.x)] != 0)
        line[x] = m_pixels[row + (x - position.x)];
  }
}

void CShrunkImg::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  DrawTransImage(*this, display, position, clip);
}
