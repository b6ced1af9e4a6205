#include "Engine/Palette/CPaletteTracks.h"

#include <algorithm>

namespace
{
// The flags of a cycled entry: the platform keeps it apart from equal colours.
constexpr uint8_t kNoCollapse = 4;
} // namespace

void CPaletteTracks::AddTrack(uint8_t index, int32_t period)
{
  std::erase_if(m_tracks, [index](const Track& track) { return track.index == index; });
  m_tracks.push_back(Track{index, period, 0, {}});
}

void CPaletteTracks::AddKey(uint8_t index, const Key& key)
{
  Track* first = nullptr;
  for (Track& track : m_tracks)
  {
    if (track.index != index)
      continue;
    std::erase_if(track.keys, [&key](const Key& old) { return old.step == key.step; });
    if (!first)
      first = &track;
  }
  if (!first)
  {
    m_tracks.push_back(Track{index, -1, 0, {}});
    first = &m_tracks.back();
  }
  first->keys.push_back(key);
}

bool CPaletteTracks::ApplyKeys(const Track& track, uint8_t* work, int& maxStep)
{
  bool changed = false;
  bool found = false;
  uint8_t* entry = work + track.index * 4;
  for (const Key& key : track.keys)
  {
    maxStep = std::max<int>(maxStep, key.step);
    if (found || track.counter < key.step)
      continue;
    entry[0] = key.red;
    entry[1] = key.green;
    entry[2] = key.blue;
    entry[3] = kNoCollapse;
    if (track.counter == key.step)
      found = changed = true;
  }
  return changed;
}

void CPaletteTracks::Advance(Track& track, int maxStep)
{
  const int64_t counter = track.counter;
  const bool more = counter < int64_t{track.period} - 1 || (track.period == -1 && counter < maxStep);
  track.counter = more ? track.counter + 1 : 0;
}

bool CPaletteTracks::Tick(uint8_t* work)
{
  bool changed = false;
  for (Track& track : m_tracks)
  {
    int maxStep = 0;
    if (ApplyKeys(track, work, maxStep))
      changed = true;
    Advance(track, maxStep);
  }
  return changed;
}
