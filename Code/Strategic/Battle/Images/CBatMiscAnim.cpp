/*
 * Plays a borrowed clip at the position the engine gives, one frame per step, and calls an
 * optional end handler once.
 */
#include "Strategic/Battle/Images/CBatMiscAnim.h"

#include "Engine/Video/CSmackAnim.h"
#include "Strategic/Battle/Handlers/CEndOfAnimHandler.h"
#include "Strategic/Battle/Images/BattleDrawing.h"

CBatMiscAnim::CBatMiscAnim(CSmackAnim* animation, bool wrap, CEndOfAnimHandler* end)
    : m_animation(animation), m_wrap(wrap), m_end(end)
{
}

CBatMiscAnim::~CBatMiscAnim() = default;

int CBatMiscAnim::GetHeight()
{
  return m_animation ? m_animation->GetSize().height : 0;
}

int CBatMiscAnim::GetWidth()
{
  return m_animation ? m_animation->GetSize().width : 0;
}

void CBatMiscAnim::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CBatMiscAnim::DrawClipped(C2DTarget* target, int x, int y)
{
  if (target != nullptr && target->clip != nullptr)
    BattleDrawing::DrawFrame(m_animation, target, *target->clip, POINT{x, y}, nullptr);
}

void CBatMiscAnim::Animate()
{
  if (m_animation == nullptr)
    return;
  // The handler runs on the step after the last frame was reached, so that frame stays up until
  // then. It may delete the image, hence the immediate return. Without a handler, m_wrap decides
  // what follows the last frame.
  if (m_animation->IsLastFrame() && m_end)
  {
    std::unique_ptr<CEndOfAnimHandler> end = std::move(m_end);
    end->OnEndOfAnim();
    return;
  }
  m_animation->NextFrame(m_wrap);
}
