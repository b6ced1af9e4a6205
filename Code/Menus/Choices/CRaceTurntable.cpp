/*
 * Runs the race menu's wheel as a small state machine. Next and Previous move the index and select
 * a turning video; a later ShowCurrent either settles on that race or turns once more in the same
 * direction.
 */
#include "Menus/Choices/CRaceTurntable.h"

namespace
{

struct RaceRow
{
  const char* god;
  const char* turnNext;     // turning to this race going next
  const char* turnPrevious; // turning to this race going previous
  const char* text;
};

// Rows follow the race index. A turning clip belongs to the race arrived at, so Turn moves m_index
// before it reads the row.
const RaceRow kRows[CRaceTurntable::kRaceCount] = {
    {"intgodhu", "godtunhu", "godthehu", "X005TA0480"},
    {"intgodhe", "godthuhe", "godtdwhe", "X005TA0483"},
    {"intgoddw", "godthedw", "godtundw", "X005TA0482"},
    {"intgodun", "godtdwun", "godthuun", "X005TA0481"},
};

} // namespace

CRaceTurntable::CRaceTurntable(const std::array<bool, kRaceCount>& offered) : m_offered(offered) {}

// The index is not checked and must be 0 to 3.
const char* CRaceTurntable::GodVideo(int index)
{
  return kRows[index].god;
}

const char* CRaceTurntable::RaceText(int index)
{
  return kRows[index].text;
}

void CRaceTurntable::ShowCurrent()
{
  if (m_offered[m_index])
  {
    m_passed = 0;
    m_turning = false;
    m_video = kRows[m_index].god;
    return;
  }
  // With no race offered, three calls turn on and the fourth stops the table; after that Next and
  // Previous do nothing.
  if (++m_passed >= kRaceCount)
  {
    m_exhausted = true;
    m_turning = false;
    m_video.clear();
    return;
  }
  Turn(m_next);
}

void CRaceTurntable::Next()
{
  if (!m_exhausted)
    Turn(true);
}

void CRaceTurntable::Previous()
{
  if (!m_exhausted)
    Turn(false);
}

void CRaceTurntable::Turn(bool next)
{
  m_turning = true;
  m_next = next;
  // Adding the count first keeps the step back from going negative: 0 becomes 3.
  m_index = next ? (m_index + 1) % kRaceCount : (m_index + kRaceCount - 1) % kRaceCount;
  m_video = next ? kRows[m_index].turnNext : kRows[m_index].turnPrevious;
}
