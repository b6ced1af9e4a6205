/*
 * Draws an owned still image at a fixed rectangle and ignores the position passed in. Its reported
 * size is that of the image, not of the rectangle.
 */
#include "Strategic/Battle/Images/CBatMiscImage.h"

#include "Engine/Images/ITransImage.h"
#include "Strategic/Battle/Images/BattleDrawing.h"

CBatMiscImage::CBatMiscImage(ITransImage* image, const RECT& rect) : m_image(image), m_rect(rect) {}

CBatMiscImage::~CBatMiscImage() = default;

int CBatMiscImage::GetHeight()
{
  return m_image ? m_image->GetHeight() : 0;
}

int CBatMiscImage::GetWidth()
{
  return m_image ? m_image->GetWidth() : 0;
}

void CBatMiscImage::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CBatMiscImage::DrawClipped(C2DTarget* target, int, int)
{
  if (!m_image || target == nullptr || target->pixels == nullptr || target->clip == nullptr)
    return;
  // Only the clip is narrowed while the drawing corner stays put, so a partly covered picture
  // loses its edge instead of moving.
  const RECT clip = BattleDrawing::Intersect(*target->clip, m_rect);
  if (!BattleDrawing::IsEmpty(clip))
    m_image->DrawToBits(target->pixels, BattleDrawing::TransTarget(target), POINT{m_rect.left, m_rect.top},
                        &clip);
}
