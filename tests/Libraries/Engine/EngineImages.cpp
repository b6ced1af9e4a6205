/*
 * Paints test images of one colour into a 2D target and records what was done to them. Both
 * drawing calls log a line and then run the same pixel loop, which differs in whether the target's
 * clip rectangle is applied.
 */
#include "EngineImages.h"

#include "Engine/Map/CIsoEngine.h"

namespace enginetest
{
CTestImage::CTestImage(std::string name, int width, int height, uint8_t colour, bool diamond,
                       std::vector<std::string>* log)
    : m_name(std::move(name)), m_width(width), m_height(height), m_colour(colour), m_diamond(diamond),
      m_log(log)
{
}

CTestImage::~CTestImage()
{
  if (onDelete)
    onDelete();
}

bool CTestImage::IsOpaque(int x, int y) const
{
  // The diamond is the part of the box that picking gives to its own cell,
  // so that diamonds on the map's lattice cover the plane once.
  return !m_diamond || CIsoEngine::PickCell(x, y) == SIsoCell{0, 0};
}

void CTestImage::Draw(C2DTarget* target, int x, int y)
{
  if (m_log)
    m_log->push_back(m_name);
  Paint(target, x, y, false);
}

void CTestImage::DrawClipped(C2DTarget* target, int x, int y)
{
  if (m_log)
    m_log->push_back(m_name + " clipped");
  Paint(target, x, y, true);
}

void CTestImage::Animate()
{
  // Counted first, so the hook already sees the new number.
  ++animations;
  if (onAnimate)
    onAnimate();
}

void CTestImage::Paint(C2DTarget* target, int x, int y, bool clip)
{
  const RECT& c = *target->clip;
  for (int row = 0; row < m_height; ++row)
  {
    for (int column = 0; column < m_width; ++column)
    {
      const int px = x + column;
      const int py = y + row;
      if (!IsOpaque(column, row))
        continue;
      if (clip && (px < c.left || px >= c.right || py < c.top || py >= c.bottom))
        continue;
      // Without clipping, px and py are used as they stand, so the caller has to place the opaque
      // pixels inside the target.
      target->pixels[target->rowOffsets[py] + px] = m_colour;
    }
  }
}
}
