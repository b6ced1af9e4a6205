/*
 * Wraps one owned still image as an engine layer, with size 0 x 0 and nothing drawn when it holds
 * none.
 */
#include "Strategic/City/CCity2DImage.h"

#include "Engine/Images/ITransImage.h"
#include "Strategic/Battle/Images/BattleDrawing.h"

CCity2DImage::CCity2DImage(ITransImage* image) : m_image(image) {}

CCity2DImage::~CCity2DImage() = default;

int CCity2DImage::GetHeight()
{
  return m_image ? m_image->GetHeight() : 0;
}

int CCity2DImage::GetWidth()
{
  return m_image ? m_image->GetWidth() : 0;
}

void CCity2DImage::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CCity2DImage::DrawClipped(C2DTarget* target, int x, int y)
{
  // The image is written straight into the target's pixel memory, so both pixels and clip must be
  // there.
  if (!m_image || target == nullptr || target->pixels == nullptr || target->clip == nullptr)
    return;
  m_image->DrawToBits(target->pixels, BattleDrawing::TransTarget(target), POINT{x, y}, target->clip);
}
