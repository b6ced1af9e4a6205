/*
 * Shows a face in a fixed rectangle and forwards wound, mirror and mode changes to it. The mode is
 * remembered here as well as in the face, so it carries over when the face is replaced.
 */
#include "Strategic/Battle/Images/CBatFaceImage.h"

#include "ImgLib/Sets/CFaceImg.h"
#include "Strategic/Battle/Images/BattleDrawing.h"

namespace
{
constexpr int kDead = 10;
constexpr int kPromoted = 11;
}

CBatFaceImage::CBatFaceImage(const RECT& rect, CFaceImg* face, int countdown, CEndAnimHandler* end)
    : CAnimate(rect, end), m_face(face), m_countdown(countdown)
{
  // Starts from the face's own mode, so the first SetMode answers the right previous one.
  if (m_face)
    m_mode = m_face->GetMode();
}

CBatFaceImage::~CBatFaceImage() = default;

void CBatFaceImage::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CBatFaceImage::DrawClipped(C2DTarget* target, int, int)
{
  if (!m_face || target == nullptr || target->pixels == nullptr || target->clip == nullptr)
    return;
  const RECT clip = BattleDrawing::Intersect(*target->clip, GetRect());
  if (!BattleDrawing::IsEmpty(clip))
    m_face->DrawToBits(target->pixels, BattleDrawing::TransTarget(target),
                       POINT{GetRect().left, GetRect().top}, &clip);
}

void CBatFaceImage::Animate()
{
  C2DBattleImg::Animate();
  // Without an end handler the countdown stands still. A countdown of 3 calls the handler on the
  // third step, while one that starts at 0 does not call it.
  if (!HasEndHandler() || m_countdown < 0)
    return;
  if (m_countdown > 0 && --m_countdown == 0)
    CallEndHandler();
}

void CBatFaceImage::SetFace(CFaceImg* face)
{
  m_face.reset(face);
  if (m_face)
    m_face->SetMode(m_mode);
}

void CBatFaceImage::SetWoundPercent(int percent)
{
  if (m_face)
    m_face->SetPercent(percent);
}

void CBatFaceImage::SetMirrored(bool mirrored)
{
  if (m_face)
    m_face->SetMirrored(mirrored);
}

int CBatFaceImage::SetMode(int mode)
{
  const int before = m_mode;
  // Both modes are final: later requests are ignored, and a face given by SetFace takes the final
  // mode too.
  if (m_mode != kDead && m_mode != kPromoted)
  {
    m_mode = mode;
    if (m_face)
      m_face->SetMode(mode);
  }
  return before;
}

int CBatFaceImage::GetMode() const
{
  return m_mode;
}
