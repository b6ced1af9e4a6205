#pragma once

#include <cstdint>
#include <vector>

// The timed colour lists of palette cycling: each track steps one palette
// entry through its keys, one counter step a tick.
class CPaletteTracks
{
public:
  // A colour and the counter value from which it applies.
  struct Key
  {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t step = 0;
  };

  struct Track
  {
    uint8_t index = 0;
    // Ticks of one round; -1 for a track made for a key without a header,
    // which then runs up to its largest step.
    int32_t period = -1;
    int32_t counter = 0;
    std::vector<Key> keys;
  };

  // Replaces every track of the index by a new empty one at the end.
  void AddTrack(uint8_t index, int32_t period);
  // Drops the keys of the same step from every track of the index, then
  // appends the key to the first track of the index (made when there is none).
  void AddKey(uint8_t index, const Key& key);
  void Clear() { m_tracks.clear(); }
  const std::vector<Track>& Tracks() const { return m_tracks; }

  // One tick: writes the current key colours into work (256 screen-order
  // entries, already holding the base palette) and advances the counters.
  // True when some track reached one of its steps on this tick.
  bool Tick(uint8_t* work);

private:
  static bool ApplyKeys(const Track& track, uint8_t* work, int& maxStep);
  static void Advance(Track& track, int maxStep);

  std::vector<Track> m_tracks;
};
