/*
 * Keeps the tint and shake state shared by the battle pictures and moves both on by one step per
 * Animate. The tint walks an index through a series of tables, and the shake derives an offset
 * from a step counter; derived images read both when they draw. Each effect has a one-shot end
 * handler that may delete the image, so the step functions report when one has run.
 */
#include "Strategic/Battle/Images/C2DBattleImg.h"

#include "Strategic/Battle/Handlers/CMoveHandler.h"

#include <algorithm>

C2DBattleImg::C2DBattleImg(int width, int height, const RECT* clip) : m_width(width), m_height(height)
{
  if (clip != nullptr)
    m_clip = *clip;
}

C2DBattleImg::~C2DBattleImg() = default;

void C2DBattleImg::Animate()
{
  // After a tint handler has run the image may no longer exist, so the shake must not be stepped.
  if (StepTint())
    return;
  StepShake();
}

bool C2DBattleImg::IsIdle()
{
  // A tint that has reached its end counts as idle although its table still colours the image.
  const bool tinting = (m_tintDirection == kTintGrow && m_tintIndex < m_tintCount - 1) ||
                       (m_tintDirection == kTintBack && m_tintIndex > 0);
  return !tinting && m_legs == 0;
}

void C2DBattleImg::SetTint(const RemapTableList* series, int mode)
{
  // The series is kept by pointer and its size is read only here, so it must outlive the tint and
  // keep its length. With 5 tables, kTintBack starts at index 3 and kTintGrow at 0.
  m_series = series;
  m_tintCount = series != nullptr ? static_cast<int>(series->size()) : 0;
  m_tintDirection = series != nullptr ? mode : kTintNone;
  // A series of one table runs back from its only table, not from -1.
  m_tintIndex = mode == kTintBack ? std::max(0, m_tintCount - 2) : 0;
}

void C2DBattleImg::ReverseTint()
{
  // The index stays, so the tint turns round from the table it has reached.
  if (m_tintDirection == kTintGrow)
    m_tintDirection = kTintBack;
  else if (m_tintDirection == kTintBack)
    m_tintDirection = kTintGrow;
}

void C2DBattleImg::JumpTintToEnd()
{
  m_tintIndex = std::max(0, m_tintCount - 1);
}

void C2DBattleImg::SetTintEndHandler(CMoveHandler* handler)
{
  m_tintEnd.reset(handler);
}

const std::uint8_t* C2DBattleImg::GetTintTable() const
{
  // Also covers an empty series, whose count of 0 leaves no valid index.
  if (m_series == nullptr || m_tintDirection == kTintNone || m_tintIndex < 0 || m_tintIndex >= m_tintCount)
    return nullptr;
  const std::vector<std::uint8_t>& table = (*m_series)[static_cast<std::size_t>(m_tintIndex)];
  return table.size() >= 256 ? table.data() : nullptr;
}

void C2DBattleImg::StartShake(int steps, float dx, float dy)
{
  // With zero or fewer steps no leg is set, so StepShake returns at once and the end handler is
  // not called.
  m_legs = steps > 0 ? 2 : 0;
  m_legSteps = steps;
  m_stepsLeft = steps;
  m_dx = dx;
  m_dy = dy;
  m_offsetX = 0;
  m_offsetY = 0;
}

void C2DBattleImg::SetShakeEndHandler(CMoveHandler* handler)
{
  m_shakeEnd.reset(handler);
}

POINT C2DBattleImg::GetShakeOffset() const
{
  return POINT{static_cast<int>(m_offsetX), static_cast<int>(m_offsetY)};
}

void C2DBattleImg::SetSize(int width, int height)
{
  m_width = width;
  m_height = height;
}

RECT C2DBattleImg::DrawClip(const RECT* targetClip) const
{
  // Without a target clip the rectangle is empty, and narrowing it below keeps it empty.
  RECT clip = targetClip != nullptr ? *targetClip : RECT{0, 0, 0, 0};
  if (HasClip())
  {
    clip.left = std::max(clip.left, m_clip.left);
    clip.top = std::max(clip.top, m_clip.top);
    clip.right = std::min(clip.right, m_clip.right);
    clip.bottom = std::min(clip.bottom, m_clip.bottom);
  }
  return clip;
}

bool C2DBattleImg::StepTint()
{
  if (m_tintDirection == kTintNone || m_tintCount == 0)
    return false;
  if (m_tintDirection == kTintGrow && m_tintIndex < m_tintCount - 1)
    ++m_tintIndex;
  else if (m_tintDirection == kTintBack && m_tintIndex > 0)
    --m_tintIndex;
  // Tested after the move: growing through 3 tables goes to 1, then 2, and the handler runs on the
  // second step. A series of one table ends on its first step.
  if ((m_tintIndex == m_tintCount - 1 || m_tintIndex == 0) && m_tintEnd)
  {
    // The handler may remove this image: nothing of it is touched after.
    std::unique_ptr<CMoveHandler> handler = std::move(m_tintEnd);
    handler->OnMoveEnd();
    return true;
  }
  return false;
}

bool C2DBattleImg::StepShake()
{
  if (m_legs <= 0)
    return false;
  // The offset is the step times the steps taken, so that rounding does
  // not creep in.
  --m_stepsLeft;
  // With 3 steps and a dx of 2 the first leg gives 2, 4, 6 and the second 4, 2, 0.
  const int taken = m_legs == 2 ? m_legSteps - m_stepsLeft : m_stepsLeft;
  m_offsetX = m_dx * static_cast<float>(taken);
  m_offsetY = m_dy * static_cast<float>(taken);
  if (m_stepsLeft > 0)
    return false;
  if (--m_legs == 1)
  {
    // The way back.
    m_stepsLeft = m_legSteps;
    return false;
  }
  // Back where it started, whatever the rounding of the steps.
  m_offsetX = 0;
  m_offsetY = 0;
  if (!m_shakeEnd)
    return false;
  // Moved to a local first, so the handler survives the image's deletion and can set a successor.
  std::unique_ptr<CMoveHandler> handler = std::move(m_shakeEnd);
  handler->OnMoveEnd();
  return true;
}
