#pragma once

#include "Engine/Map/C2DTarget.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// An image's runs listed once as a plain array: each run's span word beside
// the offset of its pixels in the span data. Walking the span lists, a run's
// place is known only once the run before it has been read (its length
// gives the step); through the table the runs are found independently of
// each other, and the run kinds need no telling apart. Empty runs are left
// out. Costs eight bytes a run; an image makes it on its first draw.
class CSpanRunTable
{
public:
  // The runs of span data that passed SpanData::Validate.
  explicit CSpanRunTable(const uint8_t* spans);

  // Copies the image of the given size, whose span data it was made from,
  // at (x, y) within the target's clip (a null clip stands for (0, 0)-(1024,
  // 1024)), through the target's pixels and pitch.
  void Draw(const uint8_t* spans, int width, int height, const C2DTarget& target, int x, int y) const;
  // The same through the target's row offsets; the clip must be given.
  void DrawRows(const uint8_t* spans, int width, int height, const C2DTarget& target, int x, int y) const;
  // The first bytes of the span data, up to the end of the last pixel any
  // run draws, with every byte a run draws put through the table; drawn in
  // the span data's stead, it draws the image through the table.
  std::vector<uint8_t> Remapped(const uint8_t* spans, const uint8_t* table) const;

private:
  template <class RowStart>
  void Copy(const uint8_t* spans, int width, int height, const RECT& clip, int x, int y,
            RowStart&& rowStart) const;

  std::vector<uint64_t> m_runs;
  // The end of the last pixel a run draws, from the start of the data.
  std::size_t m_pixelEnd = 0;
};
