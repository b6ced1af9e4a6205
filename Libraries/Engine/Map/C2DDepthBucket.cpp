/*
 * Keeps one depth's images in drawing order and a lazily updated rectangle around them. Insert and
 * Take only mark the rectangle stale; UpdateBounds must run before Overlaps for its answer to
 * reflect those changes.
 */
#include "Engine/Map/C2DDepthBucket.h"

#include <algorithm>

C2DDepthBucket::C2DDepthBucket(int16_t depth) : m_depth(depth)
{
  m_entries.reserve(32);
}

void C2DDepthBucket::Insert(const SEntry& entry)
{
  // lower_bound stops at the first entry not ordered before the new one, so an equal point is
  // inserted ahead of its equals.
  auto at =
      std::lower_bound(m_entries.begin(), m_entries.end(), entry,
                       [](const SEntry& a, const SEntry& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  m_entries.insert(at, entry);
  m_dirty = true;
}

bool C2DDepthBucket::Take(int16_t id, SEntry& taken)
{
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const SEntry& e) { return e.id == id; });
  if (it == m_entries.end())
    return false;
  taken = *it;
  m_entries.erase(it);
  m_dirty = true;
  return true;
}

C2DImage* C2DDepthBucket::Find(int16_t id) const
{
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const SEntry& e) { return e.id == id; });
  return it == m_entries.end() ? nullptr : it->image;
}

void C2DDepthBucket::UpdateBounds()
{
  if (!m_dirty)
    return;
  m_dirty = false;
  m_entries.shrink_to_fit();
  if (m_entries.empty())
  {
    m_minX = m_minY = m_maxX = m_maxY = 0;
    return;
  }
  // Inverted extremes let the first entry set all four edges.
  m_minX = m_minY = INT32_MAX;
  m_maxX = m_maxY = INT32_MIN;
  for (const SEntry& e : m_entries)
  {
    m_minX = std::min<int32_t>(m_minX, e.x);
    m_minY = std::min<int32_t>(m_minY, e.y);
    // The far edge is exclusive: x 10 with width 5 gives 15, and a view whose left is 15 does not
    // overlap.
    m_maxX = std::max<int32_t>(m_maxX, e.x + e.width);
    m_maxY = std::max<int32_t>(m_maxY, e.y + e.height);
  }
}

bool C2DDepthBucket::Overlaps(int dx, int dy, int left, int top, int right, int bottom) const
{
  return !m_entries.empty() && dx + m_minX < right && dy + m_minY < bottom && dx + m_maxX > left &&
         dy + m_maxY > top;
}
