#pragma once

#include <cstdint>
#include <vector>

class C2DImage;

// The placed images of one depth, sorted by ascending y, then x (of equal
// points the latest placed first), with a rectangle covering them all.
class C2DDepthBucket
{
public:
  struct SEntry
  {
    C2DImage* image;
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    int16_t id;
  };

  explicit C2DDepthBucket(int16_t depth);

  int16_t GetDepth() const { return m_depth; }
  const std::vector<SEntry>& GetEntries() const { return m_entries; }
  // Inserts before every entry of the same point.
  void Insert(const SEntry& entry);
  // The entry of the identifier, taken out; false when it is not here.
  bool Take(int16_t id, SEntry& taken);
  C2DImage* Find(int16_t id) const;
  // Recomputes the covering rectangle when entries changed since.
  void UpdateBounds();
  // Whether the covering rectangle, moved by (dx, dy), overlaps the view.
  bool Overlaps(int dx, int dy, int left, int top, int right, int bottom) const;

private:
  std::vector<SEntry> m_entries;
  int16_t m_depth;
  int32_t m_minX = 0;
  int32_t m_minY = 0;
  int32_t m_maxX = 0;
  int32_t m_maxY = 0;
  bool m_dirty = false;
};
