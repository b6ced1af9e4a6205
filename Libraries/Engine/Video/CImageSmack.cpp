/*
 * Presents an animation through the transparent image interface by passing calls on to the owned
 * clip. Construction decodes the clip's current frame, and both draw calls then blit whatever
 * frame its buffer holds; moving to another frame is left to code that reaches the clip through
 * GetAnimation. With a null clip, drawing does nothing and the size is 0 by 0.
 */
#include "Engine/Video/CImageSmack.h"

#include "Engine/Display/IDisplay.h"
#include "Engine/Video/CSmackAnim.h"

namespace
{
// The whole target when no clip is given.
RECT SmackImageClip(const RECT* clip, int width, int height)
{
  return clip != nullptr ? *clip : RECT{0, 0, width, height};
}
}

CImageSmack::CImageSmack(CSmackAnim* animation) : m_animation(animation)
{
  if (m_animation)
    m_animation->DecodeFrame();
}

CImageSmack::~CImageSmack() = default;

void CImageSmack::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  if (!m_animation || pixels == nullptr)
    return;
  // The pitch serves as the surface width, because the blit steps from row to row by it.
  const IDisplay::SSize surface{target.pitch, target.height};
  m_animation->DrawToBits(pixels, surface, SmackImageClip(clip, target.pitch, target.height), position);
}

void CImageSmack::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  if (!m_animation || display == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  m_animation->Draw(display, SmackImageClip(clip, size->width, size->height), position);
}

int CImageSmack::GetWidth()
{
  return m_animation ? static_cast<int>(m_animation->GetSize().width) : 0;
}

int CImageSmack::GetHeight()
{
  return m_animation ? static_cast<int>(m_animation->GetSize().height) : 0;
}

bool CImageSmack::IsValid()
{
  return m_animation && m_animation->GetFrameCount() > 0;
}
