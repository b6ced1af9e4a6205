/*
 * Owns a clip, steps it with wrapping on each tick and draws its current frame into the target's
 * pixels, always clipped.
 */
#include "ImgLib/Images/CKelIsoAnimSimple.h"

#include "Engine/Video/CSmackAnim.h"

CKelIsoAnimSimple::CKelIsoAnimSimple(CSmackAnim* animation, int startFrame) : m_animation(animation)
{
  // A start frame of 3 takes three steps; a start beyond the end stops on the last frame, and a
  // null clip takes none.
  for (int i = 0; m_animation && i < startFrame && !m_animation->IsLastFrame(); ++i)
  {
    m_animation->NextFrame(false);
  }
}

CKelIsoAnimSimple::~CKelIsoAnimSimple() = default;

int CKelIsoAnimSimple::GetHeight()
{
  return m_animation ? m_animation->GetSize().height : 0;
}

int CKelIsoAnimSimple::GetWidth()
{
  return m_animation ? m_animation->GetSize().width : 0;
}

void CKelIsoAnimSimple::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CKelIsoAnimSimple::DrawClipped(C2DTarget* target, int x, int y)
{
  if (!m_animation || target == nullptr || target->pixels == nullptr || target->clip == nullptr)
  {
    return;
  }
  // The clip's bottom edge is passed as the surface height, next to the pitch.
  const IDisplay::SSize surface{target->pitch, target->clip->bottom};
  m_animation->DrawToBits(target->pixels, surface, *target->clip, POINT{x, y});
}

void CKelIsoAnimSimple::Animate()
{
  if (m_animation)
  {
    m_animation->NextFrame(true);
  }
}
