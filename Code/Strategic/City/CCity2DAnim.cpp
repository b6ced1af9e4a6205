/*
 * Plays one animated layer: each call of Animate asks the timer what to do about the frame now
 * showing, then starts the sound and moves the frame as the answer says. Drawing shows the current
 * frame and needs a clip rectangle in the target.
 */
#include "Strategic/City/CCity2DAnim.h"

#include "Engine/Video/CSmackAnim.h"
#include "Strategic/Battle/Images/BattleDrawing.h"

#include <utility>

CCity2DAnim::CCity2DAnim(CSmackAnim* animation, const CityAnimTimer& timer, std::string sound,
                         SoundPlayer play)
    : m_animation(animation), m_timer(timer), m_sound(std::move(sound)), m_play(std::move(play))
{
}

CCity2DAnim::~CCity2DAnim()
{
  delete m_animation;
}

int CCity2DAnim::GetHeight()
{
  return m_animation ? m_animation->GetSize().height : 0;
}

int CCity2DAnim::GetWidth()
{
  return m_animation ? m_animation->GetSize().width : 0;
}

void CCity2DAnim::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CCity2DAnim::DrawClipped(C2DTarget* target, int x, int y)
{
  if (m_animation != nullptr && target != nullptr && target->clip != nullptr)
    BattleDrawing::DrawFrame(m_animation, target, *target->clip, POINT{x, y}, nullptr);
}

void CCity2DAnim::Animate()
{
  if (m_animation == nullptr)
    return;
  // Frame 0 doubles as the sign that no run is under way, so it must be read before NextFrame
  // moves on.
  const CityAnimTimer::Step step = m_timer.Next(m_animation->GetFrame() == 0, !m_sound.empty());
  if (step.playSound && m_play)
    m_play(m_sound.c_str());
  if (step.advance)
    m_animation->NextFrame(true);
}
