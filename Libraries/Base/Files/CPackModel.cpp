#include "Base/Files/CPackModel.h"

#include <algorithm>

namespace
{
constexpr int kStartBits[CPackModel::kGroups] = {2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5};
}

CPackModel::CPackModel()
{
  int rank = 0;
  auto place = [&](int first, int last)
  {
    for (int s = first; s <= last; ++s)
    {
      m_order[rank++] = static_cast<uint16_t>(s);
    }
  };
  // Match starts first, then the commonest bytes of pictures and text, then
  // every other byte, then the two control symbols.
  place(256, 271);
  place(0, 0);
  place(32, 32);
  place(48, 48);
  place(255, 255);
  place(1, 31);
  place(33, 47);
  place(49, 254);
  place(272, 273);
  for (int r = 0; r < kSymbols; ++r)
  {
    m_counts[r] = 0;
    m_rank[m_order[r]] = static_cast<uint16_t>(r);
  }
  SetGroupBits(kStartBits);
}

void CPackModel::Reorder()
{
  int16_t taken[kSymbols];
  for (int s = 0; s < kSymbols; ++s)
  {
    taken[s] = m_counts[s];
    m_counts[s] = static_cast<int16_t>(m_counts[s] >> 1);
    m_order[s] = static_cast<uint16_t>(s);
  }
  // A total order, so any sort gives the same ranks.
  std::sort(m_order, m_order + kSymbols,
            [&](uint16_t a, uint16_t b) { return taken[a] != taken[b] ? taken[a] > taken[b] : a > b; });
  for (int r = 0; r < kSymbols; ++r)
  {
    m_rank[m_order[r]] = static_cast<uint16_t>(r);
  }
}

bool CPackModel::SetGroupBits(const int bits[kGroups])
{
  for (int k = 0; k < kGroups; ++k)
  {
    if (bits[k] < 0 || bits[k] > kMaxGroupBits || (k > 0 && bits[k] < bits[k - 1]))
    {
      return false;
    }
  }
  int base = 0;
  for (int k = 0; k < kGroups; ++k)
  {
    m_groups[k] = {bits[k], base};
    base += 1 << bits[k];
  }
  return true;
}
