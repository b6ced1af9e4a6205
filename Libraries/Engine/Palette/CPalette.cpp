#include "Engine/Palette/CPalette.h"

#include <cstring>

CPalette::CPalette()
{
  std::memset(m_entries, 0, sizeof(m_entries));
}

CPalette::CPalette(const uint8_t* screenEntries)
{
  SetEntries(screenEntries);
}

void CPalette::SetEntries(const uint8_t* screenEntries)
{
  std::memcpy(m_entries, screenEntries, sizeof(m_entries));
}

int CPalette::NearestIndex(int red, int green, int blue) const
{
  int best = 0;
  int bestDistance = 0x7FFFFFFF;
  for (int i = 0; i < kEntries && bestDistance != 0; ++i)
  {
    const uint8_t* entry = m_entries + i * 4;
    int dr = entry[0] - red;
    int dg = entry[1] - green;
    int db = entry[2] - blue;
    int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance)
    {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}
